#pragma once

#include "project/envelope/bridges/thermal_bridges.h"

/// The heat-loss factor of the whole envelope, thermal bridges included, over its gross area, W/m²K. It is -1
/// for a building without an envelope.
float CalcMeanUValueBBR(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces);
