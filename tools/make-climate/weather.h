#pragma once

#include "make-climate/series.h"

/// The chance in a modelled year, as departures with the mean 0 and the standard deviation 1. All sites get
/// the same, so two of them differ by their figures and never by luck.
struct Weather {
    Series warmth;     ///< by day
    Series clearness;  ///< by day; the part that has nothing to do with the warmth
    Series drift;      ///< by hour: swings of temperature that the sun does not cause
    Series clouds;     ///< by hour
    Series wind;       ///< by hour
};

const Weather& sharedWeather();
