#include <gtest/gtest.h>

#include "engine/calculate.h"
#include "engine/rules/building_rules.h"
#include "engine/rules/legacy_figures.h"
#include "engine/rules/passive_house_check.h"
#include "measures/measures_analysis.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

constexpr int districtHeatingHeater = 3;

/// The heat supply, the building-rule checks and the measures analysis all count one unit's bought energy in
/// kWh, and it is the heat the unit made over its efficiency, whatever its unit of quantity is called.
TEST(BoughtEnergy, IsTheSameKilowattHoursWhereverItIsCounted) {
    struct Case {
        const char* sort;
        float kwhPerAmount;  // as entered; the calculation counts the amount bought by it
    };
    for (const auto& [sort, kwhPerAmount] :
         {Case{"kWh", 1}, Case{"MWh", 1000}, Case{"MWh", 1}, Case{"kWh", 2}}) {
        Project project = plainBox();
        PrimärEnergiUnits unit = standardUnit(shippedEnergyCatalogue(), districtHeatingHeater);
        unit.sort = sort;
        unit.Energy = kwhPerAmount;
        project.HeatingSystem.units = {unit};
        const ::Run run = calculate(project, shippedClimate("Göteborg"));
        const UnitResults& results = run.supply.units.at(0);
        const float area = project.building.Bv_Totalyta;

        // 0.98 of each kWh bought becomes heat.
        const float bought = results.yearly(EnergyStep::Produced) / 0.98f;
        ASSERT_GT(bought, 1000);
        EXPECT_NEAR(results.yearly(EnergyStep::Bought), bought / kwhPerAmount, bought / kwhPerAmount * 1e-5);
        const auto expectBought = [&](double kwh, const char* where) {
            EXPECT_NEAR(kwh, bought, bought * 1e-5)
                << where << " of a fuel in " << sort << " of " << kwhPerAmount << " kWh";
        };
        expectBought(run.supply.Combined.all(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought),
                     "heat supply");
        expectBought(checkBuildingRules(run, 0).Värme_ÄrVärde * area, "building rules");
        expectBought(
            deliveredEnergy(EnergyCarrier::DistrictHeating, PassiveHouseSources{*run.inputs, &run, {}}) *
                area,
            "passive house");
        const LegacyEnergyTable older = legacyEnergyTable({.useHeatingUnits = true}, run);
        expectBought((older[LegacyRow::Radiators].whole + older[LegacyRow::HeatingCoil].whole +
                      older[LegacyRow::HotWater].whole) *
                         area,
                     "older report");
        expectBought(GetEne(unit, results), "measures analysis");
    }
}

}  // namespace
