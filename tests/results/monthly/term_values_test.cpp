/*
 * Compares how the two styles of month sets read the same run, then tries codes that are no rows
 * and the factors of the sums. EVal1 gives one month and EValTotal_xx the year; EValTotal_VV adds
 * up the months once wholeYear is off.
 */
#include "results/monthly/term_values.h"

#include <gmock/gmock.h>

#include "monthly_fixture.h"

namespace {

using enum DayPart;

/// Radiator heat of 300 Wh/m² in the run's year, while its months hold 10 each: the month sets make 120.
Run radiatorRun() {
    auto run = handMadeRun(5);
    run.RunResult[Term::HeatRad].Ene(Day) = 300;
    for (int month : months) {
        run.MonthResults(month)[Term::HeatRad].Ene(Day) = 10;
        run.day(DayType::Workday).MonthResults(month)[Term::HeatRad].Ene(Day) = 10;
    }
    setProduced(run, 5, HeatConsumer::HotWater, 1200);
    return run;
}

}  // namespace

TEST(MonthTermValues, TheWindowAndThePrintoutScaleTheirMonthsDifferently) {
    const auto run = radiatorRun();
    const MonthTermValues screen(run, MonthSetsStyle::Screen, DayType::Workday);
    const MonthTermValues print(run, MonthSetsStyle::Print, DayType::Workday);
    EXPECT_FLOAT_EQ(screen.EVal1(MonthRow::HeatRad, 3, Day), 10);
    // The printout scales to the year: 10 × 300 / 120 = 25. The window shows the 10 as held, so
    // its months need not add up to its 300.
    EXPECT_FLOAT_EQ(print.EVal1(MonthRow::HeatRad, 3, Day), 10.0f * 300 / 120);
    EXPECT_FLOAT_EQ(screen.EValTotal_xx(MonthRow::HeatRad, Day), 300);
    // A term that is nought in every month divides by the least year value and gives nought.
    EXPECT_EQ(print.EVal1(MonthRow::HeatBatt, 3, Day), 0);
    EXPECT_EQ(screen.GetObject(MonthRow::HeatRad, 3)->Ene(Day), 10);
    EXPECT_EQ(screen.GetObject(24, 3), nullptr);
}

TEST(MonthTermValues, CodesThatAreNoRowsAndTheFifthUnit) {
    const auto run = radiatorRun();
    MonthTermValues values(run, MonthSetsStyle::Screen, DayType::Workday);
    EXPECT_EQ(values.EValTotal_xx(24, Day), 0);
    EXPECT_EQ(values.EValTotal_VV(24, Day), -999);
    EXPECT_EQ(values.EVal1(24, 1, Day), -999);
    // Both 2000 and 20000 read the fifth unit: the first gives a year but no month, the second a
    // month, 1200 / 12 = 100.
    EXPECT_FLOAT_EQ(values.EValTotal_xx(2000, WholeDay), 1200);  // 1200 kWh on 1000 m², bought
    EXPECT_EQ(values.EVal1(2000, 1, WholeDay), -999);
    EXPECT_FLOAT_EQ(values.EVal1(20000, 1, WholeDay), 100);

    values.wholeYear = false;
    float months = 0;
    for (int month = 1; month <= 12; ++month) months += values.EVal1(MonthRow::HeatRad, month, Day);
    EXPECT_FLOAT_EQ(values.EValTotal_VV(MonthRow::HeatRad, Day), months);
    // A factor of 0 leaves its month out: 120 − 10 = 110. The −999 of a code that is no row is
    // summed like a figure, hence eleven times.
    values.DayFactor[2] = 0;
    EXPECT_FLOAT_EQ(values.EValTotal_VV(MonthRow::HeatRad, Day), 110);
    EXPECT_FLOAT_EQ(values.EValTotal_VV(24, Day), -999 * 11);
}
