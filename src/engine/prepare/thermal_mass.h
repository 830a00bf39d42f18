#pragma once

// How heavy a building is: outside, for how it feels the weather, and inside, for how it stores its gains.

struct Building;

/// The area-weighted smoothing per hour of walls, roof, windows and doors. The smaller, the heavier.
float thermalMassFactor(const Building& building);

/// Picks one of three falling values by the heat that the building stores, or blends them for a building with
/// a time constant of its own.
float ValueByHeaviness(const Building& building, float light, float medium, float heavy);
