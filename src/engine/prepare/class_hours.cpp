#include "engine/prepare/class_hours.h"

#include <cmath>
#include <numeric>

#include "climate/average_year.h"
#include "climate/climate.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "engine/prepare/class_shares.h"
#include "engine/prepare/thermal_mass.h"
#include "project/envelope/storage_class.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using Hours = PerClass<float>;

/// The smoothing per hour with which each of the climate's series was made.
constexpr Array<float, HeavinessSeries> seriesSmoothing{0.2f, 0.069f, 0.024f, 0.0083f, 0.0029f};

struct SeriesChoice {
    int series;  ///< the nearest series on the light side
    int fine;    ///< the building's place on the fine scale
};

SeriesChoice chooseSeries(float massFactor) {
    if (massFactor > seriesSmoothing(1)) return {1, 0};
    for (int series = 1; series < 5; ++series) {
        const double lighter = seriesSmoothing(series), heavier = seriesSmoothing(series + 1);
        if (massFactor > heavier)
            return {series, roundToInt(fineSeriesOf(series) +
                                       9 * (1 - (massFactor - heavier) / (lighter - heavier)))};
    }
    // Heavier than all five: the heaviest series as it is, and its daily temperatures with it (not those of
    // whatever building was calculated before).
    return {5, fineSeriesOf(5)};
}

void warnIfLight(float massFactor, Run& run) {
    const auto text = [](float factor) { return formatNumber(factor, u"##.###"); };
    using enum BoxedWarning::Icon;
    if (massFactor > seriesSmoothing(1))  // Lighter than the climate data cover; calculated as 0.2
        run.warnInBox(Strings(1337) + text(massFactor) + ") \n" + Strings(1338) + '\n' + Strings(1339) +
                          text(seriesSmoothing(1)),
                      Question, Strings(1340));  // Thermal mass of the building
    else if (massFactor > seriesSmoothing(2))    // Very light; the result is less certain
        run.warnInBox(Strings(1341) + text(massFactor) + ")\n" + Strings(1342) + '\n' + Strings(1343),
                      Information, Strings(1340));
}

Hours seriesHours(const ClimateClass& climate, DayPart part, int series) {
    Hours hours;
    for (int c : tempClasses) hours(c) = climate.Kl_ClassHoursHeavy(part, series, c);
    return hours;
}

double sumOf(const Hours& hours) { return std::accumulate(hours.begin(), hours.end(), 0.0); }

/// The fine series' extremes lie inside the table, so a stretched class does too; the end classes only guard.
int nearestClass(double c) { return static_cast<int>(std::clamp(std::round(c), -100.0, 100.0)); }

/// Draws the series together about 0 °C until it has the extremes of the fine series. Where two classes meet,
/// the one nearer to 0 °C stays, and all are then scaled back to the series' hours.
Hours stretchedHours(const ClimateClass& climate, DayPart part, SeriesChoice choice, Run& run) {
    const Hours source = seriesHours(climate, part, choice.series);
    if (!Range<1, 4>::contains(choice.series)) return source;
    const TempLimits from = climate.Kv_HeavyTempLimits(part, fineSeriesOf(choice.series));
    const TempLimits to = climate.Kv_HeavyTempLimits(part, choice.fine);
    const QString partNumber = QString::number(static_cast<int>(part));
    const QString title = Strings(1349);  // Climate data
    using enum BoxedWarning::Icon;
    if (from.highest == 0)
        run.warnInBox(Strings(1348) + partNumber, Warning, title);  // No highest temperature
    if (from.lowest == 0) run.warnInBox(Strings(1350) + partNumber, Warning, title);  // No lowest temperature

    // A half whose extreme is 0 °C holds no class but 0 °C, which no ratio moves.
    Hours hours;
    const double warmRatio = divideOr(double{to.highest}, from.highest, 1);
    const double coldRatio = divideOr(double{to.lowest}, from.lowest, 1);
    for (int c = nearestClass(std::floor(2 * from.highest)); c >= 0; --c)
        hours(nearestClass(warmRatio * c)) = source(c);
    for (int c = nearestClass(std::floor(2 * from.lowest)); c < 0; ++c)
        hours(nearestClass(coldRatio * c)) = source(c);

    const double kept = sumOf(hours);
    if (kept == 0) {  // Nothing lay between the series' extremes: its hours are taken as they are.
        run.warnInBox(Strings(1350) + partNumber, Warning, title);
        return source;
    }
    const double scale = sumOf(source) / kept;
    for (float& value : hours) value = static_cast<float>(value * scale);
    return hours;
}

/// A weight below zero would leave a class with fewer than no hours, so it takes none.
Hours correctedToMean(Hours hours, DayPart part, float meanTemp) {
    const Hours factors = CreateTempFactor_AverageYear(hours, meanTemp, hoursPerYear(part));
    for (int c : tempClasses) hours(c) *= std::max(factors(c), 0.0f);
    return hours;
}

/// The correction to a mean temperature does not keep the number of hours, and a measured year can have gaps.
/// The heat need, the heat supply and the solar cells must all count the same whole year.
Hours toFullYear(Hours hours, DayPart part) {
    const double scale = divideOr(double(hoursPerYear(part)), sumOf(hours), 1);
    for (float& value : hours) value = static_cast<float>(value * scale);
    return hours;
}

Hours shifted(const Hours& hours, float kelvin) {
    const double classes = std::floor(2 * kelvin);
    Hours result;
    // A whole number of classes moves each class to a whole class, which needs no rounding.
    for (int c : tempClasses) result(static_cast<int>(std::clamp(c + classes, -100.0, 100.0))) += hours(c);
    return result;
}

}  // namespace

void ClimateClassStatistics(const Project& project, const ClimateClass& climate, Run& run) {
    const float massFactor = thermalMassFactor(project.building);
    warnIfLight(massFactor, run);
    const SeriesChoice choice = chooseSeries(massFactor);

    ClassStatistics& statistics = run.statistics;
    statistics.Kl_HeavinessSeries = choice.fine;
    statistics.Kl_StorageClass = StorageClassOfBuilding(project.building.Lv_MaxStoreEffekt);
    for (DayPart part : dayParts) {
        Hours building = stretchedHours(climate, part, choice, run);
        Hours light = seriesHours(climate, part, 1);
        if (project.site.Kl_AverageYearOn) {
            building = correctedToMean(building, part, project.site.Kv_AverageYearTemp);
            light = correctedToMean(light, part, project.site.Kv_AverageYearTemp);
        }
        building = shifted(toFullYear(building, part), project.site.temperatureCorrection);
        light = shifted(toFullYear(light, part), project.site.temperatureCorrection);
        for (int c : tempClasses) {
            statistics.Kv_ClassHours(part, c) = building(c);
            statistics.Kl_SeriesCount(part, c) = static_cast<float>(roundToInt(light(c)));
        }
    }
    deriveClassShares(statistics, climate);
}
