#pragma once

#include "project/envelope/bridges/thermal_bridges.h"

struct Building;

/// The building's six surfaces, as IntegratedCalc and the thermal-bridge block take them.
PerSurface<SurfaceParts> surfacePartsOf(const Building& building);

/// The gross area of the roof and the four facades, m².
float roofAndFacadeArea(const Building& building);
