#include "make-climate/curve_fitting.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

#include "climate/temperature_statistics.h"
#include "core/rounding.h"

#include "make-climate/series.h"
#include "make-climate/sun_path.h"

namespace {

using std::numbers::pi;

/// What a window lets through of radiation that meets it at `cosine`, over what it lets through head-on,
/// which is what its solar factor tells. After Karlsson and Roos (2000), for two panes.
double transmitted(GlassReflection set, double cosine) {
    if (set == GlassReflection::None || cosine <= 0) return 1;
    constexpr double panes = 2;
    const double coating =
        set == GlassReflection::OrdinaryGlass ? 4 : 1;  // clear glass, or two layers of silver
    const double z = std::acos(std::min(cosine, 1.0)) / (pi / 2);
    const double b = 0.25 / coating;
    return 1 - 8 * std::pow(z, 5.2 + 0.7 * coating) - b * z * z +
           (7 + b) * std::pow(z, 5.26 + 0.06 * panes + (0.73 + 0.04 * panes) * coating);
}

/// The same for an evenly bright sky.
double transmittedFromSky(GlassReflection set) {
    constexpr int rings = 100;
    double total = 0;
    for (int ring = 0; ring < rings; ++ring) total += transmitted(set, std::sqrt((ring + 0.5) / rings));
    return total / rings;
}

/// A leap day has the sun of the day after it.
int hourOfYear(const ClimateHour& hour) {
    return 24 * std::min(daysOf(hour.month).begin + hour.day - 1, daysPerYear - 1) + hour.hour;
}

/// The sun's path by the file's own clock, which the file does not name: the one that centres the daylight
/// on noon. The wrong one would move sun between east and west.
std::vector<Sun> sunByFileClock(const ClimateHours& hours, Position position) {
    double light = 0;
    double moment = 0;
    for (const ClimateHour& hour : hours) {
        light += hour.direct + hour.diffuse;
        moment += (hour.direct + hour.diffuse) * (hour.hour + 0.5);
    }
    const double noon = light > 0 ? moment / light : 12;
    return sunPath(position, static_cast<int>(std::lround(noon - 12 + position.longitude / 15)));
}

struct Point {
    double temperature;  ///< °C
    double irradiation;  ///< Wh/m²
    double weight = 1;
};

/// The polynomial of least squares, by Gauss-Jordan elimination of the normal equations.
Array<float, Range<0, 4>> fitPolynomial(const std::vector<Point>& points) {
    constexpr int terms = 5;
    constexpr double unit = 20;  // K; keeps the powers near 1
    std::array<std::array<double, terms + 1>, terms> rows{};
    for (const Point& point : points) {
        std::array<double, terms> power{1};
        for (int i = 1; i < terms; ++i) power[i] = power[i - 1] * point.temperature / unit;
        for (int i = 0; i < terms; ++i) {
            for (int j = 0; j < terms; ++j) rows[i][j] += point.weight * power[i] * power[j];
            rows[i][terms] += point.weight * power[i] * point.irradiation;
        }
    }
    // Too few different temperatures leave the higher terms open; this makes them 0.
    for (int i = 1; i < terms; ++i) rows[i][i] += 1e-4 * rows[0][0] / 365;
    for (int pivot = 0; pivot < terms; ++pivot)
        for (int i = 0; i < terms; ++i) {
            const double factor = i == pivot ? 0 : rows[i][pivot] / rows[pivot][pivot];
            for (int j = 0; j <= terms; ++j) rows[i][j] -= factor * rows[pivot][j];
        }
    Array<float, Range<0, 4>> coefficients;
    for (int i = 0; i < terms; ++i)
        coefficients(i) = static_cast<float>(rows[i][terms] / rows[i][i] / std::pow(unit, i));
    return coefficients;
}

/// The curve's lowest point between its breaks.
Point lowestPoint(const SolarCurve& curve) {
    Point lowest{curve.highBreak, curve.at(curve.highBreak)};
    for (double t = curve.lowBreak; t < curve.highBreak; t += 0.0625)
        if (curve.at(t) < lowest.irradiation) lowest = {t, curve.at(t)};
    return lowest;
}

/// The day hour whose temperature the sun of hour `i` goes by: the hour itself by day; the day part's first
/// hour for the morning before it, and its last for the evening after it. The balance knows the sun only
/// through the day hours, so the east's mornings and the west's evenings must reach it through them. None
/// where the file lacks that hour of the day.
std::optional<std::size_t> dayHourOf(const ClimateHours& hours, std::size_t i) {
    const ClimateHour& hour = hours[i];
    const std::ptrdiff_t towardsNoon = hour.hour < 12 ? 1 : -1;
    for (auto j = static_cast<std::ptrdiff_t>(i); j >= 0 && j < std::ssize(hours); j += towardsNoon) {
        const ClimateHour& taken = hours[static_cast<std::size_t>(j)];
        if (taken.month != hour.month || taken.day != hour.day) break;
        if (dayPartOfHour(taken.hour) == DayPart::Day) return static_cast<std::size_t>(j);
    }
    return std::nullopt;
}

/// The day hours of the year by temperature class, and the irradiation of their days, Wh/m².
struct DayClasses {
    PerClass<double> hours;
    PerClass<double> irradiation;
};

/// A curve through the classes' mean irradiance against their temperature. It levels off at the coldest
/// and the warmest hours, which are too few to give it a direction.
SolarCurve fitCurve(const DayClasses& classes) {
    const double dayHours = std::accumulate(classes.hours.begin(), classes.hours.end(), 0.0);
    const auto quantile = [&](double share) {
        double counted = 0;
        for (int c : tempClasses)
            if ((counted += classes.hours(c)) > share * dayHours) return classTemperature(c);
        return classTemperature(tempClasses.last);
    };
    SolarCurve curve{.lowBreak = std::floor(quantile(1.0 / 30)), .highBreak = std::ceil(quantile(29.0 / 30))};
    std::vector<Point> points;
    for (int c : tempClasses)
        if (classes.hours(c) > 0)
            points.push_back({std::clamp(classTemperature(c), curve.lowBreak, curve.highBreak),
                              classes.irradiation(c) / classes.hours(c) / perEffectiveHour,
                              classes.hours(c)});

    // Where the curve dips below zero it is pulled up, and what is left of the dip lifts all of it.
    Point lowest{};
    for (int pull = 0; pull < 12 && (pull == 0 || lowest.irradiation < 0); ++pull) {
        if (pull > 0) points.push_back({lowest.temperature, 0, 0.05 * dayHours * pull});
        curve.coefficients = fitPolynomial(points);
        lowest = lowestPoint(curve);
    }
    constexpr double margin = 0.1;  // for the rounding of the stored coefficients
    curve.coefficients(0) += static_cast<float>(std::max(margin - lowest.irradiation, 0.0));
    return curve;
}

/// Scales the curve so that the class hours of the day, each at its class temperature, give back the
/// irradiation of their days, and sets its levels.
void finishCurve(SolarCurve& curve, const DayClasses& classes) {
    double total = 0;
    double wanted = 0;
    for (int c : tempClasses) {
        total += classes.hours(c) *
                 curve.at(std::clamp(classTemperature(c), curve.lowBreak, curve.highBreak)) *
                 perEffectiveHour;
        wanted += classes.irradiation(c);
    }
    for (float& coefficient : curve.coefficients)
        coefficient *= static_cast<float>(divideOr(std::max(wanted, 0.0), total));
    curve.lowLevel = static_cast<float>(curve.at(curve.lowBreak));
    curve.highLevel = static_cast<float>(curve.at(curve.highBreak));
}

}  // namespace

Series hourlyIrradiance(const ClimateHours& hours, Position position, GlassReflection set, Radiation kind,
                        Direction direction) {
    Series values(hours.size());
    if (kind == Radiation::Direct) {
        const std::vector<Sun> sun = sunByFileClock(hours, position);
        for (std::size_t i = 0; i < hours.size(); ++i) {
            const double cosine = sun[hourOfYear(hours[i])].incidenceOn(direction);
            values[i] = hours[i].direct * cosine * transmitted(set, cosine);
        }
    } else {
        const double ofSky = (direction == Direction::Horizontal ? 1 : 0.5) * transmittedFromSky(set);
        for (std::size_t i = 0; i < hours.size(); ++i) values[i] = hours[i].diffuse * ofSky;
    }
    return values;
}

SolarCurves fitSolarCurves(const ClimateHours& hours, Position position) {
    SolarCurves curves;
    for (GlassReflection set : reflections)
        for (Radiation kind : radiationKinds)
            for (Direction direction : directions) {
                const Series irradiance = hourlyIrradiance(hours, position, set, kind, direction);
                DayClasses classes;
                for (std::size_t i = 0; i < hours.size(); ++i) {
                    // The balance reads the sun of a class at the mean outdoor temperature of its hours,
                    // whatever the building's heaviness, so the curves go by the outdoor temperature itself.
                    if (dayPartOfHour(hours[i].hour) == DayPart::Day)
                        classes.hours(nearestClass(hours[i].temperature)) += 1;
                    if (const std::optional<std::size_t> day = dayHourOf(hours, i))
                        classes.irradiation(nearestClass(hours[*day].temperature)) += irradiance[i];
                }
                SolarCurve& curve = curves(set, kind, direction) = fitCurve(classes);
                finishCurve(curve, classes);
            }
    return curves;
}
