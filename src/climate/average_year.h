#pragma once

#include "core/indices.h"

/// Factors on the class hours `hours` of one day part that move their mean temperature to `target` (°C).
/// They take hours from one side of the target and give them to the other, within 20 K of it, and do not
/// keep their sum. Throws an Error for a target outside -30..30 °C.
PerClass<float> CreateTempFactor_AverageYear(const PerClass<float>& hours, float target);
