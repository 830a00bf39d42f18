#pragma once

#include "core/indices.h"

/// Factors on the class hours `hours` of one day part, which has `partHours` hours in a year, that move its
/// mean temperature, counted over those hours, to `target` (°C). A sine of one period over the 80 classes
/// around the target weights the colder half up and the warmer half down, or the other way round; the factors
/// need not keep the sum of the hours. Throws an Error for a target outside -30..30 °C.
PerClass<float> CreateTempFactor_AverageYear(const PerClass<float>& hours, float target, int partHours);
