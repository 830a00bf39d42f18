#pragma once

#include <optional>

#include "project/envelope/bridges/thermal_bridges.h"

/// The heat-loss factor of the whole envelope, thermal bridges included, over its gross area, W/m²K; none for
/// a building without an envelope.
std::optional<float> meanUValueOf(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces);

/// The same, 0 for a building without an envelope.
float CalcMeanUValueBBR(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces);
