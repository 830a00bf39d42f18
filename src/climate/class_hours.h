#pragma once

// How the hours of a year spread over the outdoor-temperature classes.

#include <algorithm>
#include <cstdint>

#include "core/indices.h"

/// Series 1 is the outdoor temperature itself; 2 to 5 are it as ever heavier buildings feel it.
using HeavinessSeries = Range<1, 5>;
inline constexpr HeavinessSeries heavinessSeries;

/// The heaviness scale in tenths of a series.
using FineSeries = Range<0, 40>;
inline constexpr FineSeries fineSeries;

/// Where the heaviness series `series` lies on the fine scale.
constexpr int fineSeriesOf(int series) { return 10 * (series - 1); }

/// Hours of the year by day part, heaviness series and class.
using HeavinessClassHours = Array<std::int16_t, DayParts, HeavinessSeries, TempClasses>;

struct TempLimits {
    float highest = 0;  ///< °C
    float lowest = 0;   ///< °C
    bool operator==(const TempLimits&) const = default;
};

/// The year's extreme temperatures by day part and fine series.
using HeavyTempLimits = Array<TempLimits, DayParts, FineSeries>;

/// The extremes of the temperature itself (fine series 0) in `part`; for the whole day, the wider of the
/// day's and the night's.
inline TempLimits partLimits(const HeavyTempLimits& limits, DayPart part) {
    const TempLimits day = limits(DayPart::Day, 0), night = limits(DayPart::Night, 0);
    if (part == DayPart::Day) return day;
    if (part == DayPart::Night) return night;
    return {std::max(day.highest, night.highest), std::min(day.lowest, night.lowest)};
}

/// Hours by month (0 the whole year) and class. There is no row of month totals: those who need a month's
/// hours sum its classes, as the month shares do.
using MonthClassHours = Array<std::int16_t, YearAndMonths, TempClasses>;

/// The day part of the hour that begins at `hour` o'clock.
constexpr DayPart dayPartOfHour(int hour) { return hour >= 8 && hour <= 17 ? DayPart::Day : DayPart::Night; }
