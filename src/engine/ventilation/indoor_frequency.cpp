/*
 * Builds a histogram of indoor temperatures from the hours of the outdoor classes, then matches it
 * by rank against the outdoor distribution. The class temperatures and their extremes must already
 * be in the system tables, which also receive both results. The histogram has to be complete for a
 * day part before its ranking starts.
 */
#include "engine/ventilation/indoor_frequency.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "results/class_statistics.h"
#include "results/prepared_tables.h"
#include "results/system_tables.h"

namespace {

/// Spreads the hours of one class. Where the room swings, it is taken to move evenly between its extremes
/// for some hours, and to spend the rest at the extreme that gives the right mean.
void countHours(SystemTables& system, DayPart part, int c, float classHours) {
    const auto add = [&](double temp, double hours) {
        system.Lv_IndoorTempFreq(part, IndoorTempToClass(temp)) += hours;
    };
    const double mean = system.Lv_ClassIndoorTemp(part, c);
    const double lowest = system.lowestIndoorTemp(c);
    const double swing = system.highestIndoorTemp(c) - lowest;
    // The negated comparison also catches a swing that is not a number. Swings under 1 K are
    // counted whole at the mean.
    if (!(std::abs(swing) >= 1) || !std::isfinite(swing) || !std::isfinite(mean))
        return add(mean, classHours);

    const int hours = hoursPerDay(part);
    const double position = std::clamp((mean - lowest) / swing, 0.0, 1.0);
    const bool restsHigh = position > 0.5;
    // An even movement averages half the swing, so the moving share is twice the distance of the
    // mean from the nearer extreme. With 12 hours, extremes of 20 and 24 °C and a mean of 21 °C,
    // the position is 0.25: 6 hours move and 6 rest at 20 °C.
    const int moving = static_cast<int>(2 * hours * (restsHigh ? 1 - position : position));
    // Each hour of the day part carries an equal share, so moving and resting hours add up to the
    // class hours again.
    const double weight = static_cast<double>(classHours) / hours;
    for (int hour = 1; hour <= moving; ++hour) add(lowest + swing * hour / moving, weight);
    add(restsHigh ? lowest + swing : lowest, weight * (hours - moving));
}

std::optional<int> warmestIndoorClass(const SystemTables& system, DayPart part) {
    // The top class, which collects everything above 49.7 °C, is not searched.
    for (int indoor = TempClasses::last - 1; indoor >= TempClasses::first; --indoor)
        if (system.Lv_IndoorTempFreq(part, indoor) > 0) return indoor;
    return {};
}

/// Walks both distributions upwards and keeps their cumulative shares level.
void rankTemperatures(SystemTables& system, const ClassStatistics& statistics,
                      const ClassSetPoints& setPoints, DayPart part, int start, int warmest) {
    float allHours = 0;
    for (int c : statistics.classes()) allHours += statistics.Kv_ClassHours(part, c);

    int indoor = start;
    float hours = system.Lv_IndoorTempFreq(part, indoor);
    const auto catchUpWith = [&](int outdoor) {
        while (hours / allHours * 100 < statistics.Kv_FikPartOfYear(part, outdoor)) {
            // Failing here leaves the index one above the warmest class in use, and the closing
            // loop of the ranking relies on that.
            if (++indoor > warmest) return false;
            hours += system.Lv_IndoorTempFreq(part, indoor);
        }
        return true;
    };

    int outdoor = TempClasses::first;
    do {
        const float heated =
            part == DayPart::Day ? start : 2 * setPoints.Lv_InDoorTemp_Min(DayPart::Day, outdoor);
        system.Lv_SortedIndoorTemp(part, outdoor) =
            indoor > heated ? classTemperature(indoor) : setPoints.Lv_InDoorTemp_Min(part, outdoor);
    } while (++outdoor <= TempClasses::last && catchUpWith(outdoor));

    // Outdoor classes left over get the lower edge of the class above the warmest, which is the
    // warmest one's upper edge. The last outdoor class keeps the value set before the ranking.
    for (; outdoor < TempClasses::last; ++outdoor)
        system.Lv_SortedIndoorTemp(part, outdoor) = classTemperature(indoor) - 0.25f;
}

}  // namespace

int IndoorTempToClass(double temp) {
    if (temp > 49.7f) return TempClasses::last;
    // Written as a negation so that a value that is not a number lands in the first class instead
    // of reaching the integer conversion.
    if (!(temp >= -49.7f)) return TempClasses::first;
    // The floor, found from the whole part towards zero: within these limits it is exact and cheaper.
    const double twice = 2 * temp + 0.49;
    // 20.3 °C gives 41.09 and class 41. For −0.4 °C the value is −0.31, which truncates to 0 and
    // is corrected to −1.
    const int whole = static_cast<int>(twice);
    return twice < whole ? whole - 1 : whole;
}

void Dr_IndoorTempFreq(SystemTables& system, const ClassStatistics& statistics,
                       const ClassSetPoints& setPoints, float heatingSetPoint) {
    // Counting only adds, so hours from an earlier run must be cleared first.
    system.Lv_IndoorTempFreq = {};
    for (int c : statistics.classes())
        for (DayPart part : dayParts) countHours(system, part, c, statistics.Kv_ClassHours(part, c));

    const PerDayPart<std::optional<int>> warmest{warmestIndoorClass(system, DayPart::Day),
                                                 warmestIndoorClass(system, DayPart::Night)};
    // Without a warmest class in both day parts, the sorted temperatures stay as they were.
    if (!warmest(DayPart::Day) || !warmest(DayPart::Night)) return;

    for (DayPart part : dayParts) {
        system.Lv_SortedIndoorTemp(part, TempClasses::last) =
            setPoints.Lv_InDoorTemp_Max(part, TempClasses::last);
        rankTemperatures(system, statistics, setPoints, part, IndoorTempToClass(heatingSetPoint),
                         *warmest(part));
    }
}
