/*
 * Checks the figures behind a profitability result: the present value factor, the rate at which
 * the savings of several steps repay their investments, and the texts that show progress and time
 * left. Further down it checks how a supply unit's energy and power are turned into kilowatt hours
 * and kilowatts, and how a fixed price is used. Rates come out in percent while the factor takes a
 * fraction, so a rate must be divided by 100 before it is fed back.
 */
#include <gmock/gmock.h>

#include "core/texts.h"
#include "measures/analysis_progress.h"
#include "measures/analysis_state.h"
#include "measures/measures_analysis.h"
#include "measures/rates.h"
#include "support/common/scoped_language.h"

namespace {

// Each triple is investment, yearly saving and lifetime, in that order. The table starts with the
// first step and has no unused entry at the front.
std::vector<SlotResults> stepsOf(std::initializer_list<std::array<float, 3>> steps) {
    std::vector<SlotResults> table;
    for (const auto& [investment, saving, lifetime] : steps) {
        SlotResults& slot = table.emplace_back();
        slot.kostnad = investment;
        slot.Besparing(0) = saving;
        slot.Brukstid = lifetime;
    }
    return table;
}

TEST(Rates, PresentValueFactor) {
    EXPECT_NEAR(CalculateFactor_TV(0.05F, 10), (1 - std::pow(1.05, -10)) / 0.05, 1e-4);
    // A rate of 0 would divide by zero, so a marker comes back and not the 10 that the formula
    // tends towards.
    EXPECT_EQ(CalculateFactor_TV(0, 10), 9999);
    // Below -1 the base 1 + rate is negative, and the power is replaced by an exponential of the
    // lifetime: (1 - e^-10) / -2, about -0.5.
    EXPECT_NEAR(CalculateFactor_TV(-2, 10), (1 - std::exp(-10)) / -2, 1e-5);
}

TEST(Rates, RateOfTheStepsTogether) {
    // 1000 paid back by 150 a year over 10 years: (1 - 1.0814^-10) / 0.0814 = 6.667 = 1000 / 150.
    EXPECT_NEAR(CalculateRent_Acc_TV(stepsOf({{1000, 150, 10}})), 8.14, 0.01);
    // The factor to meet is 1000 / 200 = 5, which a rate of about 15.1 % gives over 10 years.
    EXPECT_NEAR(CalculateRent_Acc_TV(stepsOf({{1000, 200, 10}})), 15.1, 0.05);
    // 50 a year never pays 1000 back in 10 years: the factor of the rate found is still 20.
    const float negative = CalculateRent_Acc_TV(stepsOf({{1000, 50, 10}}));
    EXPECT_LT(negative, 0);
    EXPECT_NEAR(CalculateFactor_TV(negative / 100, 10), 20, 0.02);
    // Two steps of the same rate give that rate.
    EXPECT_NEAR(CalculateRent_Acc_TV(stepsOf({{1000, 150, 10}, {2000, 300, 10}})), 8.14, 0.01);
    // 10 paid back by 10 a year over 10 years: (1 - 1.999^-10) / 0.999 = 1, however the figures multiply.
    EXPECT_NEAR(CalculateRent_Acc_TV(stepsOf({{10, 10, 10}})), 99.9, 0.1);
    // Without an investment there is nothing to repay, which gives the high marker. A saving of
    // zero or less gives the low one, so neither case enters the search.
    EXPECT_EQ(CalculateRent_Acc_TV(stepsOf({{0, 150, 10}})), 99999);
    EXPECT_EQ(CalculateRent_Acc_TV(stepsOf({{1000, 0, 10}})), -9999);
    EXPECT_EQ(CalculateRent_Acc_TV(stepsOf({{1000, -10, 10}})), -9999);
    // 614.58 paid back by 100 a year over 10 years: at 10 % the factor 6.1446 is within 0.05 % of 6.1458, yet
    // the halving still moves first, to 5 %, and comes back to 9.990 % in ten moves.
    EXPECT_NEAR(CalculateRent_Acc_TV(stepsOf({{614.58F, 100, 10}})), 9.990, 0.001);
}

TEST(ProgressText, Durations) {
    // The unit follows the number without a blank, in every language.
    const InEnglish english;
    EXPECT_EQ(TidVisning(59), "59sek ");
    EXPECT_EQ(TidVisning(65), "1min 5sek ");
    EXPECT_EQ(TidVisning(3600), "1tim 0min ");
    // 7385 s is 2 h, 3 min and 5 s. Once there are hours the seconds are dropped, while zero
    // minutes are still written out.
    EXPECT_EQ(TidVisning(7385), "2tim 3min ");
}

TEST(ProgressText, EstimateAndCounts) {
    AnalysisState state;
    state.SimuleringsAntal = {16, 16, 1};
    state.ActualSimulations = 8;
    const QString text = InfoOfAnalyticText(state, false, 0.5F, 0, 100);
    EXPECT_EQ(state.TotalTid, 50);  // a quarter of the projected 200 s
    // Half of the work is done, so half of the estimated 50 s remains.
    EXPECT_EQ(state.KvarTid, 25);
    // Analysis done = 50 %; 8 of 16 annual simulations done
    EXPECT_THAT(text.toStdString(), testing::StartsWith(Strings(32130).arg("50%").toStdString()));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("8 årssimuleringar klara av totalt 16st. "));
    // With so little done the projection would be 200 / 0.0005 = 400000 s, so the earlier estimate
    // is kept.
    InfoOfAnalyticText(state, false, 0.0005F, 0, 200);
    EXPECT_EQ(state.TotalTid, 50);
    // A done share above 1 must give no time left and not a negative one.
    InfoOfAnalyticText(state, true, 2, 0, 200);
    EXPECT_EQ(state.KvarTid, 0);
    EXPECT_THAT(InfoOfAnalyticText(state, true, 2, 0, 200).toStdString(),
                testing::EndsWith("(16st. byggnadssimuleringar och 1st. zoner)"));
}

}  // namespace

#include "measures/packages/interest.h"
#include "measures/prices.h"
#include "project/project.h"
#include "results/run.h"
#include "results/supply_results.h"
#include "support/common/recorded_messages.h"

namespace {

TEST(SupplyUnitEnergy, InKilowattHours) {
    PrimärEnergiUnits unit;
    UnitResults result;
    result.Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought) = 2.5F;
    result.MaxPower_Tot(DayPart::WholeDay, HeatConsumer::All) = 0.5F;
    unit.sort = "MWh";
    unit.Energy = 1000;
    // The unit's own energy content converts the amount: 2.5 MWh × 1000 = 2500 kWh. Further down,
    // 100 m³ × 10 gives 1000 kWh.
    EXPECT_EQ(GetEne(unit, result), 2500);
    EXPECT_EQ(GetEff(unit, result), 500);
    unit.sort = "m³";
    unit.Energy = 10;
    result.Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought) = 100;
    EXPECT_EQ(GetEne(unit, result), 1000);
    // A fuel number of -1 takes away the power but leaves the energy as it was.
    unit.FuelNr = -1;
    EXPECT_EQ(GetEff(unit, result), 0);
    EXPECT_EQ(GetEne(unit, result), 1000);
}

TEST(SupplyUnitEnergy, TheNeedOfAllUnitsIsSummedInKilowattHoursAsItStands) {
    PrimärEnergiUnits pellets, oil;
    pellets.sort = "ton", pellets.Energy = 4800;
    oil.sort = "m³", oil.Energy = 10000;
    std::vector<UnitResults> results(2);
    results[0].Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Need) = 30000;
    results[1].Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Need) = 5000;
    results[0].Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought) = 7;
    results[1].Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought) = 0.5F;
    EXPECT_EQ(GetEne_All({pellets, oil}, results, EnergyStep::Need), 35000);
    // Bought amounts are in each unit's own measure and are converted one by one, 7 × 4800 + 0.5 ×
    // 10000 = 38600, whereas the need above is added without conversion.
    EXPECT_EQ(GetEne_All({pellets, oil}, results, EnergyStep::Bought), 7 * 4800 + 5000);
    // The list of units decides what is summed, so results without a unit count for nothing.
    EXPECT_EQ(GetEne_All({}, results, EnergyStep::Need), 0) << "no unit";
}

TEST(AnalysisPrices, AnExistingPriceIsToldEachTimeAndTheFixedOneCounts) {
    TotalAnalysClass package;
    package.PrisElVal = 1;
    package.PrisEl = 2;
    const AnalysisTariffs tariffs;
    RecordedMessages messages;
    // Holds a pointer to the messages, so those are declared first and outlive it.
    const AnalysisPrices prices{package, tariffs, &messages};
    const Project building;
    const ::Run after;
    // The amount times the fixed price, 100 × 2 = 200. The energy name is matched whatever its
    // case, as the next line shows.
    EXPECT_EQ(prices.GetPrice("el", 0, 100, 0, {}, building, after), 200);
    EXPECT_EQ(prices.GetPrice("El", 0, 50, 0, {}, building, after), 100);
    EXPECT_EQ(messages.told, QStringList({"Cant use existing price!", "Cant use existing price!"}));
}

}  // namespace
