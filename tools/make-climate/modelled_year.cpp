/*
 * Builds a year of hourly climate from one site's monthly normals. The series must come in this
 * order: the daily temperatures steer which days are clear, the radiation that follows shapes the
 * hourly temperatures, and the humidity comes last, from both. All hourly series share one index,
 * the hour counted from 0 at New Year.
 */
#include "make-climate/modelled_year.h"

#include <cmath>

#include "make-climate/radiation_model.h"
#include "make-climate/temperature_model.h"
#include "make-climate/weather.h"

namespace {

/// m/s, with a mean of 3.75.
double windSpeed(int hour) {
    // For a series with mean 0 and standard deviation 1 the mean square is 1.86² + 0.54² = 3.75.
    // Without the floor, a value below -3.44 would give more wind the lower it went.
    const double root = std::max(1.86 + 0.54 * sharedWeather().wind[hour], 0.0);
    return root * root;
}

}  // namespace

ClimateHours modelledYear(const SiteFigures& figures) {
    const std::vector<Sun> sun = sunPath(figures.position, figures.timeZone());
    const Series daily = dailyTemperatures(figures);
    const Series global = globalRadiation(figures, sun, daily);
    const Series direct = directRadiation(sun, global);
    const Series temperatures = hourlyTemperatures(figures, daily, sun, global);
    const Series humidity = hourlyHumidity(figures, temperatures, global);

    ClimateHours year;
    year.reserve(hoursInYear);
    for (int month : months) {
        const Period hours = hoursOf(daysOf(month));
        // Months begin at midnight, so 24 hours past `begin` gives day 2, hour 0.
        for (int at = hours.begin; at < hours.end; ++at)
            year.push_back({.month = month,
                            .day = (at - hours.begin) / 24 + 1,
                            .hour = at % 24,
                            .temperature = static_cast<float>(temperatures[at]),
                            .humidity = static_cast<float>(std::round(humidity[at])),
                            .Windspeed = static_cast<float>(windSpeed(at)),
                            .direct = static_cast<float>(direct[at]),
                            .diffuse = static_cast<float>(global[at] - direct[at] * sun[at].up)});
    }
    return year;
}
