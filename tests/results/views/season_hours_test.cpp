/*
 * Checks that the hours of an outdoor class, day and night together, are shared among the parts of
 * the year by month, and come out multiplied by 100.
 */
#include "results/season_hours.h"

#include <gmock/gmock.h>

TEST(SeasonHours, HoursOfAMonthGoToTheYearPartsThatTheMonthIsDividedInto) {
    ClassStatistics statistics;
    statistics.Kv_ClassHours(DayPart::Day, 30) = 200;
    statistics.Kv_ClassHours(DayPart::Night, 30) = 100;
    statistics.Kv_ClassMonthHours(7, 30) = 1;  // all of them in July
    statistics.Kv_ClassHours(DayPart::Day, -10) = 40;
    statistics.Kv_ClassMonthHours(1, -10) = 0.5F;
    statistics.Kv_ClassMonthHours(9, -10) = 0.5F;

    SommarDeffClass season;
    season.setDay(YearPart::Summer, 9, 15);  // half of September
    const SeasonHours hours = CreateFrequence(season, statistics);
    EXPECT_FLOAT_EQ(hours(YearPart::Summer, 30), 300 * 100);
    EXPECT_FLOAT_EQ(hours(YearPart::Winter, 30), 0);
    EXPECT_FLOAT_EQ(hours(YearPart::SpringAutumn, 30), 0);
    // Half of the 40 hours fall in January, all winter. September's 20 are split at day 15 of 30,
    // giving 10 each to summer and spring/autumn.
    EXPECT_FLOAT_EQ(hours(YearPart::Winter, -10), 20 * 100);
    EXPECT_FLOAT_EQ(hours(YearPart::Summer, -10), 10 * 100);
    EXPECT_FLOAT_EQ(hours(YearPart::SpringAutumn, -10), 10 * 100);
}
