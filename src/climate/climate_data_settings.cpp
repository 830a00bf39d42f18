/*
 * Derives temperatures, durations and degree hours from a table of hours per class, where a class
 * number is twice its temperature in °C. partHours picks day, night or both from series 1, and
 * partTotal, exceededDuring and hoursBeyond build on it; degreeHoursBetween reads the table
 * itself, as it needs day and night apart. Nothing is kept between calls.
 */
#include "climate/climate_data_settings.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/rounding.h"

float partHours(const HeavinessClassHours& hours, int part, int c) {
    const float day = hours(DayPart::Day, 1, c);
    const float night = hours(DayPart::Night, 1, c);
    return part == 1 ? day : part == 2 ? night : day + night;
}

float partTotal(const HeavinessClassHours& hours, int part) {
    float total = 0;
    for (int c : tempClasses) total += partHours(hours, part, c);
    return total;
}

std::optional<float> exceededDuring(const HeavinessClassHours& hours, int part, float share, float highest,
                                    float lowest) {
    const float total = partTotal(hours, part);
    if (total <= 0) return std::nullopt;
    // The classes are summed from the cold end, so a share of 10 % exceeded becomes a limit of 0.9
    // not exceeded.
    const float limit = 1 - share / 100;
    float running = 0;
    float within = 0;
    float sum = 0;
    int last = 0;
    for (int c : tempClasses) {
        running += partHours(hours, part, c);
        if (running / total <= limit) {
            within += partHours(hours, part, c);
            sum += classTemperature(c) * partHours(hours, part, c);
            last = c;
        }
    }
    const float a = within / total;
    // Looks for the next class with hours to interpolate towards. With 86 of 100 hours up to class
    // 40, 10 in class 41 and a share of 10, a is 0.86 and b 0.96, which gives (40 + 0.04 / 0.10) /
    // 2 = 20.2 °C.
    float b = a;
    int m = last;
    if (last < 100) do {
            ++m;
            b += partHours(hours, part, m) / total;
        } while (b == a && m < 99);
    float value = 0;
    if (m >= 100)
        value = divideOr(sum, within);
    else if (within > 0)
        value = (last + (limit - a) / (b - a)) / 2;
    else
        value = static_cast<float>(m) / 2;
    value = static_cast<float>(std::round(value * 10.0) / 10.0);  // halves away from zero, as "0.0" shows
    // std::clamp requires that its upper bound is not below its lower one, hence the max.
    return std::clamp(value, lowest, std::max(lowest, highest));
}

QString shareOfTimeText(float share, float total, bool upper) {
    if (total <= 0) return {};
    // 2 % of 8760 hours is 175.2 hours, or 7.3 days, shown as 7 days and 175 hours.
    const float t = (upper ? share : 100 - share) * total / 100;
    if (t <= 24) return QString("%1 timmar").arg(formatNumber(t, u"0"));  // the same words in every language
    const double days = std::round(t / 24.0);
    return QString("%1 dagar (%2 timmar)").arg(formatNumber(days, u"0"), formatNumber(t, u"0"));
}

float hoursBeyond(const HeavinessClassHours& hours, int part, float temperature, bool above) {
    // The clamp keeps the conversion to int within range; a limit beyond the classes still counts
    // either the whole part or nothing.
    const int k = roundToInt(std::clamp(2.0 * temperature, -1000.0, 1000.0));
    float sum = 0;
    for (int c : tempClasses)
        if (above ? c >= k : c <= k) sum += partHours(hours, part, c);
    return sum;
}

std::optional<DegreeHours> degreeHoursBetween(const HeavinessClassHours& hours, float setPoint, float lower,
                                              float upper, int kind) {
    const double lo = std::clamp(2.0 * lower, -100.0, 100.0);
    const double hi = std::clamp(2.0 * upper, -100.0, 100.0);
    double nd = 0, nn = 0, dd = 0, dn = 0;
    for (double i = lo; i <= hi; i += 1) {
        const int c = roundToInt(i);
        const double t = i / 2;
        const double h1 = hours(DayPart::Day, 1, c);
        const double h2 = hours(DayPart::Night, 1, c);
        nd += h1;
        nn += h2;
        double difference = 0;
        // Kind 0 counts degrees below the set point, kind 1 those above it, and kind 2 the signed
        // difference, in which the two offset each other.
        if (kind == 0 && t < setPoint) difference = setPoint - t;
        if (kind == 1 && t > setPoint) difference = t - setPoint;
        if (kind == 2) difference = t - setPoint;
        dd += difference * h1;
        dn += difference * h2;
    }
    if (nd == 0 || nn == 0) return std::nullopt;
    // The mean difference is scaled to 10 day hours and 14 night hours over 365 days: a mean of 5
    // K by day gives 5 * 3650 = 18250.
    return DegreeHours{static_cast<float>(dd * 3650 / nd), static_cast<float>(dn * 5110 / nn)};
}
