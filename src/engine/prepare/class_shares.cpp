#include "engine/prepare/class_shares.h"

#include <vector>

#include "climate/climate.h"
#include "core/calendar.h"
#include "core/texts.h"
#include "results/class_statistics.h"

namespace {

using enum DayPart;
template <class T>
using PerPart = ClassStatistics::PerPart<T>;

/// The tables of one of the two distributions.
struct Distribution {
    WholeDayClassTable& hours;
    PerPart<int>& lowClass;
    PerPart<int>& highClass;
    PerDayPart<float>& partHours;
    PerDayPart<float>& hourFactor;
    WholeDayClassTable& percent;
    WholeDayClassTable& cumulative;
    PerPart<float>& temp20;
    PerPart<float>& temp80;
};

void findRange(const Distribution& d, DayPart part) {
    ClassRange range{TempClasses::first, TempClasses::last};
    while (range.low <= range.high && d.hours(part, range.low) == 0) ++range.low;
    if (range.low > range.high) throw Error(Strings(12502));  // No hours
    while (d.hours(part, range.high) == 0) --range.high;
    d.lowClass(part) = range.low;
    d.highClass(part) = range.high;
}

/// The first class in which `cumulative(c)` is above `percent`, or else the warmest class.
template <class Cumulative>
int firstClassAbove(float percent, Cumulative cumulative) {
    for (int c : tempClasses)
        if (cumulative(c) > percent) return c;
    return TempClasses::last;
}

/// The temperature, inside its class, at which the share of the hours passes `percent`.
float temperatureAtShare(const WholeDayClassTable& cumulative, DayPart part, float percent) {
    const int c = firstClassAbove(percent, [&](int k) { return cumulative(part, k); });
    const float above = cumulative(part, c), below = c > TempClasses::first ? cumulative(part, c - 1) : 0;
    return classTemperature(c) - (above > below ? (above - percent) / (2 * (above - below)) : 0);
}

void findShares(const Distribution& d) {
    for (int c : tempClasses) d.hours(WholeDay, c) = d.hours(Day, c) + d.hours(Night, c);
    for (DayPart part : dayPartsAndWhole) findRange(d, part);
    for (DayPart part : dayParts) {
        double sum = 0;
        for (int c : tempClasses) sum += d.hours(part, c);
        d.partHours(part) = static_cast<float>(sum);
        d.hourFactor(part) = static_cast<float>(hoursPerYear(part) / sum);
    }
    for (DayPart part : dayPartsAndWhole) {
        const double total = part == WholeDay ? hoursPerYear(part) : d.partHours(part);
        double sum = 0;
        for (int c : tempClasses) {
            const double percent = d.hours(part, c) / total * 100;
            sum += percent;
            d.percent(part, c) = static_cast<float>(percent);
            // Beyond the hours the share is 0 or 100 % wherever 10 °C lies, so that it never turns back.
            d.cumulative(part, c) = c > d.highClass(WholeDay) ? 100 : static_cast<float>(sum);
        }
        d.temp20(part) = temperatureAtShare(d.cumulative, part, 20);
        d.temp80(part) = temperatureAtShare(d.cumulative, part, 80);
    }
}

void findSeasonClasses(ClassStatistics& s) {
    for (DayPart part : dayPartsAndWhole) {
        const auto share = [&](int c) {
            return part == WholeDay ? (s.Kv_FikPartOfYear(Day, c) + s.Kv_FikPartOfYear(Night, c)) / 2
                                    : s.Kv_FikPartOfYear(part, c);
        };
        s.Kl_Class20(part) = firstClassAbove(20, share);
        s.Kl_Class80(part) = firstClassAbove(80, share);
    }
}

/// Pairs the building's coldest hours with the coldest real hours, and so on upwards. A class's temperature
/// is the mean of the real hours that fall to it.
void findClassTemperatures(ClassStatistics& s, DayPart part) {
    int light = s.Kl_LightLowClass(part);
    double left = s.Kv_LightClassPercent(part, light);
    float temperature = s.Kv_LightLowTemp(part);
    for (int c : tempClasses) {
        const double share = s.Kv_ClassPercent(part, c);
        if (share > 0) {
            double wanted = share, sum = 0;
            while (wanted > left && light < s.Kl_LightHighClass(part)) {
                sum += left * classTemperature(light);
                wanted -= left;
                left = s.Kv_LightClassPercent(part, ++light);
            }
            left -= wanted;
            temperature = static_cast<float>((sum + wanted * classTemperature(light)) / share);
        }
        // Beyond the building's classes: the site's coldest below them, its warmest above them, wherever 10
        // °C lies; split there, a site wholly colder or warmer than 10 °C would turn the table back on
        // itself.
        s.Kv_ClassTemp(part, c) = c > s.classes().high ? s.Kv_LightHighTemp(part) : temperature;
    }
    // Cooling is sized on the warmest class, so it gets the year's highest temperature.
    s.Kv_ClassTemp(part, s.classes().high) = classTemperature(s.wideClasses().high);
}

/// Each class is spread over the months as the real hours of its temperature are, scaled so that every month
/// gets its calendar length. Only the months are kept: the year's hours of a class are its class hours, and
/// the sums over the classes are formed where they are needed.
void findMonthShares(ClassStatistics& s, const MonthClassHours& counts) {
    const ClassRange wide = s.wideClasses();
    std::vector<PerMonth<double>> byClass(static_cast<std::size_t>(std::max(wide.high - wide.low + 1, 0)));
    const auto shares = [&](int month, int c) -> double& {
        return byClass[static_cast<std::size_t>(c - wide.low)](month);
    };
    for (int c : wide)
        for (int month : months)
            shares(month, c) = counts(0, c) > 0 ? static_cast<double>(counts(month, c)) / counts(0, c) : 0;
    double yearHours = 0;
    for (int c : s.classes())
        if (counts(0, c) > 0) yearHours += s.Kv_ClassHours(WholeDay, c);
    for (int month : months) {
        double monthHours = 0;
        for (int c : s.classes()) monthHours += s.Kv_ClassHours(WholeDay, c) * shares(month, c);
        const double scale = monthHours > 0 ? yearHours * DaysInMonth(month) / daysPerYear / monthHours : 1;
        for (int c : wide) s.Kv_ClassMonthHours(month, c) = static_cast<float>(shares(month, c) * scale);
    }
}

}  // namespace

void deriveClassShares(ClassStatistics& s, const ClimateClass& climate) {
    findShares({s.Kv_ClassHours, s.Kl_LowClass, s.Kl_HighClass, s.Kv_PartHours, s.Kv_PartHourFactor,
                s.Kv_ClassPercent, s.Kv_FikPartOfYear, s.Kv_Fik20Temp, s.Kv_Fik80Temp});
    findShares({s.Kl_SeriesCount, s.Kl_LightLowClass, s.Kl_LightHighClass, s.Kv_LightPartHours,
                s.Kv_LightPartHourFactor, s.Kv_LightClassPercent, s.Kv_LightFikPartOfYear,
                s.Kv_LightFik20Temp, s.Kv_LightFik80Temp});
    findSeasonClasses(s);
    for (DayPart part : dayParts) findClassTemperatures(s, part);
    if (climate.Kl_StaFileRead) findMonthShares(s, climate.Kl_MonthClassHours);
}
