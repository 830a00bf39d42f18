#include "climate/average_year.h"

#include <cmath>

#include "core/rounding.h"
#include "core/texts.h"

namespace {

/// One period of a sine over the 80 classes from 20 °C below `target` to 20 °C above it, and 0 elsewhere. The
/// window keeps the fractions of its ends, so each step lands on the class nearest to it.
PerClass<double> sineWindow(float target) {
    const double low = 2.0 * target - 40;
    const double high = 2.0 * target + 40;
    if (!(low >= TempClasses::first && high <= TempClasses::last))
        throw Error(Strings(12200));  // The mean temperature must lie between -30 and 30 °C
    PerClass<double> shape;
    for (int step = 0; low + step <= high; ++step) shape(roundToInt(low + step)) = std::sin(step * 6.28 / 80);
    for (double x = high + 1; x <= TempClasses::last; ++x) shape(roundToInt(x)) = 0;
    return shape;
}

}  // namespace

PerClass<float> CreateTempFactor_AverageYear(const PerClass<float>& hours, float target, int partHours) {
    const PerClass<double> shape = sineWindow(target);

    // The mean as it stands, and the mean once every class is weighted by one whole sine.
    double mean = 0;
    double shapedMean = 0;
    for (int c : tempClasses) {
        mean += c * double{hours(c)} / partHours / 2;
        shapedMean += (1 + shape(c)) * c * double{hours(c)} / partHours / 2;
    }
    PerClass<float> factors;
    if (std::abs(mean - shapedMean) < 0.00001) {
        for (float& factor : factors) factor = 1;
        return factors;
    }
    // The weighted mean moves linearly with the share of the sine.
    const double share = (mean - target) / (mean - shapedMean);
    for (int c : tempClasses) factors(c) = static_cast<float>(1 + shape(c) * share);
    return factors;
}
