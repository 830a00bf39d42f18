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

PerClass<float> CreateTempFactor_AverageYear(const PerClass<float>& hours, float target) {
    const PerClass<double> shape = sineWindow(target);

    // The factors change the number of hours too, so it is the degree hours from the target that must cancel.
    double degreeHours = 0;
    double shapedDegreeHours = 0;
    for (int c : tempClasses) {
        const double term = (double{classTemperature(c)} - target) * hours(c);
        degreeHours += term;
        shapedDegreeHours += shape(c) * term;
    }
    const double strength = std::abs(shapedDegreeHours) < 0.05 ? 0 : -degreeHours / shapedDegreeHours;
    PerClass<float> factors;
    for (int c : tempClasses) factors(c) = static_cast<float>(1 + shape(c) * strength);
    return factors;
}
