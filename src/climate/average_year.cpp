#include "climate/average_year.h"

#include <cmath>

#include "core/rounding.h"
#include "core/texts.h"

namespace {

/// One period of a sine over the 80 classes around `target`, and 0 elsewhere.
PerClass<double> sineWindow(float target) {
    const double low = 2.0 * target - 40;
    const double high = 2.0 * target + 40;
    if (!(low >= TempClasses::first && high <= TempClasses::last))
        throw Error(Strings(12200));  // The mean temperature must lie between -30 and 30 °C
    PerClass<double> shape;
    for (int step = 0; step <= 80; ++step) shape(roundToInt(low + step)) = std::sin(step * 6.28 / 80);
    for (double x = high + 1; x <= TempClasses::last; ++x) shape(roundToInt(x)) = 0;
    return shape;
}

}  // namespace

PerClass<float> CreateTempFactor_AverageYear(const PerClass<float>& hours, DayPart part, float target) {
    const PerClass<double> shape = sineWindow(target);
    double mean = 0;
    double shapedMean = 0;
    for (int c : tempClasses) {
        const double term = static_cast<double>(c) * hours(c) / (365 * hoursPerDay(part)) / 2;
        mean += term;
        shapedMean += (1 + shape(c)) * term;
    }
    const double strength = std::abs(mean - shapedMean) < 0.00001 ? 0 : (mean - target) / (mean - shapedMean);
    PerClass<float> factors;
    for (int c : tempClasses) factors(c) = static_cast<float>(1 + shape(c) * strength);
    return factors;
}
