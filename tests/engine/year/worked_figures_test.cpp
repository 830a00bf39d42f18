// The worked figures of docs/method.md, each computed here and compared as the document rounds it.

#include <gtest/gtest.h>

#include "engine/calculate.h"
#include "project/defaults/new_project.h"
#include "project/hvac/climate_control_draft.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "results/energy_balance.h"
#include "results/figures/run_store.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

using enum EnergyStep;
using enum Term;

constexpr int oilBoiler = 7;

/// The figure as the document gives it: rounded to `decimals`, with a point.
std::string asWritten(double value, int decimals) {
    return QString::number(value, 'f', decimals).toStdString();
}

Project defaultBuilding(DefaultBuilding building) { return NewProject(building, shippedEnergyCatalogue()); }

auto inGöteborg(const Project& project) { return calculate(project, shippedClimate("Göteborg")); }

/// The share of the year's losses that closing the balance adds, %; negative where it takes some away.
double closedShare(const Run& run) {
    return 100 * run.closingCorrection / -YearBalanceLosses(run.RunResult, DayPart::WholeDay);
}

Project withSystem(Project project, SystemType type) {
    for (ClimateControl& control : project.control) selectSystemType(control, type);
    return project;
}

float hotWaterDesignPower(const Project& project) {
    return inGöteborg(project).RunResult[HotWater].MaxEff(DayPart::WholeDay);
}

// "The office in Göteborg with an oil boiler buys 2.47 m³, or 24 591 kWh, and emits 6 566 kg of CO2 a year":
// its 20 902 kWh of heat at 0.85 and 9 960 kWh/m³, and 0.267 kg of CO2 for each kWh bought.
TEST(WorkedFigures, TheOfficeWithAnOilBoilerBuysItsOilInCubicMetresAndCountsItInKwh) {
    Project project = defaultBuilding(DefaultBuilding::Office);
    project.HeatingSystem.units = {standardUnit(shippedEnergyCatalogue(), oilBoiler)};
    const auto run = inGöteborg(project);
    EXPECT_EQ(asWritten(run.supply.units[0].yearly(Bought), 2), "2.47");
    EXPECT_EQ(asWritten(run.supply.Combined.all(DayPart::WholeDay, HeatConsumer::All, Bought), 0), "24591");
    EXPECT_EQ(asWritten(run.supply.Combined.all(DayPart::WholeDay, HeatConsumer::All, CO2), 0), "6566");
}

// "the default office's district heating emits 1 194 kg a year"
TEST(WorkedFigures, TheDefaultOfficesDistrictHeatingEmitsItsCatalogueCo2) {
    const auto run = inGöteborg(defaultBuilding(DefaultBuilding::Office));
    EXPECT_EQ(asWritten(run.supply.units[0].yearly(CO2), 0), "1194");
}

// The hot water's design power from the units of 80 m² at 0.2 l/s: the office of 600 m² counts 8 units,
// 1.6 l/s and a probable 0.422 l/s, 79.4 kW or 132.3 W/m²; the school of 2 700 m² counts 34 units, 6.8 l/s
// and a probable 0.735 l/s, 138 kW or 51.20 W/m².
TEST(WorkedFigures, TheHotWatersDesignPowerOfTheOfficeAndTheSchool) {
    const Project office = defaultBuilding(DefaultBuilding::Office);
    ASSERT_EQ(office.building.Bv_Totalyta, 600);
    const float officePower = hotWaterDesignPower(office);
    EXPECT_EQ(asWritten(officePower, 1), "132.3");
    EXPECT_EQ(asWritten(officePower * 600 / 1000, 1), "79.4");

    Project school = defaultBuilding(DefaultBuilding::School);
    school.building.Bv_Totalyta = 2700;
    const float schoolPower = hotWaterDesignPower(school);
    EXPECT_EQ(asWritten(schoolPower, 2), "51.20");
    EXPECT_EQ(asWritten(schoolPower * 2700 / 1000, 0), "138");
}

// "the default block of flats comes with 109.35 W/m², close to the 109.41 W/m² of its 600 m² and 8 flats, and
// at 750 m² it has 9 flats and 91.29 W/m²"
TEST(WorkedFigures, TheFlatsHotWaterDesignPowerFollowsTheirFloorArea) {
    Project flats = defaultBuilding(DefaultBuilding::Apartments);
    ASSERT_EQ(flats.building.Bv_Totalyta, 600);
    EXPECT_EQ(asWritten(flats.hotWaterRecord.Eff(DayPart::WholeDay), 2), "109.35");
    EXPECT_EQ(asWritten(hotWaterDesignPower(flats), 2), "109.41");
    flats.building.Bv_Totalyta = 750;
    EXPECT_EQ(asWritten(hotWaterDesignPower(flats), 2), "91.29");
}

// "The default office in Göteborg moved to 9.6 °C … scaled to 8760 h it needs 16 066 kWh of heat"
TEST(WorkedFigures, TheOfficeInAnAverageYearOfNinePointSixDegreesNeedsItsHeat) {
    Project project = defaultBuilding(DefaultBuilding::Office);
    project.site.Kl_AverageYearOn = true;
    project.site.Kv_AverageYearTemp = 9.6F;
    EXPECT_EQ(asWritten(yearlyHeatKwh(inGöteborg(project)), 0), "16066");
}

// "The default school in Göteborg shows 19 918 kWh through its windows a year"
TEST(WorkedFigures, TheSchoolsWindowsLoseTheirYear) {
    const auto run = inGöteborg(defaultBuilding(DefaultBuilding::School));
    const float perArea = run.RunResult.Transmission(HeatFlow::Out, Element::Windows).Ene(DayPart::WholeDay);
    EXPECT_EQ(asWritten(perArea * run.inputs->building.Bv_Totalyta / 1000, 0), "19918");
}

// "the default office in Stockholm … now gets 28 113 kWh and needs 23 668 kWh"; "the default office [in
// Hemavan] … with its own extremes it now needs 42 329 kWh"
TEST(WorkedFigures, TheOfficesSunAndHeatInStockholmAndHemavan) {
    const Project office = defaultBuilding(DefaultBuilding::Office);
    const auto stockholm = calculate(office, shippedClimate("Stockholm"));
    EXPECT_EQ(asWritten(yearlyKwh(stockholm, SolarPart), 0), "28113");
    EXPECT_EQ(asWritten(yearlyHeatKwh(stockholm), 0), "23668");
    EXPECT_EQ(asWritten(yearlyHeatKwh(calculate(office, shippedClimate("Hemavan"))), 0), "42329");
}

// "The default office in Göteborg with natural draught needs 18 309 kWh of heat a year, and closing adds 3.3
// % to its losses; the light box above needs 89.2 kWh/m², and closing adds 0.51 %": the light box of 100 m²
// with 25 m² of windows to the south, exhaust air and a cooling set-point of 24 °C in Malmö.
TEST(WorkedFigures, TheRadiatorsHeatForTheWholeDayPart) {
    const auto office =
        inGöteborg(withSystem(defaultBuilding(DefaultBuilding::Office), SystemType::NaturalDraught));
    EXPECT_EQ(asWritten(yearlyHeatKwh(office), 0), "18309");
    EXPECT_EQ(asWritten(closedShare(office), 1), "3.3");

    Project box = plainBox({.ua = 60, .airChanges = 0.2f, .equipment = 3});
    box.building.Lv_MaxStoreEffekt = 100'000;
    for (Wall& wall : box.building.walls.Bv_Wall) wall.heaviness = 0.05f;
    box.building.Bv_Roof.heaviness = 0.05f;
    box.building.windows.Bv_Window(Facade::South) = {.area = 25, .solarFactor = 0.6f, .uValue = 1.2f};
    box = withSystem(box, SystemType::ExhaustAir);
    for (ClimateControl& control : box.control) control.setPoints.Lv_BörTemp.fill(24);
    const auto lightBox = calculate(box, shippedClimate("Malmö"));
    EXPECT_EQ(asWritten(yearlyHeatKwh(lightBox) / box.building.Bv_Totalyta, 1), "89.2");
    EXPECT_EQ(asWritten(closedShare(lightBox), 2), "0.51");
}

}  // namespace
