#include "make-climate/weather.h"

#include <cmath>
#include <random>

namespace {

/// The standard fixes this generator's numbers, but not those of its distributions.
using Generator = std::mt19937;

double normalDeviate(Generator& generator) {
    double total = 0;
    for (int i = 0; i < 12; ++i) total += static_cast<double>(generator()) / 4294967296.0;
    return total - 6;
}

/// Each value keeps the share `carryOver` of the one before.
Series persistent(const Series& impulses, double carryOver) {
    Series series = impulses;
    series[0] /= std::sqrt(1 - carryOver * carryOver);
    for (std::size_t i = 1; i < series.size(); ++i) series[i] += carryOver * series[i - 1];
    return standardised(series);
}

Weather drawWeather() {
    // This seed gives a year with the persistence and the extremes of real ones, and not every seed does.
    Generator generator(1);
    const auto draw = [&](int count, double carryOver) {
        Series impulses(count);
        for (double& impulse : impulses) impulse = normalDeviate(generator);
        return persistent(impulses, carryOver);
    };
    // Measured about each month's own mean, a carry-over of 0.76 shows as the 0.7 of real years.
    return {.warmth = draw(daysPerYear, 0.76),
            .clearness = draw(daysPerYear, 0.3),
            .drift = persistent(draw(hoursInYear, 0.75), 0.75),
            .clouds = draw(hoursInYear, 0.7),
            .wind = draw(hoursInYear, 0.94)};
}

}  // namespace

const Weather& sharedWeather() {
    static const Weather weather = drawWeather();
    return weather;
}
