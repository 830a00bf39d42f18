/*
 * Pins down what a set of older supply functions answer, with inputs small enough to work out by
 * hand. The first tests divide a temperature class's electricity between numbered categories and
 * clear the settings for where solar cell electricity goes. The others correct a heat pump's hot
 * water need by what the units fail to produce, add energy tables over the units, and confirm that
 * some functions give no value at all. The functions take their state as arguments, so the tests
 * do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include "engine/supply/older_supply_sums.h"
#include "engine/supply/solar_cell_demand.h"
#include "project/supply/heating_system.h"

namespace {

using enum DayPart;
using enum EnergyStep;
constexpr HeatConsumer hotWater = HeatConsumer::HotWater;

PrimärEnergiUnits unitOfKind(UnitKind kind, std::int16_t tank = 0) {
    PrimärEnergiUnits unit;
    unit.Heater_TypeNr = kind;
    unit.retained.AckTank = tank;
    return unit;
}

}  // namespace

TEST(SolarCellDemand, EachCategoryGetsItsShareOfTheClassesElectricity) {
    // The first number of each pair is for working days, the second for weekends. The shares
    // below, in percent, divide them between property and tenant.
    const ClassElectricity load{.lighting = {10, 24}, .equipment = {20, 6}};
    BBR_Class rules;
    rules.Fastighetsel_Belysning_Andel = 30;
    rules.Fastighetsel_Maskiner_Andel = 25;
    rules.Fastighetsel_Extra_Andel = 50;
    SolarCellUse use;
    use.Solceller_Export = true;
    use.Solceller_YearAcumulate = false;
    struct Case {
        int category;
        int expected;
    };
    // Day type 2 is asked for with weekends not calculated apart, so the working day's 10 and 20
    // are used. Lighting splits into 70 % of 10 = 7 and 30 % = 3, equipment into 75 % of 20 = 15
    // and 25 % = 5, and extra electricity into two halves of 10. Unused numbers up to 86 and below
    // zero give 0, those from 87 on give -1.
    for (const Case c : std::initializer_list<Case>{{0, 1},
                                                    {1, 0},
                                                    {2, 7},
                                                    {3, 3},
                                                    {4, 15},
                                                    {5, 5},
                                                    {6, 10},
                                                    {7, 10},
                                                    {8, 20},
                                                    {10, 20},
                                                    {11, 0},
                                                    {86, 0},
                                                    {-1, 0},
                                                    {87, -1},
                                                    {200, -1}})
        EXPECT_EQ(Energy_Demand(c.category, load, false, 2, use, rules), c.expected) << c.category;

    // With weekends calculated apart, day type 1 reads the working day, 2 the weekend and 0 the
    // mean of the week. The answers are whole numbers, so the 4.2 below comes back as 4.
    EXPECT_EQ(Energy_Demand(8, load, true, 1, use, rules), 20);
    EXPECT_EQ(Energy_Demand(8, load, true, 2, use, rules), 6);
    EXPECT_EQ(Energy_Demand(8, load, true, 0, use, rules), 16);  // (5 × 20 + 2 × 6) / 7
    EXPECT_EQ(Energy_Demand(3, load, true, 0, use, rules), 4);   // 0.3 × (5 × 10 + 2 × 24) / 7 = 4.2
}

TEST(SolarCellDemand, ClearingSendsTheCellsElectricityNowhereAndNoUserGetsAny) {
    SolarCellUse use;
    use.Solceller_YearAcumulate = true;
    Calc_SolarCellDistrub(use);
    // Starts from the defaults and sets what clearing is expected to change. As the two are
    // compared whole, a setting that clearing should leave alone, such as the yearly accumulation,
    // is checked too.
    SolarCellUse cleared;
    cleared.Solceller_YearAcumulate = true;
    cleared.Solceller_UseForLight_U = cleared.Solceller_UseForLight_B = cleared.Solceller_UseForAux_U = 0;
    cleared.Solceller_UseForAux_B = cleared.Solceller_UseForExtra_U = cleared.Solceller_UseForExtra_B = 0;
    cleared.Solceller_UseForCool_A = cleared.Solceller_UseForCool_W = cleared.Solceller_UseForFan = 0;
    cleared.Solceller_UseAllHeater = 0;
    cleared.Solceller_UseForRad = cleared.Solceller_UseForVent = cleared.Solceller_UseForHotWater = {};
    EXPECT_EQ(use, cleared);
    EXPECT_EQ(GetSolarEl_OfUser(3), 0);
}

TEST(OlderSupplySums, FindTheLastHeatPumpAndLowerItsHotWaterByTheShortfall) {
    Primärenergi system;
    system.units = {unitOfKind(UnitKind::HeatPump, 1), unitOfKind(UnitKind::HeatPump),
                    unitOfKind(UnitKind::Boiler, 1)};
    // The answer is an index: the first unit is a heat pump with a tank, while the second has no
    // tank and the third is no heat pump. Without units there is no index to give, which is not
    // the same as index 0.
    EXPECT_EQ(SumSolarEnergy(system), 0u);
    EXPECT_EQ(SumSolarEnergy(Primärenergi{}), std::nullopt);

    SupplyResults results;
    results.units.resize(3);
    results.units[0].Energy(Day, hotWater, Need) = 100;
    results.units[0].Energy(Day, hotWater, Produced) = 70;
    results.units[0].Energy(Night, hotWater, Need) = 40;
    results.units[0].Energy(Night, hotWater, Produced) = 40;
    results.units[1].Energy(Day, hotWater, Need) = 30;
    results.units[1].Energy(Night, hotWater, Produced) = 10;
    SumSolarEnergy2(results, system);
    // By day the units need 100 + 30 = 130 and produce 70, so 60 is taken from the pump's 30 and
    // leaves -30. By night 40 is needed and 50 produced, so the surplus of 10 is added to its 0.
    EXPECT_FLOAT_EQ(results.units[1].Energy(Day, hotWater, Need), 30 - (130 - 70));
    EXPECT_FLOAT_EQ(results.units[1].Energy(Night, hotWater, Need), 0 - (40 - 50));
    EXPECT_FLOAT_EQ(results.units[0].Energy(Day, hotWater, Need), 100);

    results.units[0].Energy(Day, hotWater, Produced) = 200;  // now more is produced than offered
    // Works on a copy, to compare with the figures before the call. Need is now 70 + 50 = 120 over
    // day and night against 200 + 50 = 250 produced, so nothing is corrected.
    SupplyResults covered = results;
    SumSolarEnergy2(covered, system);
    EXPECT_EQ(covered.units[1].Energy, results.units[1].Energy);
    // Brings the shortfall back, so that the unchanged result below is due to the system without a
    // heat pump and not to a covered need.
    results.units[0].Energy(Day, hotWater, Produced) = 0;
    SupplyResults noPump = results;
    SumSolarEnergy2(noPump, Primärenergi{});
    EXPECT_EQ(noPump.units[1].Energy, results.units[1].Energy);
}

TEST(OlderSupplySums, AddUpNeedProductionAndPurchasesAndTheRestGiveNothing) {
    SupplyResults results;
    results.units.resize(2);
    for (EnergyStep step : {Need, Produced, Bought, Cost}) {
        results.units[0].Energy(WholeDay, HeatConsumer::All, step) = 2;
        results.units[1].Energy(WholeDay, HeatConsumer::All, step) = 3;
    }
    const EnergyTable sum = SumEnergyOld(results);
    EXPECT_EQ(sum(WholeDay, HeatConsumer::All, Need), 5);
    EXPECT_EQ(sum(WholeDay, HeatConsumer::All, Bought), 5);
    // Cost is filled in for both units but left out of the sum, where need and purchases come to 2
    // + 3 = 5.
    EXPECT_EQ(sum(WholeDay, HeatConsumer::All, Cost), 0);
    EXPECT_EQ(OrdSystem(1, 2, 3, 4, 5, 6, 7), std::nullopt);
    EXPECT_EQ(LP(1, 2, 3, 4, 5, 6, 7, 8), std::nullopt);
    EXPECT_EQ(Solarcollector(1, 2, 3, 4, 5, 6, 7, 8), std::nullopt);
}
