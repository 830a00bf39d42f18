#pragma once

// Values through a year of 365 days, day by day or hour by hour, and the little statistics that shape them.

#include <span>
#include <vector>

#include "core/indices.h"

inline constexpr int hoursInYear = hoursPerYear(DayPart::WholeDay);

using Series = std::vector<double>;
using Values = std::span<const double>;

/// The days, or the hours, from `begin` up to but not including `end`, counted from 0 at New Year.
struct Period {
    int begin = 0;
    int end = 0;

    int size() const { return end - begin; }
    Values of(const Series& series) const { return Values(series).subspan(begin, size()); }
};

Period daysOf(int month);
inline Period hoursOf(Period days) { return {24 * days.begin, 24 * days.end}; }
inline Period hoursOfDayNumber(int day) { return hoursOf({day, day + 1}); }

/// A value for December to February, March to May, June to August and September to November.
struct BySeason {
    double winter, spring, summer, autumn;
    double in(int month) const { return std::array{winter, spring, summer, autumn}[month % 12 / 3]; }
};

double sum(Values values);
inline double mean(Values values) { return sum(values) / static_cast<double>(values.size()); }
double standardDeviation(Values values);
double correlation(Values a, Values b);

/// The same values with the mean 0 and the standard deviation 1.
Series standardised(Values values);

Series dailyMeans(const Series& hourly);

/// An unbroken line through the year that has exactly the given mean in each month, day by day.
Series smoothThroughMonths(const PerMonth<double>& means);
/// The same for each day, hour by hour.
Series smoothThroughDays(const Series& means);

/// The x within `low`..`high` at which the rising function `f` is `target`, or the end that comes nearest.
template <class F>
double solveRising(F f, double target, double low, double high) {
    double below = f(low) - target;
    double above = f(high) - target;
    if (below >= 0 || above <= 0) return below >= 0 ? low : high;
    // False position. Halving the weight of the end that stays keeps it from creeping up on one side.
    const double tolerance = 1e-4 * (above - below);
    double x = low;
    for (int step = 0, lastSide = 0; step < 40; ++step) {
        x = (low * above - high * below) / (above - below);
        const double miss = f(x) - target;
        if (miss > -tolerance && miss < tolerance) break;
        const int side = miss < 0 ? -1 : 1;
        if (side == lastSide) (side < 0 ? above : below) /= 2;
        (side < 0 ? low : high) = x;
        (side < 0 ? below : above) = miss;
        lastSide = side;
    }
    return x;
}
