/*
 * Spreads the yearly day and night hours of each temperature class over the year parts, month by
 * month.
 */
#include "results/season_hours.h"

SeasonHours CreateFrequence(const SommarDeffClass& season, const ClassStatistics& statistics) {
    SeasonHours hours;
    for (int month : months)
        for (int c : tempClasses) {
            const float share = statistics.Kv_ClassMonthHours(month, c);
            const float day = statistics.Kv_ClassHours(DayPart::Day, c);
            const float night = statistics.Kv_ClassHours(DayPart::Night, c);
            for (YearPart part : yearParts) {
                // A share of 25, 40 day hours and a part of 0.5 add 500, which stands for 5 hours.
                hours(part, c) += share * day * season.Part(part, month);
                hours(part, c) += share * night * season.Part(part, month);
            }
        }
    return hours;
}
