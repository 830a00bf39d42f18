#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/program_settings.h"
#include "engine/calculate.h"
#include "platform/error.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

using enum EnergyStep;
using enum Term;

enum Heater { GroundSourcePump = 1, ElectricBoiler = 2, DistrictHeating = 3, OilBoiler = 7 };

Project heatedBy(Project project, std::initializer_list<int> heaters) {
    project.HeatingSystem.units.clear();
    for (int heater : heaters)
        project.HeatingSystem.units.push_back(standardUnit(shippedEnergyCatalogue(), heater));
    return project;
}

Project officeWith(std::initializer_list<int> heaters) {
    return heatedBy(NewProject(DefaultBuilding::Office, shippedEnergyCatalogue()), heaters);
}

auto inGöteborg(const Project& project) { return calculate(project, shippedClimate("Göteborg")); }

TEST(BoughtEnergy, ABoilerBuysTheYearsHeatOverItsEfficiency) {
    for (int heater : {DistrictHeating, OilBoiler})
        for (bool split : {false, true}) {
            Project project = officeWith({heater});
            project.loads.USERDAY = split;
            project.BV_TimePart = {6, 1};
            const PrimärEnergiUnits& unit = project.HeatingSystem.units[0];
            const auto run = inGöteborg(project);
            const UnitResults& results = run.supply.units[0];

            const float bought = yearlyHeatKwh(run) / unit.Efficiency;
            EXPECT_NEAR(yearlyKwh(run, PrimEnergy_Total) / bought, 1, 1e-3);
            EXPECT_NEAR(results.yearly(Bought) * unit.Energy / bought, 1, 1e-3);
            EXPECT_NEAR(results.cost() / (bought / unit.Energy * unit.Price.Value), 1, 1e-3);
            EXPECT_NEAR(results.yearly(CO2) / (bought * unit.FuelCO2), 1, 1e-3);
        }
}

TEST(PeakPowers, HotWaterShowsTheHeatersDesignPowerAndTheSupplyItsMean) {
    const Project project = officeWith({DistrictHeating});
    ASSERT_EQ(project.building.Bv_Totalyta, 600);
    const auto run = inGöteborg(project);
    // 8 units of 80 m² at 0.2 l/s: a norm flow of 1.6 l/s and a probable flow of
    // 0.2 + 0.015 × 1.4 + 3.1 × √(0.2 × 0.015 × 1.4) = 0.422 l/s, warmed 45 K at 4.18 kJ/l·K: 79.38 kW.
    EXPECT_NEAR(run.RunResult[HotWater].MaxEff(DayPart::WholeDay), 0.422 * 4.18 * 45 / 600 * 1000, 0.01);
    // The supply is asked for the year's 5 kWh/m² spread over its hours: 0.57 W/m², bought at the efficiency.
    const float efficiency = project.HeatingSystem.units[0].Efficiency;
    EXPECT_NEAR(run.supply.MaxPower_Tot(DayPart::WholeDay, HeatConsumer::HotWater) * 1000 / 600 * efficiency,
                5000.0 / 8760, 0.03);
}

TEST(BoughtEnergy, AClimateMovedToAnotherMeanIsStillAWholeYear) {
    Project project = officeWith({DistrictHeating});
    const float lighting = yearlyKwh(inGöteborg(project), LightPart);
    project.site.Kl_AverageYearOn = true;
    project.site.Kv_AverageYearTemp = 5;
    const auto run = inGöteborg(project);
    EXPECT_NEAR(run.supply.units[0].yearly(Produced) / yearlyHeatKwh(run), 1, 3e-3);
    EXPECT_NEAR(yearlyKwh(run, LightPart) / lighting, 1, 3e-3);
}

// A run from the watched folder logs only whether the year goes through; a heat supply that gives no number
// fails it as it would fail the run in the window, rather than passing a project that cannot be calculated.
TEST(BoughtEnergy, AnAutomaticRunFailsWhereTheHeatSupplyGivesNoNumber) {
    Project project = heatedBy(plainBox(), {OilBoiler});
    const ClimateClass climate = climateAt({-10, +10});
    EXPECT_NO_THROW(calculate(project, climate, {.mode = RunMode::Automatic}));
    project.HeatingSystem.units[0].Efficiency = NAN;
    EXPECT_THROW(calculate(project, climate, {.mode = RunMode::Automatic}), Error);
}

// The box needs 3 kW at -10 °C and 1 kW at +10 °C, for 4380 h each. At -10 °C the brine is at -0.75 °C and
// the radiators at 47.5 °C, where the table gives a COP of 3.411; at +10 °C it gives 4.95.
TEST(BoughtEnergy, TheElectricBoilerTakesWhatTheCompressorLeaves) {
    Project project = heatedBy(plainBox(), {GroundSourcePump, ElectricBoiler});
    project.HeatingSystem.units[0].LimitedPowerType = PowerRating::Compressor;
    project.HeatingSystem.units[0].LimitedPower = 0.5f;
    const auto run = calculate(project, climateAt({-10, +10}));

    EXPECT_NEAR(run.supply.units[0].yearly(Bought), 4380 * (0.5 + 1 / 4.95), 1);
    EXPECT_NEAR(run.supply.units[1].yearly(Bought), 4380 * (3 - 0.5 * 3.411) / 0.98, 1);
    EXPECT_TRUE(run.supply.OkCalc);
}

TEST(BoughtEnergy, CollectorsSaveHeatAndSolarCellsElectricity) {
    const auto plain = inGöteborg(officeWith({DistrictHeating}));
    const auto sunny = inGöteborg(officeWith({solarCollectorHeater, solarCellHeater, DistrictHeating}));

    // Ten m² of each. The cells take the hourly year's direct sun, as it is measured facing the sun, and its
    // diffuse light, 1 074 and 482 kWh/m² a year in Göteborg, at 16 %, and the wiring leaves 0.79 of that:
    // 1 966 kWh before the cover. The cover passes 0.97 of the light 30° from the field, 0.92 at 45° and
    // 0.80 at 60°, where little of the year's light comes from. The collectors' yield is held back by the
    // small need in summer.
    const float heat = yearlyKwh(sunny, PrimEnergy_SolarCollector);
    EXPECT_GT(heat, 1000);
    EXPECT_LT(heat, 7800);
    EXPECT_GT(yearlyKwh(sunny, SolCellPart), 1966 * 0.85);
    EXPECT_LT(yearlyKwh(sunny, SolCellPart), 1966);

    EXPECT_EQ(sunny.supply.units[0].yearly(Bought), 0);
    EXPECT_NEAR(yearlyKwh(plain, PrimEnergy_Total) - yearlyKwh(sunny, PrimEnergy_Total), heat / 0.98, 1);
    EXPECT_NEAR(yearlyKwh(plain, ElTotal) - yearlyKwh(sunny, ElTotal), yearlyKwh(sunny, SolCellPart), 1);
    // The building rules count the collectors' heat of the whole year, per m² of heated floor.
    ASSERT_TRUE(sunny.ruleCheck);
    EXPECT_NEAR(sunny.ruleCheck->Solfångare_ÄrVärde * sunny.ruleCheck->TotalArea, heat, 1);
}

// A heat pump's carbon dioxide is that of what it buys by its own factor, whatever the catalogue's second
// fuel (heating oil in the built-in list) emits.
TEST(BoughtEnergy, AHeatPumpsCarbonDioxideIsOfItsOwnFuel) {
    Project project = officeWith({GroundSourcePump});
    PrimärEnergiUnits& pump = project.HeatingSystem.units[0];
    pump.FuelCO2 = 0.02f;
    ASSERT_NE(project.HeatingSystem.units[0].FuelCO2, shippedEnergyCatalogue().Fuels.Unit(2).FuelsCO2);
    const auto run = inGöteborg(project);
    const UnitResults& results = run.supply.units[0];
    ASSERT_GT(results.yearly(Bought), 100);
    EXPECT_NEAR(results.yearly(CO2) / (results.yearly(Bought) * pump.kwhPerAmount() * 0.02f), 1, 1e-3);
}

// With costs shown, what a heat pump buys for its heat is electricity and is priced as such; what the
// district heating beside it buys is heat, at the price of heat.
TEST(BoughtEnergy, CostsPriceAHeatPumpsHeatAsElectricity) {
    Project project = officeWith({GroundSourcePump, DistrictHeating});
    project.HeatingSystem.units[0].LimitedPowerType = PowerRating::Compressor;
    project.HeatingSystem.units[0].LimitedPower = 1;
    const auto run = inGöteborg(project);
    const float pumped = run.supply.units[0].yearly(Bought);
    const float district = run.supply.units[1].yearly(Bought) * project.HeatingSystem.units[1].kwhPerAmount();
    ASSERT_GT(pumped, 100);
    ASSERT_GT(district, 100);

    ProgramSettings settings;
    settings.costs.UseEnergyCost = settings.costs.UsePowerCost = true;
    settings.costs.EnergyCostHeat = settings.costs.PowerCostHeat = 1;
    settings.costs.EnergyCostElectr = settings.costs.PowerCostElectr = 2;
    settings.costs.EnergyCostCool = settings.costs.PowerCostCool = 3;  // no price of the bought heat's
    const StoredRun stored = snapshotOf(run);
    const auto cost = [&](FigureKind kind) {
        return *figureOf(stored, StoredQuantity::PrimEnergy_Total, DayPart::WholeDay,
                         chartScale(kind, settings));
    };
    EXPECT_NEAR(cost(FigureKind::Energy) / (2 * pumped + 1 * district), 1, 1e-3);
    // The pump's peak of bought electricity costs 2 a kW, the rest of the bought peak 1.
    const float pumpPeak = run.supply.units[0].MaxPower_Tot(DayPart::WholeDay, HeatConsumer::All);
    const float peaks = run.supply.MaxPower_Tot(DayPart::WholeDay, HeatConsumer::All);
    EXPECT_NEAR(cost(FigureKind::Power) / (2 * pumpPeak + (peaks - pumpPeak)), 1, 1e-3);
}

}  // namespace
