/*
 * Checks how month values are formed from a run: months are scaled to add up to the year, total
 * heat is summed from its parts, and heat production is turned into figures per square metre.
 * start reads the run and comes before EVal1 and EValTotal; in EVal1 column 0 is the year and 1 to
 * 12 are the months. EVal_Spec takes the run itself and needs no start.
 */
#include "results/monthly/month_values.h"

#include <gmock/gmock.h>

#include <numeric>

#include "monthly_fixture.h"

namespace {

using enum DayPart;

/// A run whose term has `year` in the year set and `months` in the month sets (Wh/m², whole day).
Run runWith(Term term, float year, const std::array<float, 12>& months) {
    auto run = handMadeRun();
    run.RunResult[term].Ene(WholeDay) = year;
    for (int month = 1; month <= 12; ++month) run.MonthResults(month)[term].Ene(WholeDay) = months[month - 1];
    return run;
}

std::array<float, 12> shownMonths(const MonthValueToShow_Class& values, int row) {
    std::array<float, 12> shown;
    for (int month = 1; month <= 12; ++month) shown[month - 1] = values.EVal1(row, month, WholeDay);
    return shown;
}

}  // namespace

TEST(MonthValues, MonthsAreScaledToAddUpToTheYear) {
    struct Case {
        const char* what;
        float year;
        std::array<float, 12> months;
        std::array<float, 12> shown;
    };
    // Each month is multiplied by the year over the sum of the months: 2400 / 12 = 200 turns 2
    // into 400, and −120 / −12 = 10 turns −6 into −60. A sum of 0, from empty months or from 5 −
    // 5, cannot be divided by, so 1200 / 12 = 100 is added to each month.
    const Case cases[]{
        {"empty months get a twelfth each",
         1200,
         {},
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        {"a distribution keeps its shape",
         2400,
         {2, 2, 1, 1, 0, 0, 0, 0, 1, 1, 2, 2},
         {400, 400, 200, 200, 0, 0, 0, 0, 200, 200, 400, 400}},
        {"months that cancel out keep their own values, and a twelfth is added",
         1200,
         {5, -5},
         {105, 95, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        {"a negative sum scales too",
         -120,
         {-1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, -6},
         {-10, -10, -10, -10, -10, -10, 0, 0, 0, 0, 0, -60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonthValueToShow_Class values;
        values.start(runWith(Term::HeatRad, c.year, c.months));
        EXPECT_THAT(shownMonths(values, MonthRow::HeatRad),
                    testing::Pointwise(testing::FloatNear(1e-3f), c.shown));
        EXPECT_FLOAT_EQ(values.EVal1(MonthRow::HeatRad, 0, WholeDay), c.year);
    }
}

TEST(MonthValues, TotalHeatShowsItsPartsWhileTheRunsOwnYearStays) {
    auto run = handMadeRun();
    for (int month : months) {
        run.MonthResults(month)[Term::HeatRad].Ene(Day) = 10;
        run.MonthResults(month)[Term::HotWater].Ene(Day) = 2;
    }
    // The parts make 240 + 36 + 24 = 300, which column 0 shows, while EValTotal keeps the run's
    // own 299. A month shows 240 / 12 = 20, 36 / 12 = 3 and 24 / 12 = 2.
    run.RunResult[Term::HeatRad].Ene(Day) = 240;
    run.RunResult[Term::HeatBatt].Ene(Day) = 36;  // a year without months: a twelfth each
    run.RunResult[Term::HotWater].Ene(Day) = 24;
    run.RunResult[Term::TotalHeat].Ene(Day) = 299;
    MonthValueToShow_Class values;
    values.start(run);
    EXPECT_FLOAT_EQ(values.EVal1(MonthRow::TotalHeat, 0, Day), 300);
    EXPECT_FLOAT_EQ(values.EValTotal(MonthRow::TotalHeat, Day), 299);
    for (int month : months) EXPECT_FLOAT_EQ(values.EVal1(MonthRow::TotalHeat, month, Day), 20 + 3 + 2);
    // No whole-day figures were given, and nothing mixes the day parts.
    EXPECT_EQ(values.EVal1(MonthRow::TotalHeat, 1, WholeDay), 0);
    for (int column : {13, 14, 15}) EXPECT_EQ(values.EVal1(MonthRow::HeatRad, column, Day), 0);
    for (int row = 24; row <= 35; ++row) EXPECT_EQ(values.EValTotal(row, Day) + values.EVal1(row, 1, Day), 0);
}

TEST(MonthValues, HeatProductionIsPerSquareMetreAndTheSecondUnitAtItsNeed) {
    auto run = handMadeRun(3);
    setProduced(run, 1, HeatConsumer::Radiators, 12'000);
    setProduced(run, 2, HeatConsumer::HotWater, 6000);
    setProduced(run, 3, HeatConsumer::Radiators, 1200);
    // The need now differs from the 6000 made, so the 9000 in row 22 shows which step is read.
    run.supply.units[1].Energy(WholeDay, HeatConsumer::HotWater, EnergyStep::Need) = 9000;
    MonthValueToShow_Class values;
    values.TypeVal = 2;
    values.start(run);  // sets the step back to need
    EXPECT_EQ(values.TypeVal, 1);
    EXPECT_FLOAT_EQ(values.EValTotal(16, WholeDay), 12'000);  // 12 000 kWh on 1000 m²: 12 000 Wh/m²
    EXPECT_FLOAT_EQ(values.EValTotal(19, WholeDay), 12'000);
    EXPECT_FLOAT_EQ(values.EValTotal(22, WholeDay), 9000);
    EXPECT_FLOAT_EQ(values.EVal1(16, 1, WholeDay), 1000);

    // Unit 0 is the sum of the units: 12 000 + 6000 + 1200 = 19 200 for the year, and (12 000 +
    // 1200) / 12 = 1100 of radiator heat in a month.
    EXPECT_FLOAT_EQ(EVal_Spec(run, 0, HeatConsumer::All, 2, 0, WholeDay, 1), 19'200);
    EXPECT_FLOAT_EQ(EVal_Spec(run, 0, HeatConsumer::Radiators, 2, 3, WholeDay, 3), 1100);
    for (int code : {0, 4}) EXPECT_EQ(EVal_Spec(run, 1, HeatConsumer::All, 2, 0, WholeDay, code), 0);
    EXPECT_FLOAT_EQ(EVal_Spec(run, 1, HeatConsumer::All, 0, 0, WholeDay, 1), -9999999.0f);
    // The year has its carbon dioxide, a month has none of its own.
    run.supply.units[0].Energy(WholeDay, HeatConsumer::Radiators, EnergyStep::CO2) = 6000;
    run.supply.units[0].EnergyMonth(1)(WholeDay, HeatConsumer::Radiators, EnergyStep::CO2) = 500;
    EXPECT_FLOAT_EQ(EVal_Spec(run, 1, HeatConsumer::Radiators, 5, 0, WholeDay, 1), 6000);
    EXPECT_FLOAT_EQ(EVal_Spec(run, 1, HeatConsumer::Radiators, 5, 1, WholeDay, 1), -9999999.0f);
    EXPECT_EQ(EVal_Spec(run, 4, HeatConsumer::All, 2, 0, WholeDay, 1), 0);  // no such unit
    // An unknown step counts before a missing unit: step 6 gives the large negative mark here,
    // where a known step gives 0.
    EXPECT_FLOAT_EQ(EVal_Spec(run, 4, HeatConsumer::All, 6, 0, WholeDay, 1), -9999999.0f);
    // The sum adds the mark once for each of the three units, so it cannot be found by comparing
    // with a single mark.
    EXPECT_FLOAT_EQ(EVal_Spec(run, 0, HeatConsumer::All, 0, 3, WholeDay, 1), 3 * -9999999.0f);
}

TEST(MonthValues, ABuildingWithoutAreaHasNoHeatProductionPerSquareMetre) {
    auto run = handMadeRun(1);
    setProduced(run, 1, HeatConsumer::Radiators, 12'000);
    // The run holds its project as const, but the fixture made the object itself non-const, so
    // writing through the cast is well defined. With an area of 0 the rows give 0 instead of
    // dividing by it.
    std::const_pointer_cast<Project>(run.inputs)->building.Bv_Totalyta = 0;
    MonthValueToShow_Class values;
    values.start(run);
    EXPECT_EQ(values.EValTotal(16, WholeDay), 0);
    EXPECT_EQ(values.EVal1(16, 5, WholeDay), 0);
}
