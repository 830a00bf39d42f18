/*
 * Sums a class-hour table into totals and a mean, finds the temperatures at the cold and warm ends
 * that a given share of the hours passes, and computes degree hours. The percentiles build on the
 * statistics of the first step, while the degree hours are taken straight from the table.
 */
#include "climate/hour_statistics.h"

#include <array>

#include "core/rounding.h"

HourStatistics hourStatistics(const HeavinessClassHours& hours) {
    HourStatistics s;
    float sum = 0;
    for (int c : tempClasses) {
        const float t = classTemperature(c);
        const long day = hours(DayPart::Day, 1, c);
        const long night = hours(DayPart::Night, 1, c);
        s.ClassHours(c) = day + night;
        sum += static_cast<float>(day) * t;
        sum += t * static_cast<float>(night);
        s.TotalHours += s.ClassHours(c);
    }
    // A table of 8760 hours gives 88, 175 and 35 hours.
    s.HoursAt1Percent = roundToInt(s.TotalHours / 100.0);
    s.HoursAt2Percent = roundToInt(s.TotalHours / 50.0);
    s.HoursAt04Percent = roundToInt(s.TotalHours / 250.0);
    if (s.TotalHours != 0) s.MeanTemp = sum / static_cast<float>(s.TotalHours);
    return s;
}

namespace {

// The empty optional also marks a threshold as not yet reached, so the first class that reaches it
// settles it.
struct Threshold {
    long hours;
    std::optional<double>* temperature;
};

/// Runs the sum of hours from one end of the classes. `step` is +1 from the cold end, -1 from the warm.
template <std::size_t N>
void scan(const HourStatistics& s, int step, const std::array<Threshold, N>& thresholds) {
    long sum = 0;
    for (int c = step > 0 ? -100 : 100; tempClasses.contains(c); c += step) {
        const long previous = sum;
        sum += s.ClassHours(c);
        for (const Threshold& threshold : thresholds) {
            if (*threshold.temperature) continue;
            const long n = threshold.hours;
            // The part of the half degree that is needed to reach n. With 30 hours before the
            // class, 50 after it and n = 35, it is 0.5 * 5 / 20 = 0.125. For class 50 from the
            // warm end that gives 25.5 - 0.125 = 25.375 °C. An empty class would divide by zero.
            const double share =
                sum > previous ? 0.5 * static_cast<double>(n - previous) / (sum - previous) : 0;
            if (sum == n)
                *threshold.temperature = step > 0 ? (c + 1) / 2.0 : c / 2.0;
            else if (sum > n)
                *threshold.temperature = step > 0 ? c / 2.0 + share : (c + 1) / 2.0 - share;
        }
        // The 2 % threshold is the highest of them, so once it is passed none is left to find.
        if (sum > s.HoursAt2Percent) break;
    }
}

}  // namespace

ExceededTemperatures exceededTemperatures(const HourStatistics& s) {
    ExceededTemperatures t;
    // The coldest 0.4 % of the hours lie below the temperature that is exceeded during the other
    // 99.6 %, hence the scan from the cold end.
    scan<2>(s, +1, {{{s.HoursAt04Percent, &t.during996}, {s.HoursAt1Percent, &t.during99}}});
    scan<3>(s, -1,
            {{{s.HoursAt04Percent, &t.during04},
              {s.HoursAt1Percent, &t.during1},
              {s.HoursAt2Percent, &t.during2}}});
    return t;
}

std::optional<DegreeHours> degreeHours(const HeavinessClassHours& hours, float indoor, float limit,
                                       bool heating) {
    long dayHours = 0;
    long nightHours = 0;
    for (int c : tempClasses) {
        dayHours += hours(DayPart::Day, 1, c);
        nightHours += hours(DayPart::Night, 1, c);
    }
    if (dayHours == 0 || nightHours == 0) return std::nullopt;
    // Taken from all hours of the table, not only those that count below. With 7300 day hours the
    // factor is 0.5.
    const float fd = 3650.0f / static_cast<float>(dayHours);
    const float fn = 5110.0f / static_cast<float>(nightHours);
    DegreeHours result;
    for (int c : tempClasses) {
        const float t = classTemperature(c);
        // The second condition keeps each difference positive, even where the limit lies beyond
        // the indoor temperature. A class exactly at the limit counts.
        const bool counts = heating ? t <= limit && t < indoor : t >= limit && t > indoor;
        if (!counts) continue;
        const float difference = heating ? indoor - t : t - indoor;
        result.day += difference * hours(DayPart::Day, 1, c);
        result.night += difference * hours(DayPart::Night, 1, c);
    }
    result.day *= fd;
    result.night *= fn;
    return result;
}
