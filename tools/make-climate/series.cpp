/*
 * Does the statistics and the smoothing for series through the year. Smoothing draws straight
 * lines between the middles of neighbouring periods, with December joined to January, and corrects
 * their heights over several passes, because the mean along bent lines misses the one asked for.
 * Months made of days and days made of hours go through the same routine.
 */
#include "make-climate/series.h"

#include <cmath>
#include <numeric>

#include "core/calendar.h"

namespace {

/// Straight lines between the middles of `periods`, round the year, whose heights are corrected until each
/// period has its mean.
Series smoothThrough(Values means, const std::vector<Period>& periods) {
    const std::size_t count = periods.size();
    Series heights(means.begin(), means.end());
    // The last period's end gives the size, so the periods must be in order and cover the year
    // from 0 without gaps.
    Series line(periods.back().end);
    constexpr int passes = 6;
    for (int pass = 1; pass <= passes; ++pass) {
        // A copy, so that all periods of a pass are drawn from the same heights while `heights` is
        // being corrected.
        const Series nodes = heights;
        for (std::size_t i = 0; i < count; ++i) {
            const Period period = periods[i];
            const std::size_t before = (i + count - 1) % count;
            const std::size_t after = (i + 1) % count;
            // The middles of two neighbours lie half their summed lengths apart: 29.5 days for
            // months of 31 and 28.
            const double slopeBefore =
                2 * (nodes[i] - nodes[before]) / (period.size() + periods[before].size());
            const double slopeAfter = 2 * (nodes[after] - nodes[i]) / (period.size() + periods[after].size());
            // Days 0 to 30 have their middle at 15, hours 0 to 23 at 11.5, between two hours.
            const double middle = (period.begin + period.end - 1) / 2.0;
            for (int at = period.begin; at < period.end; ++at)
                line[at] = nodes[i] + (at - middle) * (at < middle ? slopeBefore : slopeAfter);
            const double miss = means[i] - mean(period.of(line));
            heights[i] += miss;
            // What the last pass still misses goes into the line itself, which makes the mean
            // exact but for rounding.
            if (pass == passes)
                for (int at = period.begin; at < period.end; ++at) line[at] += miss;
        }
    }
    return line;
}

}  // namespace

// March, for example, gives 59 up to 90, after the 31 + 28 days before it.
Period daysOf(int month) {
    int begin = 0;
    for (int earlier = 1; earlier < month; ++earlier) begin += DaysInMonth(earlier);
    return {begin, begin + DaysInMonth(month)};
}

double sum(Values values) { return std::accumulate(values.begin(), values.end(), 0.0); }

double standardDeviation(Values values) {
    const double centre = mean(values);
    double squares = 0;
    for (double value : values) squares += (value - centre) * (value - centre);
    return std::sqrt(squares / static_cast<double>(values.size()));
}

Series standardised(Values values) {
    const double centre = mean(values);
    const double spread = standardDeviation(values);
    Series result;
    // Equal values have no spread and become zeros instead of a division by zero; their
    // correlation with any series is then 0.
    for (double value : values) result.push_back(spread > 0 ? (value - centre) / spread : 0);
    return result;
}

double correlation(Values a, Values b) {
    const Series x = standardised(a);
    const Series y = standardised(b);
    // The mean product is the correlation because standardDeviation also divides by the full
    // count. `b` must be at least as long as `a`, whose length sets how far both are read.
    return std::inner_product(x.begin(), x.end(), y.begin(), 0.0) / static_cast<double>(x.size());
}

Series dailyMeans(const Series& hourly) {
    Series means(daysPerYear);
    for (int day = 0; day < daysPerYear; ++day) means[day] = mean(hoursOfDayNumber(day).of(hourly));
    return means;
}

Series smoothThroughMonths(const PerMonth<double>& means) {
    std::vector<Period> periods;
    for (int month : months) periods.push_back(daysOf(month));
    return smoothThrough({means.begin(), means.end()}, periods);
}

Series smoothThroughDays(const Series& means) {
    std::vector<Period> periods;
    for (int day = 0; day < daysPerYear; ++day) periods.push_back(hoursOfDayNumber(day));
    return smoothThrough(means, periods);
}
