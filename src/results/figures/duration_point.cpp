/*
 * Finds a place on the duration axis by using up the hours of the temperature classes from the
 * coldest until the share is spent, then interpolates within the class where they run out.
 */
#include "results/figures/duration_point.h"

#include "core/rounding.h"
#include "results/class_statistics.h"

DurationPoint durationPoint(const ClassStatistics& statistics, DayPart part, double share) {
    const int low = statistics.Kl_LowClass(part), high = statistics.Kl_HighClass(part);
    double hoursLeft = statistics.Kv_PartHours(part) * share;
    // Example: classes -10, -9 and -8 with 100, 200 and 300 hours, 600 in all, and share 0.25. Of
    // 150 hours class -10 takes 100, and 50 of 200 puts the position at -9 - 1 + 0.25 = -9.75, or
    // -4.875 °C.
    int c = low;
    for (; c < high && statistics.Kv_ClassHours(part, c) < hoursLeft; ++c)
        hoursLeft -= statistics.Kv_ClassHours(part, c);

    // A class reaches up to its own temperature, from half a degree below.
    const double within = std::min(1.0, divideOr(hoursLeft, statistics.Kv_ClassHours(part, c)));
    const double position = c - 1 + within;
    int tempClass = std::max(low, static_cast<int>(std::floor(position)));
    if (statistics.Kv_ClassHours(part, tempClass) == 0) tempClass = c;
    // The cast comes before the last factor and cuts to whole tens.
    return {.fictiveTemp = static_cast<float>(position / 2),
            .outdoorTemp = statistics.Kv_ClassTemp(part, tempClass),
            .hours = static_cast<int>(share * hoursPerDay(part) * 36.5) * 10};
}
