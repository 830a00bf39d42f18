#pragma once

#include <vector>

/// The values of a parameter range, walked in single precision: the minimum, then each value the one before
/// plus the step, rounded to single precision, for as long as it is not above the maximum. Because every sum
/// is rounded, 0 to 1 by 0.1 gives ten values, the last 0.9000001, and 0 to 0.3 by 0.1 gives four. A step
/// that is not above 0 gives none; so does a range whose sum stops growing. At most `most` values.
std::vector<float> parameterSteps(float minimum, float maximum, float step, int most = 32767);
