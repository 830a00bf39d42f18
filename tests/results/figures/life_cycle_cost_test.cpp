/*
 * Checks the life cycle cost from the single present value up to the comparisons built on it.
 * Yearly energies in Wh/m² are scaled by the floor area, priced, discounted over the period and
 * set against a reference. The reference follows the building's prices, rate and period until a
 * lock makes it keep its own, and many expectations turn on that rule. Ten years at 5 % with the
 * factor 7.7217 recur throughout, so the figures of one test can be compared with those of
 * another.
 */
#include "results/economy/life_cycle_cost.h"

#include <gmock/gmock.h>

#include "results/economy/economy_comparison.h"
#include "results/economy/standard_comparison.h"
#include "results/result_set.h"

namespace {

// The cases are filled by position, and four floats in a row would swap without a word from the
// compiler: cost, yearly price change, interest, years.
struct PresentValueCase {
    float cost, change, interest, years;
    ShortPeriod shortPeriod;
    float expected;
};

// When price change and interest are equal, a is 1 and the formula would be 0 / 0; the number of
// years is then the factor itself, so 2.5 years give 2500. A period of half a year is worth
// nothing unless ShortPeriod::YearlyCost asks for one full year's cost. Flooring goes downwards
// for negative money too: -952.38 becomes -953.
TEST(LifeCycleCost, PresentValueOfYearlyCosts) {
    // The annuity factor (1 - a^-n) / (a - 1), a = 1.05 in single precision: 7.7217 for 10 years, 4.3295 for
    // 5, 1 / 1.05 for one; the money is floored to whole kronor.
    const PresentValueCase cases[]{
        {1000, 0, 5, 10, ShortPeriod::Nothing, 7721},
        {1000, 0, 5, 5, ShortPeriod::Nothing, 4329},
        {1000, 0, 5, 1, ShortPeriod::Nothing, 952},
        {1234, 3, 3, 10, ShortPeriod::Nothing, 12340},  // no discounting where the price follows the rate
        {1000, 3, 3, 2.5, ShortPeriod::Nothing, 2500},
        {1000, 3, 3, 0, ShortPeriod::Nothing, 0},
        {1000, 0, 5, 0.5, ShortPeriod::Nothing, 0},
        {1000, 0, 5, 0.5, ShortPeriod::YearlyCost, 1000},
        {-1000, 0, 5, 1, ShortPeriod::Nothing, -953},  // floored, not cut
    };
    for (const PresentValueCase& c : cases)
        EXPECT_EQ(presentValue(c.cost, c.change, c.interest, c.years, c.shortPeriod), c.expected)
            << c.cost << " over " << c.years;
    // An interest of -100 % makes a zero, and a negative power of zero has no finite value; the
    // call must throw instead of returning a figure.
    EXPECT_THROW(presentValue(1000, 0, -100, 10), Error);
}

TEST(LifeCycleCost, ReferenceFollowsTheBuildingUnlessLocked) {
    ResultatClass year;
    year[Term::TotalHeat].SetTermParts(0, 0, 40'000, 60'000);
    year[Term::CoolMachDi].SetTermParts(0, 0, 10'000, 0);
    const EconomyInputs inputs{.EnergyCost = {1, 2, 0.5},
                               .kostnadt = 500,
                               .InvestCost = 20'000,
                               .Kalkylränta = 0,
                               .Kalkylperiod = 10};
    const EconomiClass building = SetPrecent(inputs, year, 100);
    // 100 000 Wh/m² over 100 m² is 10 MWh, or 10 000 kr at 1 kr/kWh. Cooling is 1 MWh at 0.5, thus
    // 500, and the other 500 is the yearly kostnadt.
    EXPECT_EQ(building.OpCost(), 10'000 + 500 + 500);
    // Without interest ten years simply count tenfold: 110 000 of running costs and 20 000
    // invested.
    EXPECT_EQ(building.TotalNuvalue(), 130'000);

    EconomyReferenceInputs reference{.värmemängd = 16};
    // 16 MWh at the building's price 1 over its 10 years.
    EXPECT_EQ(SetRef(reference, building).TotalNuvalue(), 160'000);
    EXPECT_EQ(building.PayBackTime(SetRef(reference, building)), 1.5);
    EXPECT_FLOAT_EQ(building.Diff(SetRef(reference, building)).OpCost(), 16'000 - 11'000);
    reference.locks = {.prisfix = true, .periodfix = true};
    // Locked, the reference goes back to its own price 0.5 and its own 5 years, which gives 40
    // 000. The rate has no lock here and still follows the building.
    EXPECT_EQ(SetRef(reference, building).TotalNuvalue(), 16'000 * 0.5 * 5);
    EXPECT_FLOAT_EQ(SetRef(reference, building).Rent, 1) << "no interest and no change";
}

TEST(LifeCycleCost, TheRecordsOfAProjectFollowItsRun) {
    ResultatClass year;
    year[Term::TotalHeat].SetTermParts(0, 0, 50'000, 50'000);  // 100 kWh/m², 10 MWh over 100 m²
    Economy economy;
    economy.KalkylInst = {.EnergyCost = {1, 1, 1}, .Kalkylränta = 5, .Kalkylperiod = 10};
    economy.RefKalkyl = {.värmemängd = 12, .Pv_EkoRefInvestment = 0};
    const EconomyRecords records = refreshEconomy(economy, year, 100);
    EXPECT_EQ(records.EconomyCurrent.TotalNuvalue(), 77'217) << "10 000 a year, factor 7.7217";
    // The reference was given no rate or period, so this figure also shows that it took the
    // building's 5 % and 10 years.
    EXPECT_EQ(records.EconomyReference.TotalNuvalue(), 92'660) << "12 000 a year";
}

/// A building of 100 m² that buys 100 MWh of heat and 20 MWh of electricity and is not cooled.
BuildingEnergies plainBuilding() {
    ResultatClass year;
    // 1 000 000 Wh/m² is 1000 kWh/m², which over 100 m² makes 100 MWh.
    year[Term::TotalHeat].SetTermParts(0, 0, 600'000, 400'000);
    year[Term::ElTotal].SetTermParts(0, 0, 120'000, 80'000);
    return buildingEnergies(year, 100);
}

TEST(EconomyComparison, TheReferenceLessTheBuildingWithItsPayback) {
    const EconomyInputs building{.EnergyCost = {0.8f, 1.5f, 1},
                                 .kostnadt = 5000,
                                 .InvestCost = 100'000,
                                 .Kalkylränta = 5,
                                 .Kalkylperiod = 10};
    const BuildingEnergies energies = plainBuilding();
    // The old building bought 150 MWh of heat and 20 MWh of electricity, with no maintenance and nothing
    // invested; it follows the building's prices and rate.
    const EconomyReferenceInputs old{.värmemängd = 150, .elmängd = 20};
    const EconomyComparison c = compareEconomy(building, old, energies);
    EXPECT_EQ(c.energyMWh(CostRow::Heat), 100);
    EXPECT_FLOAT_EQ(c.energyMWh(CostRow::Electricity), 20);
    EXPECT_EQ(c.costs(CostRow::Heat), 80'000);
    EXPECT_EQ(c.opCost, 80'000 + 30'000 + 5000);
    EXPECT_EQ(c.refOpCost, 120'000 + 30'000);
    EXPECT_FLOAT_EQ(c.refPrices(CostRow::Heat), 0.8f);
    // Ten years at 5 %, factor 7.7217, floored row by row.
    EXPECT_EQ(c.opNuValue, 617'738 + 231'652 + 38'608);
    EXPECT_EQ(c.total, 887'998 + 100'000);
    EXPECT_EQ(c.refTotal, 926'608 + 231'652);
    // Differences here are the reference less the building, so a saving is positive and the
    // building's extra investment negative.
    EXPECT_EQ(c.diffOpCost, 35'000);
    EXPECT_EQ(c.diffInvestment, -100'000);
    EXPECT_EQ(c.diffTotal, 1'158'260 - 987'998);
    ASSERT_TRUE(c.payOff);
    EXPECT_FLOAT_EQ(*c.payOff, 2.8f) << "100 000 / 35 000 = 2.857, floored to a tenth";

    EconomyInputs dearer = building;
    // With 40 000 of maintenance the building costs 150 000 a year, exactly what the reference
    // does. The saving is 0, and the payback is left empty rather than divided by it.
    dearer.kostnadt = 40'000;
    EXPECT_FALSE(compareEconomy(dearer, old, energies).payOff.has_value()) << "it saves nothing a year";
}

// Adopting copies the building's energies, prices and costs into the reference while the locks
// handed in are kept. With the cooling argument false, the reference gets the cooling price 0
// although the building's own is 2.
TEST(EconomyComparison, AnAdoptedBuildingIsItsOwnReferenceUntilLocked) {
    const EconomyInputs building{.EnergyCost = {0.8f, 1.5f, 2}, .kostnadt = 5000, .InvestCost = 100'000};
    const EconomyReferenceInputs adopted =
        adoptAsReference(building, plainBuilding(), false, {.locks = {.prisfix = true}});
    EXPECT_TRUE(adopted.locks.prisfix);
    EXPECT_FALSE(adopted.Cool);
    EXPECT_EQ(adopted.pris(CostRow::Cooling), 0);
    EXPECT_EQ(adopted.Kost(CostRow::Heat), 80'000);
    EXPECT_FLOAT_EQ(adopted.värmemängd, 100);
    const EconomyComparison same = compareEconomy(building, adopted, plainBuilding());
    EXPECT_EQ(same.diffTotal, 0);
    EXPECT_FALSE(same.payOff.has_value());

    // Only the building's price falls. An unlocked reference would follow to 50 000; the locked
    // one stays at 100 MWh times 0.8.
    EconomyInputs cheaper = building;
    cheaper.EnergyCost(CostRow::Heat) = 0.5f;
    EXPECT_EQ(compareEconomy(cheaper, adopted, plainBuilding()).refCosts(CostRow::Heat), 80'000)
        << "the locked price";
}

TEST(StandardComparison, ComparesWithTheChosenRatesAndPeriods) {
    ResultatClass year;
    year[Term::TotalHeat].SetTermParts(0, 0, 50'000, 50'000);  // 10 MWh over 100 m²
    Economi e{.HeatPrice = 1, .RefHeatPrice = 2, .InterestRate = 5, .RefInterestRate = 3};
    e.RefHeatEnergy = 12;
    e.LifeTime = 10;
    e.RefLifeTime = 0.5f;
    e.Investment = 20'000;
    e.NuValues = 1;
    e.RefInvestment = 3;
    e.Calc(year, 100, 0);
    // With no lock set, the reference's entered 3 % and half year give way to the building's 5 %
    // and 10 years, and its price 2 to the building's 1.
    EXPECT_EQ(e.Refränta, 5);
    EXPECT_EQ(e.Refkalkylperiod, 10);
    EXPECT_EQ(e.NuValueTotalt, 97'217) << "77 217 of running costs and the investment";
    EXPECT_EQ(e.NuValues, 1) << "not one of the comparison's results";
    EXPECT_EQ(e.RefInvestment, 3);
    EXPECT_EQ(e.RefNuValues, 92'660);
    EXPECT_EQ(e.DiffOperatingCost, 2000);
    // 20 000 invested over 2000 saved a year.
    EXPECT_EQ(e.PayBackTime, 10);

    // The half year entered at the start is still there, because Calc puts the period it used in
    // Refkalkylperiod and leaves RefLifeTime alone. With the locks on, 12 MWh at the reference's
    // own price 2 cost 24 000 a year.
    e.rentfix = e.periodfix = e.PriceFix = 1;
    e.Calc(year, 100, 0);
    EXPECT_EQ(e.Refkalkylperiod, 0.5f);
    EXPECT_EQ(e.RefNuValues, 24'000) << "half a year is worth one year's cost on the reference side";
}

}  // namespace
