/*
 * Makes a climate without a file, from a list of temperatures that each get an equal part of the
 * hours. The same division fills the yearly classes by part of the day and the monthly ones.
 */
#include <algorithm>

#include "core/calendar.h"
#include "core/rounding.h"
#include "support/climates/climates.h"

namespace {

/// Adds `hours` to the classes of `temperatures` in equal parts, through `add(class, hours)`.
template <class Add>
void share(int hours, const std::vector<float>& temperatures, Add add) {
    const int count = static_cast<int>(temperatures.size());
    // The first `hours % count` temperatures take one hour more, so the parts add up exactly: 10
    // hours over three give 4, 3 and 3. Classes are half degrees, so 20.5 goes to class 41.
    for (int i = 0; i < count; ++i)
        add(roundToInt(2 * temperatures[i]), hours / count + (i < hours % count ? 1 : 0));
}

}  // namespace

// `temperatures` must not be empty, as `minmax` needs an element.
ClimateClass climateAt(const std::vector<float>& temperatures) {
    ClimateClass climate;
    climate.Name = climate.SiteName = "Synthetic";
    climate.Latitude = 57.7f;
    climate.Longitude = -12;
    for (float t : temperatures) climate.AverageTemperature += t / static_cast<float>(temperatures.size());

    // The run divides by the limits, so they keep clear of 0 °C.
    const auto [lowest, highest] = std::ranges::minmax(temperatures);
    // A single temperature of 5 gives the limits 5 and -0.5.
    climate.Kv_HeavyTempLimits.fill({std::max(highest, 0.5f), std::min(lowest, -0.5f)});
    for (DayPart part : dayParts)
        for (int series : heavinessSeries)
            share(hoursPerYear(part), temperatures,
                  [&](int c, int hours) { climate.Kl_ClassHoursHeavy(part, series, c) += hours; });

    climate.Kl_StaFileRead = true;
    for (int month : months)
        share(24 * DaysInMonth(month), temperatures, [&](int c, int hours) {
            climate.Kl_MonthClassHours(month, c) += hours;
            // Row 0 sums the months.
            climate.Kl_MonthClassHours(0, c) += hours;
        });
    return climate;
}
