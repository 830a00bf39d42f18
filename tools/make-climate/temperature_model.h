#pragma once

#include "make-climate/series.h"
#include "make-climate/site_figures.h"
#include "make-climate/sun_path.h"

/// Each day's mean temperature, °C: the season's course, spells of warmer and colder weather, and four days
/// at the design winter temperatures. Every month keeps its mean.
Series dailyTemperatures(const SiteFigures& figures);

/// Each hour's temperature, °C. Every day keeps its mean and every month gets its daily range, most of it on
/// the days with most sun. `global` is each hour's radiation on the horizontal.
Series hourlyTemperatures(const SiteFigures& figures, const Series& daily, const std::vector<Sun>& sun,
                          const Series& global);

/// Each hour's relative humidity, %. Every month gets its vapour pressure, as far as the air can hold it.
Series hourlyHumidity(const SiteFigures& figures, const Series& temperatures, const Series& global);

/// Vapour pressure of air saturated over water at `temperature` (°C), hPa.
double saturationPressure(double temperature);
