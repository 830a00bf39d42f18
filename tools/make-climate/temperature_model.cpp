#include "make-climate/temperature_model.h"

#include <cmath>

#include "make-climate/weather.h"

namespace {

double coldestMonth(const SiteFigures& figures) { return std::ranges::min(figures.meanTemperature); }

/// A site without design temperatures gets those of a Swedish coast with as cold a winter.
DesignCold designCold(const SiteFigures& figures) {
    return figures.designCold.value_or(
        DesignCold{coldestMonth(figures) - 13.5, coldestMonth(figures) - 11.5});
}

/// Standard deviation of the daily means about their month's mean, K.
BySeason dailySpread(const SiteFigures& figures) {
    // From the south and middle of the country to Luleå.
    const double north = std::clamp((figures.position.latitude - 60) / 5.6, 0.0, 1.0);
    // Inland and coast differ as much as north and south, and the design cold shows it: in real years it lies
    // 2.4 to 3.8 standard deviations below the winter's mean.
    const double depth = coldestMonth(figures) - designCold(figures).oneDay;
    return {.winter = std::clamp(std::lerp(3.5, 7.0, north), depth / 3.8, depth / 2.4),
            .spring = 3,
            .summer = std::lerp(2.5, 2.0, north),
            .autumn = std::lerp(3.0, 4.0, north)};
}

/// The cold spell lies where winter is deepest, and is shared by two months so that it swamps neither.
constexpr Period spellDays{28, 34};

/// Four days with the design temperatures, between a day of falling and a day of rising.
Series coldSpell(const SiteFigures& figures) {
    const auto [oneDay, fourDays] = designCold(figures);
    const double step = (fourDays - oneDay) / 3;
    const double shoulder = std::lerp(fourDays, coldestMonth(figures), 0.55);
    return {shoulder, fourDays + 2 * step, fourDays - step, oneDay, fourDays + 2 * step, shoulder};
}

/// Winter's cold spells reach further from the mean than its thaws, and summer's heat further than its chill.
Series skewedWarmth(int month) {
    constexpr BySeason skew{-0.13, 0, 0.06, -0.04};
    Series warmth = standardised(daysOf(month).of(sharedWeather().warmth));
    for (double& z : warmth) z += skew.in(month)*z * z;
    return warmth;
}

/// The month's days with the weather's departures multiplied by `strength`.
Series monthOfDays(const SiteFigures& figures, int month, const Series& season, double strength) {
    const Period days = daysOf(month);
    const Series warmth = skewedWarmth(month);
    const Series spell = coldSpell(figures);
    const double floor = designCold(figures).fourDays + 1;
    const auto withShift = [&](double shift) {
        Series temperatures;
        for (int day = days.begin; day < days.end; ++day) {
            const bool inSpell = day >= spellDays.begin && day < spellDays.end;
            temperatures.push_back(
                inSpell ? spell[day - spellDays.begin]
                        : std::max(season[day] + strength * warmth[day - days.begin] + shift, floor));
        }
        return temperatures;
    };
    const auto monthMean = [&](double shift) { return mean(withShift(shift)); };
    return withShift(solveRising(monthMean, figures.meanTemperature(month), -6, 6));
}

/// How much of the month's daily range the sun causes, 0..1. The rest comes with changes of wind and cloud.
double sunShare(const SiteFigures& figures, int month) {
    const double perDay = figures.globalRadiation(month) / daysOf(month).size();
    return std::min(0.9 * std::sqrt(perDay / 4.5), 0.9);
}

/// Each day's radiation over its month's mean.
Series sunniness(const Series& global) {
    const Series daily = dailyMeans(global);
    Series relative;
    for (int month : months) {
        const double usual = mean(daysOf(month).of(daily));
        for (double day : daysOf(month).of(daily))
            relative.push_back(usual > 0 ? std::min(day / usual, 2.0) : 1);
    }
    return relative;
}

/// The course of the temperature within each day, at about the size of a range of 1 and with no daily mean.
Series swings(const SiteFigures& figures, const std::vector<Sun>& sun, const Series& global) {
    // The air follows the sun with a lag, which puts the lowest at sunrise and the highest in the afternoon.
    constexpr double followedPerHour = 0.28;
    const Series sunny = sunniness(global);
    Series swing(hoursInYear);
    double air = 0;
    for (int month : months) {
        const double share = sunShare(figures, month);
        const Period days = daysOf(month);
        for (int day = days.begin; day < days.end; ++day) {
            const Period hours = hoursOfDayNumber(day);
            const double noon = std::max(sun[hours.begin + 11].up, 0.1);
            const double heating = 1.3 * share * (0.3 + 0.7 * sunny[day]) / noon;
            for (int hour = hours.begin; hour < hours.end; ++hour) {
                air += followedPerHour * (heating * std::max(sun[hour].up, 0.0) - air);
                swing[hour] = air + 0.35 * (1 - share) * sharedWeather().drift[hour];
            }
        }
    }
    const Series level = smoothThroughDays(dailyMeans(swing));
    for (int hour = 0; hour < hoursInYear; ++hour) swing[hour] -= level[hour];
    return swing;
}

double meanDailyRange(const Series& hourly, Period days) {
    double total = 0;
    for (int day = days.begin; day < days.end; ++day) {
        const auto [lowest, highest] = std::ranges::minmax(hoursOfDayNumber(day).of(hourly));
        total += highest - lowest;
    }
    return total / days.size();
}

}  // namespace

Series dailyTemperatures(const SiteFigures& figures) {
    const Series season = smoothThroughMonths(figures.meanTemperature);
    Series year;
    for (int month : months) {
        const double spread = dailySpread(figures).in(month);
        const auto spreadAt = [&](double strength) {
            return standardDeviation(monthOfDays(figures, month, season, strength));
        };
        // Even where the season's course or the cold spell is spread enough, the days must differ.
        const double strength = solveRising(spreadAt, spread, 0.5 * spread, 1.2 * spread);
        for (double temperature : monthOfDays(figures, month, season, strength)) year.push_back(temperature);
    }
    return year;
}

Series hourlyTemperatures(const SiteFigures& figures, const Series& daily, const std::vector<Sun>& sun,
                          const Series& global) {
    const Series level = smoothThroughDays(daily);
    const Series swing = swings(figures, sun, global);
    Series hourly(hoursInYear);
    for (int month : months) {
        const Period hours = hoursOf(daysOf(month));
        const auto applySwing = [&](double size) {
            for (int hour = hours.begin; hour < hours.end; ++hour)
                hourly[hour] = level[hour] + size * swing[hour];
            return meanDailyRange(hourly, daysOf(month));
        };
        applySwing(solveRising(applySwing, figures.dailyRange(month), 0, 2 * figures.dailyRange(month)));
    }
    return hourly;
}

double saturationPressure(double temperature) {
    return 6.112 * std::exp(17.62 * temperature / (243.12 + temperature));
}

Series hourlyHumidity(const SiteFigures& figures, const Series& temperatures, const Series& global) {
    const Series level = smoothThroughDays(dailyMeans(temperatures));
    const Series sunny = smoothThroughDays(sunniness(global));
    Series saturation(hoursInYear);
    Series humidity(hoursInYear);
    for (int month : months) {
        const Period hours = hoursOf(daysOf(month));
        // The sun warms the air without adding water, so sunny days and afternoons are dry: a kelvin takes
        // some 6.5 % off the relative humidity. Winter's swings bring other air, which is about as damp.
        const double share = sunShare(figures, month);
        for (int hour = hours.begin; hour < hours.end; ++hour) {
            const double warmedBy = (0.1 + 0.8 * share) * (temperatures[hour] - level[hour]) +
                                    (1 + 4 * share) * (sunny[hour] - 1) + 0.5 * sharedWeather().clouds[hour];
            humidity[hour] = std::exp(-0.065 * warmedBy);
            saturation[hour] = saturationPressure(temperatures[hour]);
        }
        const auto meanPressure = [&](double dampness) {
            double total = 0;
            for (int hour = hours.begin; hour < hours.end; ++hour)
                total += std::min(dampness * humidity[hour], 1.0) * saturation[hour];
            return total / hours.size();
        };
        const double dampness = solveRising(meanPressure, figures.vapourPressure(month), 0.3, 1.1);
        for (int hour = hours.begin; hour < hours.end; ++hour)
            humidity[hour] = 100 * std::min(dampness * humidity[hour], 1.0);
    }
    return humidity;
}
