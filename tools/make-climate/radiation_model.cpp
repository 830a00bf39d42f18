#include "make-climate/radiation_model.h"

#include <cmath>

#include "make-climate/weather.h"

namespace {

// Clearness is the radiation at the ground over that beyond the atmosphere.
constexpr double darkestDay = 0.06;
constexpr double clearestDay = 0.75;
constexpr double clearestHour = 0.8;

/// Radiation on the horizontal beyond the atmosphere, W/m², rounded off at the horizon into a twilight. North
/// of the Arctic Circle that is all the light December has.
double available(const Sun& sun) {
    constexpr double softness = 0.025;
    constexpr double endOfTwilight = -0.1;
    if (sun.up < endOfTwilight) return 0;
    return sun.beyondAtmosphere *
           (sun.up > 0.2 ? sun.up : softness * std::log1p(std::exp(sun.up / softness)));
}

/// The month's days from dull to clear, as departures that go with the temperature by `link` (-1..1).
Series clearnessDepartures(int month, const Series& temperatures, double link) {
    const Series warmth = standardised(daysOf(month).of(temperatures));
    Series own = standardised(daysOf(month).of(sharedWeather().clearness));
    const double byChance = correlation(own, warmth);
    for (std::size_t i = 0; i < own.size(); ++i) own[i] -= byChance * warmth[i];
    own = standardised(own);
    for (std::size_t i = 0; i < own.size(); ++i)
        own[i] = link * warmth[i] + std::sqrt(1 - link * link) * own[i];
    return own;
}

/// Days whose clearness follows `departures` times `contrast`, and which add up to `total`.
Series daysWithSum(Values availableByDay, const Series& departures, double contrast, double total) {
    Series days(departures.size());
    const auto fill = [&](double level) {
        for (std::size_t i = 0; i < days.size(); ++i) {
            const double clear = 1 / (1 + std::exp(-level - contrast * departures[i]));
            days[i] = availableByDay[i] * std::lerp(darkestDay, clearestDay, clear);
        }
        return sum(days);
    };
    const double reached = fill(solveRising(fill, total, -3, 3));
    for (double& day : days) day *= reached > 0 ? total / reached : 0;
    return days;
}

/// The month's daily sums, Wh/m², with the spread and the link to the temperature that real years have.
Series dailySums(const SiteFigures& figures, int month, const Series& availableByDay,
                 const Series& temperatures) {
    constexpr BySeason spread{0.5, 0.35, 0.27, 0.5};
    constexpr BySeason linkInRealYears{-0.3, 0.3, 0.4, 0.1};
    const Values possible = daysOf(month).of(availableByDay);
    const auto daysAt = [&](double link, double contrast) {
        return daysWithSum(possible, clearnessDepartures(month, temperatures, link), contrast,
                           1000 * figures.globalRadiation(month));
    };
    // The lengthening or shortening of the days makes some of both, so the weather's part is solved for.
    const auto linkAt = [&](double link) {
        return correlation(daysAt(link, 1), daysOf(month).of(temperatures));
    };
    const double link = solveRising(linkAt, linkInRealYears.in(month), -0.6, 0.6);
    const auto spreadAt = [&](double contrast) {
        const Series days = daysAt(link, contrast);
        return standardDeviation(days) / std::max(mean(days), 1e-9);
    };
    return daysAt(link, solveRising(spreadAt, spread.in(month), 0.7, 1.8));
}

/// Lays the day's `total` out over its hours. Broken cloud makes them differ most on a half-clear day.
void spreadOverDay(Series& global, int day, double total, const Series& possible,
                   const std::vector<Sun>& sun) {
    const Period hours = hoursOfDayNumber(day);
    if (total <= 0) return;
    const double clearness = total / sum(hours.of(possible));
    const double clear = std::clamp((clearness - darkestDay) / (clearestDay - darkestDay), 0.0, 1.0);
    const double broken = 0.55 * clear * (1 - clear);
    for (int hour = hours.begin; hour < hours.end; ++hour) {
        const double ofHour =
            std::clamp(clearness + broken * sharedWeather().clouds[hour], darkestDay, clearestHour);
        const double throughAir = 0.7 + 0.3 * std::sqrt(std::clamp(sun[hour].up / 0.6, 0.0, 1.0));
        global[hour] = possible[hour] * ofHour * throughAir;
    }
    const double scale = total / sum(hours.of(global));
    for (int hour = hours.begin; hour < hours.end; ++hour) global[hour] *= scale;
}

/// The diffuse share of an hour's radiation, after Erbs, Klein and Duffie (1982).
double diffuseShare(double k) {
    if (k <= 0.22) return 1 - 0.09 * k;
    if (k > 0.8) return 0.165;
    return 0.9511 + k * (-0.1604 + k * (4.388 + k * (-16.638 + k * 12.336)));
}

/// Direct radiation through very clean air, W/m².
double clearSkyDirect(const Sun& sun) {
    const double airMass = 1 / (sun.up + 0.025 * std::exp(-11 * sun.up));
    return sun.beyondAtmosphere * std::pow(0.76, std::pow(airMass, 0.678));
}

}  // namespace

Series globalRadiation(const SiteFigures& figures, const std::vector<Sun>& sun,
                       const Series& dailyTemperatures) {
    Series possible(hoursInYear);
    std::ranges::transform(sun, possible.begin(), available);
    Series possibleByDay = dailyMeans(possible);
    for (double& day : possibleByDay) day *= 24;

    Series global(hoursInYear);
    for (int month : months) {
        int day = daysOf(month).begin;
        for (double total : dailySums(figures, month, possibleByDay, dailyTemperatures))
            spreadOverDay(global, day++, total, possible, sun);
    }
    return global;
}

Series directRadiation(const std::vector<Sun>& sun, const Series& global) {
    // By season these come to the 0.7, 0.45, 0.47 and 0.6 of real years.
    constexpr PerMonth<double> monthlyDiffuseShare{0.75, 0.66, 0.5,  0.45, 0.43, 0.45,
                                                   0.47, 0.5,  0.56, 0.63, 0.74, 0.79};
    constexpr double lowestSun = 0.02;
    Series usual(hoursInYear);
    Series most(hoursInYear);
    for (int hour = 0; hour < hoursInYear; ++hour) {
        if (sun[hour].up < lowestSun) continue;
        const double facingSun = global[hour] / sun[hour].up;
        usual[hour] = facingSun * (1 - diffuseShare(global[hour] / available(sun[hour])));
        most[hour] = std::min(clearSkyDirect(sun[hour]), 0.88 * facingSun);
    }
    Series direct(hoursInYear);
    for (int month : months) {
        const Period hours = hoursOf(daysOf(month));
        const auto apply = [&](double factor) {
            double onGround = 0;
            for (int hour = hours.begin; hour < hours.end; ++hour) {
                direct[hour] = std::min(factor * usual[hour], most[hour]);
                onGround += direct[hour] * sun[hour].up;
            }
            return onGround;
        };
        apply(solveRising(apply, (1 - monthlyDiffuseShare(month)) * sum(hours.of(global)), 0.5, 3));
    }
    return direct;
}
