#pragma once

#include "core/indices.h"

struct ClimateClass;
struct Project;
struct Run;

/// The building's angle (degrees) brought into 0 ≤ angle < 360.
float reducedAngle(float angle);

/// The share of each facade's windows that counts as facing each compass direction when the building is
/// turned by `angle` degrees. A positive angle turns the south facade towards the east.
Array<float, Directions, Facades> WallDirections(float angle);

/// Fills `run.solar` with the sun on each surface and the heat that its windows let in. Needs the class
/// statistics, the solar-load shares and the horizon's factors.
void SolarPerClass(const Project& project, const ClimateClass& climate, Run& run);
