#include "runs/parameter_steps.h"

#include <cmath>

std::vector<float> parameterSteps(float minimum, float maximum, float step, int most) {
    std::vector<float> values;
    if (!(step > 0) || !std::isfinite(minimum) || !std::isfinite(maximum)) return values;
    for (float value = minimum; value <= maximum && static_cast<int>(values.size()) < most;) {
        values.push_back(value);
        const float next = value + step;
        // From 2^24 on a step of 1 no longer moves the value: the walk would never end.
        if (next == value) break;
        value = next;
    }
    return values;
}
