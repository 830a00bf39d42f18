#include "make-climate/curve_fitting.h"

#include <cmath>
#include <numbers>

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

/// The sum of `value(hour)` for each day of the file.
template <class Value>
Series sumByDay(const ClimateHours& hours, Value value) {
    Series days;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        if (i == 0 || hours[i].day != hours[i - 1].day) days.push_back(0);
        days.back() += value(hours[i]);
    }
    return days;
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
    // Days of too few different temperatures leave the higher terms open; this makes them 0.
    for (int i = 1; i < terms; ++i) rows[i][i] += 1e-4;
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

/// A curve through the days' irradiation against their mean temperature. It levels off at the coldest and
/// the warmest days, which are too few to give it a direction.
SolarCurve fitCurve(const Series& temperatures, const Series& irradiation) {
    Series sorted = temperatures;
    std::ranges::sort(sorted);
    const std::size_t few = sorted.size() / 30;
    SolarCurve curve{.lowBreak = static_cast<float>(std::floor(sorted[few])),
                     .highBreak = static_cast<float>(std::ceil(sorted[sorted.size() - 1 - few]))};
    std::vector<Point> points;
    for (std::size_t day = 0; day < temperatures.size(); ++day)
        points.push_back(
            {std::clamp<double>(temperatures[day], curve.lowBreak, curve.highBreak), irradiation[day]});

    // Where the curve dips below zero it is pulled up, and what is left of the dip lifts all of it.
    Point lowest{};
    for (int pull = 0; pull < 12 && (pull == 0 || lowest.irradiation < 0); ++pull) {
        if (pull > 0) points.push_back({lowest.temperature, 0, 20.0 * pull});
        curve.coefficients = fitPolynomial(points);
        lowest = lowestPoint(curve);
    }
    constexpr double margin = 0.1;  // Wh/m², for the rounding of the stored coefficients
    curve.coefficients(0) += static_cast<float>(std::max(margin - lowest.irradiation, 0.0));
    return curve;
}

/// Scales the curve to `meanDay` (Wh/m²) over the class hours of light to heavy buildings, and sets its
/// levels.
void finishCurve(SolarCurve& curve, double meanDay, const HeavinessClassHours& classHours) {
    double total = 0;
    double hours = 0;
    for (DayPart part : dayParts)
        for (int series : Range<1, 3>{})
            for (int c : tempClasses) {
                total += classHours(part, series, c) *
                         curve.at(std::clamp(classTemperature(c), curve.lowBreak, curve.highBreak));
                hours += classHours(part, series, c);
            }
    for (float& coefficient : curve.coefficients)
        coefficient *= static_cast<float>(std::max(meanDay, 0.0) * hours / total);
    curve.lowLevel = static_cast<float>(curve.at(curve.lowBreak));
    curve.highLevel = static_cast<float>(curve.at(curve.highBreak));
}

}  // namespace

SolarCurves fitSolarCurves(const ClimateHours& hours, Position position,
                           const HeavinessClassHours& classHours) {
    const std::vector<Sun> sun = sunByFileClock(hours, position);
    Series temperatures = sumByDay(hours, [](const ClimateHour& hour) { return hour.temperature; });
    const Series counts = sumByDay(hours, [](const ClimateHour&) { return 1; });
    std::ranges::transform(temperatures, counts, temperatures.begin(), std::divides());

    SolarCurves curves;
    for (GlassReflection set : reflections)
        for (Direction direction : directions) {
            const auto fit = [&](Radiation kind, auto irradiance) {
                const Series days = sumByDay(hours, irradiance);
                SolarCurve& curve = curves(set, kind, direction) = fitCurve(temperatures, days);
                finishCurve(curve, mean(days), classHours);
            };
            fit(Radiation::Direct, [&](const ClimateHour& hour) {
                const double cosine = sun[hourOfYear(hour)].incidenceOn(direction);
                return hour.direct * cosine * transmitted(set, cosine);
            });
            const double ofSky = (direction == Direction::Horizontal ? 1 : 0.5) * transmittedFromSky(set);
            fit(Radiation::Diffuse, [&](const ClimateHour& hour) { return hour.diffuse * ofSky; });
        }
    return curves;
}
