/*
 * Scans each supply unit's bought power over the temperature classes and keeps the highest values
 * by day type, day part and consumer. Combined day types and whole days are then derived from
 * these, and the finished tables are added into one sum.
 */
#include "results/unit_peak_powers.h"

#include <algorithm>

UnitPeakPowers unitPeakPowers(const SupplyResults& supply, bool weekendsApart) {
    using enum PeakDayType;
    UnitPeakPowers peaks;
    for (const UnitResults& unit : supply.units) {
        UnitPeakTable table;
        for (DayType type : {DayType::Workday, DayType::Weekend}) {
            if (type == DayType::Weekend && !weekendsApart) continue;
            const auto column = type == DayType::Workday ? Workdays : Weekends;
            for (int c : tempClasses)
                for (DayPart part : dayParts) {
                    const ConsumerPowers& bought = unit.classes(type)(c).bought;
                    float& all = table(column, part, HeatConsumer::All);
                    for (HeatConsumer consumer : heatConsumers)
                        table(column, part, consumer) =
                            std::max(table(column, part, consumer), bought(part, consumer));
                    // The consumers are summed within a class before comparing. If two consumers
                    // buy 10 and 2 in one class and 4 and 5 in another, their own peaks are 10 and
                    // 5, but All is 12, not 15.
                    all = std::max(all, sumOf(bought, part));
                }
        }
        for (HeatConsumer consumer : heatConsumersAndAll) {
            // Both must be filled before the whole-day loop below, which reads its day and night.
            for (DayPart part : dayParts)
                table(Both, part, consumer) =
                    std::max(table(Workdays, part, consumer), table(Weekends, part, consumer));
            for (PeakDayType type : {Both, Workdays, Weekends})
                table(type, DayPart::WholeDay, consumer) =
                    std::max(table(type, DayPart::Day, consumer), table(type, DayPart::Night, consumer));
        }
        // Units may peak in different classes, so this sum can exceed what they buy together in
        // any one class.
        addScaled(peaks.sum, table, 1);
        peaks.units.push_back(table);
    }
    return peaks;
}
