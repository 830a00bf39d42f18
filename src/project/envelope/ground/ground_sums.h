#pragma once

// What the year's calculation sees of the ground constructions.

struct BasementWall;
struct Building;
struct BuildingSheild_Class;

/// The basement walls above and below ground. The project file does not hold these, so opening derives them.
BasementWall basementWallOf(const BuildingSheild_Class& constructions);

/// Makes slab and basement walls the building's one base: its area, mean U-value, ground temperature, the
/// share of its loss that goes to outdoor air, and the basement walls. For the ground dialogs' OK.
void applyGroundConstructions(const BuildingSheild_Class& constructions, Building& building);
