/*
 * Follows a site from its climate to a station and zone, then through the limits and figures of a
 * passive-house check to the verdict on calculated buildings. A check joins a record, which holds
 * the user's choices, with sources: the project, a run that may be null, and the site. The tests
 * of limits need no run, while delivered energy and the heat-loss number are tested with one.
 * Record and project are read when a method is called, so tests change them and ask the same check
 * again.
 */
#include "engine/rules/passive_house_check.h"

#include <gtest/gtest.h>

#include "climate/climate_identity.h"
#include "climate/sites.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "project/defaults/new_project.h"
#include "project/hvac/climate_control_draft.h"
#include "project/library/energy_catalogue_file.h"
#include "project/project.h"
#include "project/rules/passive_house_stations.h"
#include "project/rules/standard_links.h"
#include "results/rules/rule_set_energy.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
#include "support/common/scoped_language.h"

namespace {

// Stations run from 1 to 26 and steps from 1 to 12. One past either end gives the marker -9999,
// not a neighbouring value.
TEST(PassiveHouseStations, GiveTheirDesignTemperaturesAndAreFoundByNameOrPosition) {
    EXPECT_FLOAT_EQ(DUT_DUT(1, 12), -24.3f);
    EXPECT_FLOAT_EQ(DUT_DUT(26, 1), -11.6f);
    for (auto [station, step] : {std::pair{27, 12}, {0, 12}, {1, 0}, {1, 13}})
        EXPECT_EQ(DUT_DUT(station, step), -9999) << station << ' ' << step;
    // The range starts with step 1 of station 26, the -11.6 read above.
    EXPECT_EQ(ValInfo(26), "-11,6 till -7,9 °C");
    {
        const InEnglish english;  // in Swedish words in every language, with the figures of the locale
        EXPECT_EQ(ValInfo(0), "Ingen info för 0");
        EXPECT_EQ(ValInfo(27), "Ingen info för 27");
        EXPECT_EQ(ValInfo(26), "-11.6 till -7.9 °C");
    }

    // The name decides before the position: these coordinates lie in the far north, yet the answer
    // is station 26, the one Malmö gets below. East longitudes are passed as negative numbers.
    EXPECT_EQ(GetIndex("lund", 67.82f, -20.33f), 26);
    // Rows that share their position: the earlier wins.
    EXPECT_EQ(GetIndex("", 65.55f, -22.13f), 3);
    // A name that matches no station falls back on the position.
    EXPECT_EQ(GetIndex("Nowhere", 60.68f, -13.72f), 9);
    EXPECT_EQ(GetIndex("", 58.4f, -15.53f), 17);
}

TEST(PassiveHouseStations, ASvebySiteHasTheNearestStationAndItsOwnZone) {
    // Without file links a Sveby site still resolves from its own identity, whereas the bare
    // number 99999 at the end has nothing to go by and gets station 0.
    const Swedish_Roules_Class noLinks;
    for (auto [name, station, zone] : {std::tuple{"Kiruna", 1, 1}, {"Stockholm", 12, 3}, {"Malmö", 26, 3}}) {
        const PassiveHouseSite site = passiveHouseSite(svebyIdentity(findSvebySite(name)), noLinks);
        EXPECT_EQ(site.station, station) << name;
        EXPECT_EQ(site.zone, zone) << name;
    }
    EXPECT_EQ(passiveHouseSite({.Kl_SiteNr = 99999}, noLinks).station, 0) << "a file without a link";
}

TEST(PassiveHouseStations, ALinkWithoutAStationHasNoDesignTemperatureAndNoLinkHasZero) {
    Swedish_Roules_Class links;
    // The link is found but names station 0, which lies outside the station table, hence -9999.
    // Site 99999 has no link and gives 0, so the two cases must be kept apart.
    links.FileLink.push_back({.IdNr = 4711, .FEBY_Index = 0, .BBR19Zon = 2});
    const Project project = NewProject(DefaultBuilding::Apartments, shippedEnergyCatalogue());
    for (auto [siteNr, design] : {std::pair{4711, -9999.0f}, {99999, 0.0f}}) {
        FEBY12_PAM_Class record;
        PassiveHouseCheck check{record, {project, nullptr, passiveHouseSite({.Kl_SiteNr = siteNr}, links)}};
        EXPECT_EQ(check.DVUT_12(), design) << siteNr;
    }
}

// The members depend on each other in this order: sources is built from project, and check from
// record and sources, and C++ initialises members as declared. A test that changes
// project.building thereby changes what check sees. Each test gets a fresh set with station 5,
// zone 2 and no run.
struct Check : testing::Test {
    Project project = NewProject(DefaultBuilding::Apartments, shippedEnergyCatalogue());
    FEBY12_PAM_Class record;
    PassiveHouseSources sources{project, nullptr, {.station = 5, .zone = 2, .linked = true}};
    PassiveHouseCheck check{record, sources};
};

TEST_F(Check, TheHeatLossLimitFollowsZoneAreaOperatingTimeAndLevel) {
    struct Case {
        PassiveHouseLevel style;
        std::int16_t zone;
        float area, hours, limit;
    };
    using enum PassiveHouseLevel;
    // Neighbouring rows give the additions: mini-energy adds 5 (16 to 21), and an area above 400
    // m² adds 2, with 400 itself still without it (15 to 17). Both taken off the last row leave
    // 24.4 − 5 − 2 = 17.4 for zone 1 at 70 hours.
    for (const Case& one : {Case{Passivhus, 2, 300, 40, 16},
                            {MiniEnergihus, 2, 300, 40, 21},
                            {Passivhus, 3, 400, 60, 15},
                            {Passivhus, 3, 400.5f, 60, 17},
                            {MiniEnergihus, 1, 500, 70, 24.4f}}) {
        record.Style = one.style;
        project.building.Bv_Totalyta = one.area;
        record.Verksamhetstid = one.hours;
        check.setKlimatzon(one.zone);
        EXPECT_NEAR(*check.Krav_Värmeförlusttal(), one.limit, 1e-4) << one.area << ' ' << one.hours;
    }
    // From the station's design temperature instead: 12.3 − 0.0227 × −19.5 at Umeå.
    record.Style = Passivhus;
    project.building.Bv_Totalyta = 300;
    record.Verksamhetstid = 40;
    // Zone 1 is still set from the last row, but on this basis the station's temperature takes its
    // place. Neither addition applies at 300 m² and passive level, so the limit is about 12.74.
    record.CalcMethod_I = HeatLossLimitBasis::DesignTemperature;
    EXPECT_NEAR(*check.Krav_Värmeförlusttal(), 12.3f + 0.0227f * 19.5f, 1e-4);
}

TEST_F(Check, ASiteOutsideTheTablesGivesNoLimitsUntilTheUserChoosesTheZone) {
    // A place abroad has neither a climate zone nor a station.
    PassiveHouseCheck abroad{record, {project, nullptr, {}}};
    record.Style = PassiveHouseLevel::MiniEnergihus;
    project.building.Bv_Totalyta = 500;
    EXPECT_EQ(abroad.Krav_Värmeförlusttal(), std::nullopt);
    EXPECT_EQ(abroad.Krav_MaxElFörbrukning(), std::nullopt);
    record.CalcMethod_I = HeatLossLimitBasis::DesignTemperature;
    EXPECT_EQ(abroad.Krav_Värmeförlusttal(), std::nullopt);
    // A station is enough for the limit from the design temperature, here about 19.74; the energy
    // limit still waits for the zone.
    abroad.setOrt(5);  // Umeå: 12.3 − 0.0227 × −19.5 + 2 + 5
    EXPECT_NEAR(*abroad.Krav_Värmeförlusttal(), 12.3f + 0.0227f * 19.5f + 7, 1e-4);
    abroad.setKlimatzon(2);  // 54 + 20 + 5
    EXPECT_EQ(abroad.Krav_MaxElFörbrukning(), 79);
}

TEST_F(Check, TheEnergyLimitFollowsTheHeating) {
    // A mini-energy house of 500 m² in zone 1: 58 + 20 + 5, electric 29 + 8 + 2, mixed fuels 73 + 20 + 5.
    record.Style = PassiveHouseLevel::MiniEnergihus;
    project.building.Bv_Totalyta = 500;
    check.setKlimatzon(1);
    EXPECT_FLOAT_EQ(*check.Krav_MaxElFörbrukning(), 83);
    record.El_värmd = true;
    EXPECT_FLOAT_EQ(*check.Krav_MaxElFörbrukning(), 39);
    record.Blandade = true;  // tested before electric heating
    EXPECT_FLOAT_EQ(*check.Krav_MaxElFörbrukning(), 98);
    // Both heating flags are still set, so 63 is again a mixed-fuel limit, now at passive level,
    // 400 m² and zone 3.
    record.Style = PassiveHouseLevel::Passivhus;
    project.building.Bv_Totalyta = 400;
    check.setKlimatzon(3);
    EXPECT_FLOAT_EQ(*check.Krav_MaxElFörbrukning(), 63);
}

TEST_F(Check, TheLeakageIsTheBuildingsOwnWhileAutomaticAndElseFromTheExposure) {
    // While automatic, the flow the building leaks: 1620 m³ × 0.2 / 3.6.
    EXPECT_NEAR(check.QLäck(), project.building.Bv_VOLYM * project.building.leakage.Bv_Leaking / 3.6f, 1e-3);
    check.setLäckageFlöde(0.3f);  // l/s·m² at 50 Pa
    check.setAomslut(1000);
    // Entered values replace the building's own flow of 90 l/s: 0.07 × 0.3 × 1000 = 21 l/s.
    EXPECT_NEAR(check.QLäck(), 0.07f * 0.3f * 1000, 1e-3);
    record.OBalans_LäckageFlöde = 10;
    // With an imbalance of 10, x is about 9.5 million, and dividing by its square takes the 21 l/s
    // down to about 2e-13.
    const float x = (10 / 0.3f) * 1000 * (20 / 0.07f) + 1;
    EXPECT_NEAR(check.QLäck(), 0.07f * 0.3f * 1000 / (x * x), 1e-9);
    // A zero coefficient gives the marker. QLäck_Energy multiplies it like any other flow, to
    // about -13058, so the marker is recognisable in QLäck itself.
    record.Koefficient_E = 0;
    EXPECT_EQ(check.QLäck(), -9999);
    EXPECT_NEAR(check.QLäck_Energy(), -9999 * 1.01f * 1.293f, 1e-2);
}

TEST_F(Check, RecoveryAtTheIndoorTemperatureIsWhole) {
    // Two equal temperatures leave a difference of 0, and the answer is then a defined 1.
    EXPECT_EQ(check.Efficiency(1, 1, 21, 21), 1);
    EXPECT_EQ(check.PCDQ(1, 1), 0) << "no run, no flow";
}

TEST_F(Check, ACopyKeepsTheSiteAsItsOwn) {
    FEBY12_PAM_Class copy;
    // The copy gets the resolved site values written in and their automatic flags cleared, so it
    // no longer follows a site. Other flags, such as UM_Auto, stay automatic.
    PassiveHouseCheck::CopyOf(copy, record, sources);
    EXPECT_FALSE(copy.Ort_Auto || copy.Klimatzon_Auto || copy.DVUT_12_Auto);
    EXPECT_EQ(copy.Ort_, 5);
    EXPECT_EQ(copy.Klimatzon_, 2);
    EXPECT_FLOAT_EQ(copy.DVUT_12_, -19.5f);
    EXPECT_TRUE(copy.UM_Auto);
}

/// A run of the default flats with one unit of district heating that buys `bought` MWh.
TEST(DeliveredEnergy, CountsRunElectricityAndEachUnitByItsFuelAndUnit) {
    Project project = NewProject(DefaultBuilding::Apartments, shippedEnergyCatalogue());
    project.building.Bv_Totalyta = 100;
    PrimärEnergiUnits unit;
    unit.FuelNr = districtHeatingFuel;
    unit.sort = "MWh";
    unit.Energy = 1000;
    project.HeatingSystem.units = {unit};
    ::Run run;
    // The type is written ::Run because testing::Test has a member function Run that hides it in a
    // test body. Units of the run pair with units of the project by index.
    run.supply.units.resize(1);
    run.supply.units[0].Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought) = 2;
    run.RunResult[Term::LightPart].Ene(DayPart::Day) = 7000;
    run.RunResult[Term::FanPart].Ene(DayPart::Night) = 5000;
    const PassiveHouseSources sources{project, &run, {}};
    // Heat is 2 MWh × 1000 kWh / 100 m² = 20. Electricity is already per square metre in Wh, so
    // day and night add up to (7000 + 5000) / 1000 = 12.
    EXPECT_NEAR(deliveredEnergy(EnergyCarrier::DistrictHeating, sources), 20, 1e-4);
    EXPECT_NEAR(deliveredEnergy(EnergyCarrier::Electricity, sources), 12, 1e-4);
    EXPECT_EQ(deliveredEnergy(EnergyCarrier::OtherFuels, sources), 0);

    // Each unit's own conversion counts: 2 m³ × 10 / 100 m² = 0.2. Fuel number -1 falls under
    // other fuels.
    project.HeatingSystem.units[0].sort = "m3";
    project.HeatingSystem.units[0].Energy = 10;
    project.HeatingSystem.units[0].FuelNr = -1;
    EXPECT_NEAR(deliveredEnergy(EnergyCarrier::OtherFuels, sources), 0.2f, 1e-5);

    FEBY12_Nollenergihus_Class zero;
    ZeroEnergyCheck lines(zero, sources);
    EXPECT_NEAR(lines.E_el().Till, 12, 1e-4);
    // With the automatic flag off, the computed 12 no longer replaces what is entered. The two
    // functions below read the record directly, and E_Sum_Till leaves the 4 in Från out.
    zero.E_el_.Till_Auto = false;
    zero.E_el_.Till = 10;
    zero.E_el_.Från = 4;
    EXPECT_FLOAT_EQ(lines.E_el().Till, 10) << "an entered value stays";
    EXPECT_FLOAT_EQ(Balans_Qvote(zero.E_el_), 15);
    EXPECT_FLOAT_EQ(E_Sum_Till(zero), 10);
}

TEST(PassiveHouseVerdict, FollowsTheClimate) {
    // The default flats, one check in each climate: the colder, the higher the heat-loss number.
    float last = 0;
    // The order matters: each number is compared with the one before it, so the sites must go from
    // mild to cold.
    for (const char* name : {"Malmö", "Stockholm", "Kiruna"}) {
        Project project = NewProject(DefaultBuilding::Apartments, shippedEnergyCatalogue());
        project.site.climate = svebyIdentity(findSvebySite(name));
        const ClimateClass& climate = shippedClimate(name);
        const auto run = calculate(project, climate);
        FEBY12_PAM_Class record;
        // The check reads the inputs kept by the run, so that project data and results belong
        // together.
        const PassiveHouseSources sources{*run.inputs, &run, passiveHouseSite(climate.identity, {})};
        PassiveHouseCheck check(record, sources);
        const float number = check.VFTdvut();
        EXPECT_GT(number, last) << name;
        last = number;
    }
}

}  // namespace
namespace {

// Malmö and Stockholm both lie in zone 3 and so share the zone's limit; what separates them is the
// heat loss at their design temperatures.
TEST(PassiveHouseVerdict, TheSameHousePassesInMalmöButNotFurtherNorth) {
    for (const auto& [site, passes] : {std::pair{"Malmö", true}, {"Stockholm", false}, {"Kiruna", false}}) {
        const ClimateClass& climate = shippedClimate(site);
        const auto run = calculate(nearlyPassiveFlats(site), climate);
        FEBY12_PAM_Class record;
        PassiveHouseCheck check(record, {*run.inputs, &run, passiveHouseSite(climate.identity, {})});
        EXPECT_EQ(check.VFTdvut() <= *check.Krav_Värmeförlusttal(), passes) << site;
    }
}

}  // namespace

TEST(RuleSetEnergy, CountsTheSharesOfTheUsesAndTheHeatBoughtPerSquareMetre) {
    ::Run run;
    // Results are in Wh per square metre, while the expected sums are in kWh, hence a factor of
    // 1000 below.
    const auto set = [&](Term term, float whPerM2) { run.RunResult[term].Ene(DayPart::WholeDay) = whPerM2; };
    set(Term::CoolMachEl, 2000), set(Term::CoolMachWaterEl, 1000), set(Term::LightPart, 10000);
    set(Term::FanPart, 5000), set(Term::ExtraEl, 1500), set(Term::AuxPart, 20000);
    run.supply.units.resize(2);
    // Heat is summed over the consumers, and All is not added on top: (12000 + 4000) / 200 m² =
    // 80, where counting it too would give 100.
    run.supply.units[0].Energy(DayPart::WholeDay, HeatConsumer::Radiators, EnergyStep::Bought) = 12000;
    run.supply.units[1].Energy(DayPart::WholeDay, HeatConsumer::HotWater, EnergyStep::Bought) = 4000;
    run.supply.units[1].Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought) = 4000;
    Swedish_Roules_Class rules;
    rules.LightPart = 0.5, rules.AuxPart_ = 0.25, rules.AreaATemp = 200;
    const RuleSetEnergy energy = ruleSetEnergy(rules, run);
    // Light and auxiliary power count by their shares, 0.5 × 10 and 0.25 × 20. Cooling counts its
    // 2 + 1 kWh threefold.
    EXPECT_DOUBLE_EQ(energy.Energy_CoolMashine, 3 * 3.0);  // not electrically heated
    EXPECT_DOUBLE_EQ(energy.Energy_Light, 5);
    EXPECT_DOUBLE_EQ(energy.Energy_Fan, 5);
    EXPECT_DOUBLE_EQ(energy.Energy_ExtraEl, 1.5);
    EXPECT_DOUBLE_EQ(energy.Energy_Aux, 5);
    EXPECT_DOUBLE_EQ(energy.Energy_Heat, 80);
    EXPECT_DOUBLE_EQ(energy.Energy_Total, 9 + 5 + 5 + 1.5 + 5 + 80);
    // Without an area the heat is 0 instead of a division by zero.
    rules.AreaATemp = 0;
    EXPECT_EQ(ruleSetEnergy(rules, run).Energy_Heat, 0);
}
