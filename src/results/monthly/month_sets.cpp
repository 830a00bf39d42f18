/*
 * Builds a run's month sets by day type as copies, so that a table can change them without
 * touching the run. weightedMonthSet gives one set; monthWindowSets calls it for each day type and
 * month and sums the twelve months into month 0. The screen style then rebuilds the week's year
 * from the two day types.
 */
#include "results/monthly/month_sets.h"

#include "results/run.h"

namespace {

constexpr float leastYearValue = 1e-10f;

}  // namespace

ResultatClass weightedMonthSet(const Run& run, int dayType, int month) {
    const ResultatClass& week = month == 0 ? run.RunResult : run.MonthResults(month);
    if (dayType == 0) return week;
    const DayType type = dayType == 1 ? DayType::Workday : DayType::Weekend;
    ResultatClass weighted;
    if (type == DayType::Weekend && !run.Pl_DayTypeSplit) return weighted;
    const DayTypeTables& tables = run.day(type);
    const ResultatClass& own = month == 0 ? tables.RunResult : tables.MonthResults(month);
    weighted.AddTime(own, run.dayTypeShare(type));
    weighted.addBreakdown(own, run.dayTypeShare(type));
    return weighted;
}

MonthWindowSets monthWindowSets(const Run& run, MonthSetsStyle style) {
    MonthWindowSets sets;
    for (int dayType : MonthTableDayTypes{}) {
        ResultatClass& year = sets(dayType, 0);
        year.Zero();
        for (int month : months) {
            const ResultatClass set = weightedMonthSet(run, dayType, month);
            // The month's drain loss comes along; no row of the monthly tables shows it.
            sets(dayType, month) = set;
            if (style == MonthSetsStyle::Screen) sets(dayType, month).SumDay();
            year.AddOne(set);
        }
        year.SetMin(leastYearValue);
    }
    // This runs after the loop because it needs the finished years of both day types; it replaces
    // the week's year summed there.
    if (style == MonthSetsStyle::Screen) {
        ResultatClass& week = sets(0, 0);
        week.Zero();
        week.AddOne(sets(1, 0));
        week.AddOne(sets(2, 0));
        week.SetMin(leastYearValue);
    }
    return sets;
}
