// The figures that a consultant signs, worked out by hand from what the year bought: the primary-energy
// number of BBR 25 and its limit, and the cost and CO2 of each unit, for the typical buildings.

#include <gtest/gtest.h>

#include "engine/calculate.h"
#include "project/defaults/typical_buildings.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "project/site_rule_data.h"
#include "results/figures/supply_figures.h"
#include "results/rules/property_shares.h"
#include "results/run.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"

namespace {

using enum EnergyStep;
using enum HeatConsumer;

// The weighting factors of BBR 25 and the cooling machines' multiplier in a building not heated by
// electricity.
constexpr double districtHeatFactor = 1.0, electricityFactor = 1.6, coolingMultiplier = 1.875;

const PrimEnergyData& catalogue() {
    static const PrimEnergyData shipped = shippedEnergyCatalogue();
    return shipped;
}

Project typical(DefaultBuilding building) {
    RecordedMessages messages;
    return typicalProject(building, "", catalogue(), messages);
}

Run calculatedIn(Project project, const QString& site) {
    const ClimateClass& climate = shippedClimate(site);
    project.site.climate = climate.identity;
    SetSiteRuleData(project);
    return calculate(project, climate);
}

/// What a unit bought for `consumer`, kWh/m².
double bought(const Run& run, std::size_t unit, HeatConsumer consumer) {
    return run.supply.units[unit].yearly(Bought, consumer) / run.inputs->building.Bv_Totalyta;
}

struct Case {
    DefaultBuilding building;
    const char* site;
    double geographicFactor;  ///< of the site, as BBR gives it
    double limit;             ///< kWh/m², with the addition for a high air flow
};

class TypicalBuilding : public testing::TestWithParam<Case> {};

TEST_P(TypicalBuilding, BuysHeatOverItsEfficiencyAndIsWeightedAsBbrSays) {
    const Case& given = GetParam();
    const ::Run run = calculatedIn(typical(given.building), given.site);
    const RuleCheck& check = *run.ruleCheck;
    const PrimärEnergiUnits& unit = run.inputs->HeatingSystem.units.at(0);
    const UnitResults& year = run.supply.units.at(0);
    ASSERT_EQ(run.inputs->HeatingSystem.units.size(), 1) << "district heating alone";
    ASSERT_EQ(check.settings.Version, 25);
    EXPECT_FLOAT_EQ(check.settings.Primärenergifaktor_Ort, given.geographicFactor);

    // District heating buys its heat over its efficiency, at its price and with its CO2 per kWh.
    for (HeatConsumer consumer : heatConsumersAndAll) {
        const double heat = year.yearly(Produced, consumer);
        EXPECT_NEAR(year.yearly(Bought, consumer), heat / unit.Efficiency, 0.1);
        EXPECT_NEAR(year.cost(consumer), heat / unit.Efficiency * unit.Price.Value, 0.1);
        EXPECT_NEAR(year.yearly(CO2, consumer), heat / unit.Efficiency * unit.FuelCO2, 0.01);
    }

    // EPpet: the heating of rooms and air over the geographic factor, hot water as it is; the fans and the
    // cooling machines as electricity; the tenants' electricity not at all.
    const ResultatClass& figures = run.RunResult;
    ASSERT_EQ(check.Fastighetsel_Belysning_ÄrVärde + check.Fastighetsel_Maskiner_ÄrVärde, 0);
    const double heating = (bought(run, 0, Radiators) + bought(run, 0, Ventilation)) * districtHeatFactor;
    const double hotWater = bought(run, 0, HotWater) * districtHeatFactor;
    const double fans = yearlyKwhPerArea(figures, Term::FanPart) * electricityFactor;
    const double cooling =
        (yearlyKwhPerArea(figures, Term::CoolMachEl) + yearlyKwhPerArea(figures, Term::CoolMachWaterEl)) *
        coolingMultiplier * electricityFactor;
    const double byHand = heating / given.geographicFactor + hotWater + fans + cooling;
    EXPECT_GT(hotWater, 5);
    EXPECT_NEAR(check.Byggnadens_primärenergital, byHand, 0.01);
    EXPECT_NEAR(check.Värme_ÄrVärde_Korr, heating / given.geographicFactor + hotWater, 0.01);
    EXPECT_NEAR(check.SpecifikEnergi_Max, given.limit, 1e-3);
    EXPECT_EQ(check.Energi_Ok, byHand <= given.limit);
}

// Premises 80 kWh/m², flats 85; the school's mean flow is above 1 l/s·m², which counts as 1: 80 + 70 × 0.65.
INSTANTIATE_TEST_SUITE_P(InStockholmAndLuleå, TypicalBuilding,
                         testing::Values(Case{DefaultBuilding::Office, "Stockholm", 1.0, 80},
                                         Case{DefaultBuilding::Office, "Luleå", 1.5, 80},
                                         Case{DefaultBuilding::Apartments, "Stockholm", 1.0, 85},
                                         Case{DefaultBuilding::Apartments, "Luleå", 1.5, 85},
                                         Case{DefaultBuilding::School, "Stockholm", 1.0, 125.5},
                                         Case{DefaultBuilding::School, "Luleå", 1.5, 125.5}));

// The school of the road test: in Luleå, heated by a ground-source heat pump with an electric boiler behind
// it, and 300 m² of solar cells.
TEST(SchoolInLuleå, CountsWhatTheCellsGiveTheBuildingButNotWhatIsSold) {
    Project school = typical(DefaultBuilding::School);
    school.HeatingSystem.units.clear();
    constexpr int groundPump = 1, electricBoiler = 2;
    for (int heater : {groundPump, electricBoiler, solarCellHeater})
        school.HeatingSystem.units.push_back(standardUnit(catalogue(), heater));
    school.HeatingSystem.units[2].solar.SolarArea = 300;
    const ::Run run = calculatedIn(school, "Luleå");
    const RuleCheck& check = *run.ruleCheck;
    const std::vector<PrimärEnergiUnits>& units = run.inputs->HeatingSystem.units;

    // Both units buy electricity, at its price and CO2; the boiler its heat over its efficiency, and the
    // block of bought energy sums its rows.
    double total = 0;
    for (std::size_t index : {0, 1}) {
        const UnitResults& year = run.supply.units[index];
        EXPECT_TRUE(units[index].isElectric());
        EXPECT_NEAR(year.cost(), year.yearly(Bought) * units[index].Price.Value, 0.1);
        EXPECT_NEAR(year.yearly(CO2), year.yearly(Bought) * units[index].FuelCO2, 0.01);
        total += year.yearly(Bought);
    }
    const UnitResults& boiler = run.supply.units[1];
    EXPECT_NEAR(boiler.yearly(Bought), boiler.yearly(Produced) / units[1].Efficiency, 0.1);
    const SupplyBlock block =
        supplyBlock(run, SupplyQuantity::Bought, false, catalogue().Sorts.Unit(noFuelSort).Name);
    ASSERT_EQ(block.sum.size(), 5);
    EXPECT_NEAR(block.sum[4].split(' ').first().toDouble(), total, 1);
    ASSERT_TRUE(check.settings.ElUppvärmt);

    // The cells serve the fans, the tenants and the heat; what is left is sold.
    const double made = yearlyKwhPerArea(run.RunResult, Term::SolCellPart);
    const double toFans = check.Fastighetsel_Solceller_ÄrVärde_Fan;
    const double toTenants = check.Brukarel_Solceller_ÄrVärde_Tot;
    const double toHotWater = check.Värme_FrånSolceller_Varmvatten;
    const double toHeating = check.Värme_FrånSolceller_ÄrVärde - toHotWater;
    const double sold = check.Solceller_Export_ÄrVärde;
    ASSERT_GT(toFans * toTenants * toHeating * toHotWater * sold, 0);
    EXPECT_NEAR(toFans + toTenants + toHeating + toHotWater + sold, made, 0.01);

    // Electricity for the heating of rooms and air over the geographic factor of 1.5, for hot water as it is.
    double heating = 0;
    double hotWater = 0;
    for (std::size_t index : {0, 1}) {
        heating += bought(run, index, Radiators) + bought(run, index, Ventilation);
        hotWater += bought(run, index, HotWater);
    }
    const double fans = yearlyKwhPerArea(run.RunResult, Term::FanPart);
    const double byHand = (heating - toHeating) * electricityFactor / 1.5 +
                          (hotWater - toHotWater) * electricityFactor + (fans - toFans) * electricityFactor;
    EXPECT_NEAR(check.Byggnadens_primärenergital, byHand, 0.01);
    EXPECT_NEAR(check.Värme_ÄrVärde_PE, (heating + hotWater - toHeating - toHotWater) * electricityFactor,
                0.01);
}

}  // namespace
