/*
 * Turns a climate's hourly values into the counts and limits of its statistics. Outdoor
 * temperatures are smoothed into series that follow them at different speeds, which are then
 * counted in half-degree classes for day and night. Counts by month and by humidity use the
 * unsmoothed temperature. The hours must come in order of time, as each smoothed value builds on
 * the one before.
 */
#include "climate/temperature_statistics.h"

#include <cmath>

#include "core/rounding.h"
#include "core/texts.h"

namespace {

/// The share of its departure from the outdoor temperature that each series keeps after an hour.
Array<double, SmoothedSeries> keptPerHour() {
    // Exponents of every tenth series, per hour: time constants of 2, 14.5, 42, 120, 345 and 1000 hours.
    constexpr Array<float, Range<0, 5>> SmoothExp{-0.5f, -0.069f, -0.024f, -0.0083f, -0.0029f, -0.001f};
    Array<double, SmoothedSeries> kept;
    for (int series = 1; series <= SmoothedSeries::last; ++series) {
        const int ten = series / 10;
        const auto step = static_cast<float>(series % 10);
        // Between two tenth series the exponent is interpolated: series 4 gets (-0.5 * 6 - 0.069 *
        // 4) / 10 = -0.3276 and keeps 0.72. A whole ten is read directly, as the table's last
        // entry has no next one.
        const float exponent =
            step == 0 ? SmoothExp(ten) : (SmoothExp(ten) * (10 - step) + SmoothExp(ten + 1) * step) / 10;
        kept(series) = std::exp(static_cast<double>(exponent));
    }
    return kept;
}

float inTenths(float temperature) { return static_cast<float>(roundToInt(temperature * 10) / 10.0); }

}  // namespace

// Class c is centred on c / 2 degrees, and a value midway goes up: 1.25 gives 3, -1.25 gives -2.
int nearestClass(float temperature) { return static_cast<int>(std::floor(2.0 * temperature + 0.5)); }

std::vector<DetailedTemperatures::Hour> smoothedTemperatures(const ClimateHours& hours) {
    const Array<double, SmoothedSeries> kept = keptPerHour();
    std::vector<DetailedTemperatures::Hour> smoothed;
    smoothed.reserve(hours.size());
    // Carried from hour to hour. Its starting value fades slowly in a slow series: with the
    // exponent -0.001 about 37 % of it remains after 1000 hours.
    SeriesTemperatures SmoothTemp;
    for (const ClimateHour& hour : hours) {
        const float outdoor = hour.temperature;
        for (int series : smoothedSeries)
            SmoothTemp(series) = static_cast<float>(outdoor + (SmoothTemp(series) - outdoor) * kept(series));
        smoothed.push_back({static_cast<std::int16_t>(hour.hour), SmoothTemp});
    }
    return smoothed;
}

HeavinessStatistics heavinessStatistics(const ClimateHours& hours) {
    HeavinessStatistics statistics;
    statistics.limits.fill({.highest = -100, .lowest = 100});
    for (const auto& [hour, temperatures] : smoothedTemperatures(hours)) {
        const DayPart part = dayPartOfHour(hour);
        for (int series : heavinessSeries)
            ++statistics.Frequency(part, series, nearestClass(temperatures(fineSeriesOf(series))));
        for (int fine : fineSeries) {
            TempLimits& limits = statistics.limits(part, fine);
            limits = {std::max(limits.highest, temperatures(fine)),
                      std::min(limits.lowest, temperatures(fine))};
        }
    }
    // Checked before the limits are rounded, as a day part without hours would still hold the
    // start values -100 and 100.
    checkClassHours(statistics.Frequency);
    for (TempLimits& limits : statistics.limits) limits = {inTenths(limits.highest), inTenths(limits.lowest)};
    return statistics;
}

MonthClassHours monthClassHours(const ClimateHours& hours, DayPart part) {
    MonthClassHours counts;
    for (const ClimateHour& hour : hours) {
        if (part != DayPart::WholeDay && part != dayPartOfHour(hour.hour)) continue;
        const int c = nearestClass(hour.temperature);
        // Month 0 is the year, so an hour is counted here and again in its month.
        ++counts(0, c);
        ++counts(hour.month, c);
    }
    return counts;
}

HumidityHours humidityHours(const ClimateHours& hours) {
    HumidityHours counts;
    // Degrees are rounded down, so -0.5 counts under -1, and a humidity above 100 % counts as 100.
    for (const ClimateHour& hour : hours)
        ++counts(static_cast<int>(std::floor(hour.temperature)),
                 std::clamp(roundToInt(hour.humidity), 0, 100));
    return counts;
}

float meanTemperature(const HeavinessClassHours& hours) {
    double sum = 0;
    double count = 0;
    for (DayPart part : dayParts)
        for (int c : tempClasses) {
            // Each class weighs by its hours in series 1, day and night together.
            sum += classTemperature(c) * hours(part, 1, c);
            count += hours(part, 1, c);
        }
    return static_cast<float>(divideOr(sum, count));
}

void checkClassHours(const HeavinessClassHours& hours) {
    if (std::ranges::min(hours) < 0) throw Error(Strings(12212));  // impossible number of hours
    for (DayPart part : dayParts)
        for (int series : heavinessSeries) {
            int total = 0;
            for (int c : tempClasses) total += hours(part, series, c);
            // Negative counts are refused above, so a total of 0 means that every class is empty.
            if (total == 0) throw Error(Strings(12216));  // it has no day hours or no night hours
        }
}
