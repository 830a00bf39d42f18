#pragma once

#include "make-climate/series.h"
#include "make-climate/sun_path.h"

/// Each hour's radiation on the horizontal, W/m². Every month keeps its sum; clear days are the cold ones in
/// winter and the warm ones in summer.
Series globalRadiation(const SiteFigures& figures, const std::vector<Sun>& sun,
                       const Series& dailyTemperatures);

/// The part of each hour's `global` that comes straight from the sun, on a surface that faces it, W/m².
Series directRadiation(const std::vector<Sun>& sun, const Series& global);
