#include "engine/rules/building_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calculate.h"
#include "engine/rules/legacy_record.h"
#include "engine/rules/solar_sharing.h"
#include "project/rules/energy_carriers.h"
#include "results/rules/property_shares.h"
#include "results/rules/rule_zones.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

constexpr std::int16_t districtHeat = 1, pellets = 5, ownFuel = 0;

PrimärEnergiUnits boiler(std::int16_t fuel, float kWhPerUnit = 1) {
    PrimärEnergiUnits unit;
    unit.Heater_Nr = 2;
    unit.FuelNr = fuel;
    unit.SortNr = unit.FuelsMenyNr = 1;
    unit.Energy = kWhPerUnit;
    unit.Efficiency = 1;
    return unit;
}

/// A year of 100 m² that is put together by hand, in kWh/m².
class HandMadeYear : public testing::Test {
protected:
    void buy(const PrimärEnergiUnits& unit, float energy, HeatConsumer consumer = HeatConsumer::Radiators) {
        project->HeatingSystem.units.push_back(unit);
        EnergyTable& table = run.supply.units.emplace_back().Energy;
        for (HeatConsumer column : {consumer, HeatConsumer::All})
            table(DayPart::WholeDay, column, EnergyStep::Bought) = energy * 100 / unit.Energy;
    }
    void use(Term term, float energy) {
        run.RunResult[term].Ene = {energy * 1000, energy * 600, energy * 400};
    }
    RuleCheck check(std::int16_t version) {
        project->rules.Version = version;
        project->rules.Primärenergifaktor_Ort = 1.2f;
        run.inputs = project;
        return checkBuildingRules(run, 0);
    }

    std::shared_ptr<Project> project = std::make_shared<Project>(plainBox());
    ::Run run;
};

TEST_F(HandMadeYear, HeatIsDividedByTheGeographicFactorAndElectricityIsWeighted) {
    buy(boiler(districtHeat), 60);
    use(Term::FanPart, 10);
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, 66);
    EXPECT_FLOAT_EQ(check(24).SpecifikEnergi_ÄrVärde, 70);
    // The ventilation buys nothing: its factor is marked, and the mark too is divided by the site's factor.
    EXPECT_FLOAT_EQ(check(25).Primärenergifaktor_Värme_PE(Värmetyp::Ventilation), 999);
    EXPECT_FLOAT_EQ(check(25).Primärenergifaktor_Värme_TOT(Värmetyp::Ventilation), 999 / 1.2f);
    EXPECT_FLOAT_EQ(check(25).Primärenergifaktor_Värme_TOT(Värmetyp::Radiators), 1 / 1.2f);

    PrimärEnergiUnits electric = boiler(electricityFuel);
    electric.Fuel.Name = "Electricity";
    buy(electric, 6);
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, 66 + 6 * 1.6f / 1.2f);
}

TEST_F(HandMadeYear, TheGeographicFactorDividesTheHeatingOfRoomsAndAirButNotHotWater) {
    buy(boiler(districtHeat), 60);
    buy(boiler(districtHeat), 10, HeatConsumer::Ventilation);
    PrimärEnergiUnits electric = boiler(electricityFuel);
    buy(electric, 20, HeatConsumer::HotWater);
    // 70 / 1.2 + 20 × 1.6, where dividing all of it would give (70 + 32) / 1.2 = 85.
    const RuleCheck check = this->check(25);
    EXPECT_FLOAT_EQ(check.SpecifikEnergi_ÄrVärde, 70 / 1.2f + 32);
    EXPECT_FLOAT_EQ(check.Värme_ÄrVärde_PE, 102);
    using enum Värmetyp;
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Värme_PE(HotWater), 1.6f);
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Värme_TOT(HotWater), 1.6f);
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Värme_TOT(Ventilation), 1 / 1.2f);
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Värme_PE(All), 102 / 90.0f);
    EXPECT_FLOAT_EQ(check.Primärenergifaktor_Värme_TOT(All), (70 / 1.2f + 32) / 90);
    // Before BBR 25 nothing is weighted or divided.
    EXPECT_FLOAT_EQ(this->check(24).SpecifikEnergi_ÄrVärde, 90);
}

TEST_F(HandMadeYear, OwnFactorsReachEveryFuel) {
    buy(boiler(pellets, 4800), 60);
    buy(boiler(ownFuel), 12);
    project->primaryEnergyFactors.TAL(10) = 0.6f;
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, 72 / 1.2f);
    project->primaryEnergyFactors.UseStandard = false;
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, (36 + 12) / 1.2f);
    EXPECT_FLOAT_EQ(check(24).SpecifikEnergi_ÄrVärde, 72);
}

TEST_F(HandMadeYear, CoolingMachinesCountMoreWithoutElectricHeating) {
    use(Term::CoolMachEl, 3);
    use(Term::CoolMachWaterEl, 1);
    use(Term::CoolDistrict, 7);
    project->rules.Frikyla_ÄrVärde = 2;
    // BBR 25 weighs the bought district cooling, 7 less the free 2, by 0.4.
    EXPECT_FLOAT_EQ(check(24).SpecifikEnergi_ÄrVärde, 5 + 4 * 3);
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, 5 * 0.4f + 4 * 1.875f * 1.6f);
    run.supply.MaxPower_Electric(DayPart::WholeDay) = 3;
    EXPECT_FLOAT_EQ(check(24).SpecifikEnergi_ÄrVärde, 5 + 4);
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, 5 * 0.4f + 4 * 1.6f);
}

// District cooling counts 0.4 of its bought energy in BBR 25, the project's own factor where it has its own.
TEST_F(HandMadeYear, DistrictCoolingWeighsFourTenthsInBbr25) {
    buy(boiler(districtHeat), 60);
    use(Term::CoolDistrict, 20);
    // 60 / 1.2 + 0.4 × 20 = 58 kWh/m², where weighing the cooling in full would give 70.
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, 58);
    EXPECT_FLOAT_EQ(check(25).Primärenergifaktor_Kyla, 0.4f);
    EXPECT_FLOAT_EQ(check(24).SpecifikEnergi_ÄrVärde, 80);
    project->primaryEnergyFactors.UseStandard = false;
    project->primaryEnergyFactors.TAL(3) = 1;
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, 70);
}

// A project that leaves the rules' factors without typing its own weighs district cooling in full.
TEST_F(HandMadeYear, OwnFactorsStartAtOneForDistrictCooling) {
    buy(boiler(districtHeat), 60);
    use(Term::CoolDistrict, 20);
    project->primaryEnergyFactors.UseStandard = false;
    // 60 / 1.2 + 1.0 × 20 = 70 kWh/m².
    EXPECT_FLOAT_EQ(check(25).SpecifikEnergi_ÄrVärde, 70);
}

// Without envelope area the check has no mean U-value to judge, and the building fails that requirement.
TEST_F(HandMadeYear, ABuildingWithoutEnvelopeAreaFailsItsMeanUValue) {
    EXPECT_GT(check(24).UM_Ärvärde, 0);
    Building& building = project->building;
    for (Wall& wall : building.walls.Bv_Wall) wall.area = 0;
    building.Bv_Roof.area = building.Bv_Base.area = 0;
    const RuleCheck none = check(24);
    EXPECT_EQ(none.UM_Ärvärde, -1);
    EXPECT_FALSE(none.UM_Godkänd);
}

TEST_F(HandMadeYear, OnlyThePropertysElectricityCounts) {
    use(Term::LightPart, 20);
    use(Term::AuxPart, 30);
    BBR_Class& rules = project->rules;
    rules.Fastighetsel_Belysning = 25;
    rules.Fastighetsel_Maskiner_Andel = 10;
    EXPECT_FLOAT_EQ(check(24).SpecifikEnergi_ÄrVärde, 25);
    EXPECT_FLOAT_EQ(check(24).Brukarel_ÄrVärde, 30);
    EXPECT_EQ(Andelskvot(rules, run.RunResult, SharedUse::Lighting), 1);
    rules.Fastighetsel_Sort = PropertyElectricityEntry::Shares;
    EXPECT_FLOAT_EQ(check(24).SpecifikEnergi_ÄrVärde, 3);
    // Of the equipment's 30 kWh/m², 3 are the property's and 27 the tenants': each part is its share of the
    // whole, not its ratio to the other (3/27 and 9).
    EXPECT_FLOAT_EQ(GETBRUKPART(check(24), SharedUse::Equipment), 0.9f);
    EXPECT_FLOAT_EQ(GETFASTPART(check(24), SharedUse::Equipment), 0.1f);
}

TEST_F(HandMadeYear, APropertyShareIsTheEnteredPartOfTheRunsUse) {
    use(Term::LightPart, 20);
    BBR_Class& rules = project->rules;
    const auto lighting = [&] { return Andelskvot(rules, run.RunResult, SharedUse::Lighting); };
    rules.Fastighetsel_Belysning = 5;
    EXPECT_FLOAT_EQ(lighting(), 0.25f);
    rules.Fastighetsel_Belysning = -5;
    EXPECT_FLOAT_EQ(lighting(), -0.25f);                               // no lower limit
    EXPECT_EQ(Andelskvot(rules, run.RunResult, SharedUse::Extra), 0);  // nothing used
    rules.Fastighetsel_Sort = PropertyElectricityEntry::Shares;
    rules.Fastighetsel_Belysning_Andel = 150;
    EXPECT_FLOAT_EQ(lighting(), 1.5f);  // no upper limit either
}

TEST_F(HandMadeYear, AFigureEqualToItsLimitPasses) {
    buy(boiler(districtHeat), 115);
    project->rules.Effekt_MaxInstallerad_Auto = project->rules.ElUppvärmt_Auto = false;
    project->rules.Effekt_MaxInstallerad_Eget = 5.5f;
    for (Wall& wall : project->building.walls.Bv_Wall) wall.uValue = 0.4f;
    EXPECT_TRUE(check(24).passes());
    use(Term::FanPart, 0.01f);
    EXPECT_FALSE(check(24).passes());
}

TEST_F(HandMadeYear, AFigureThatIsNoNumberMeetsNoLimit) {
    buy(boiler(districtHeat), 50);
    project->rules.Effekt_MaxInstallerad_Auto = project->rules.ElUppvärmt_Auto = false;
    EXPECT_TRUE(check(24).Energi_Ok);
    project->primaryEnergyFactors = {.UseStandard = false};
    project->primaryEnergyFactors.TAL(2) = -1.71e38f;
    project->rules.Primärenergifaktor_Ort = 1e-38f;
    const RuleCheck endless = check(25);
    ASSERT_FALSE(std::isfinite(endless.SpecifikEnergi_ÄrVärde));
    EXPECT_FALSE(endless.Energi_Ok);
    EXPECT_FALSE(endless.passes());
}

// 50 kWh/m² meets the limit when it is all the heat the building needed, and not when the heating fell short:
// the heat never supplied is missing from the figure.
TEST_F(HandMadeYear, AFigureThatLeavesOutHeatNeverSuppliedMeetsNoLimit) {
    buy(boiler(districtHeat), 50);
    project->rules.Effekt_MaxInstallerad_Auto = project->rules.ElUppvärmt_Auto = false;
    EXPECT_TRUE(check(24).Energi_Ok);
    run.supply.OkCalc = false;
    const RuleCheck shortOfHeat = check(24);
    EXPECT_FALSE(shortOfHeat.Energi_Ok);
    EXPECT_FALSE(shortOfHeat.passes());
    EXPECT_FALSE(Distrubute({{.zones = {shortOfHeat, check(24)}}}).Energi_Ok);
}

TEST(SolarSharing, UsesOfOnePriorityShareAndTheNextGetsTheRest) {
    using enum SolarUse;
    const struct {
        double production, lighting, fans, radiators;
    } cases[] = {{4, 1, 3, 0}, {8, 2, 6, 0}, {10, 2, 6, 2}, {99, 2, 6, 5}};
    for (const auto& row : cases) {
        PerSolarUse demand, delivered;
        demand(PropertyLighting) = 2;
        demand(Fans) = 6;
        demand(Radiators) = demand(TenantExtra) = 5;
        const double left = CheckPrior({.Solceller_UseForExtra_U = 0}, row.production, demand, delivered);
        EXPECT_EQ(left, std::max(row.production - 13, 0.0));
        EXPECT_EQ(delivered(PropertyLighting), row.lighting);
        EXPECT_EQ(delivered(Fans), row.fans);
        EXPECT_EQ(delivered(Radiators), row.radiators);
        EXPECT_EQ(delivered(TenantExtra), 0);
        EXPECT_EQ(demand(Fans), 6 - row.fans);
    }
}

TEST(SolarSharing, AHeatUseIsServedForItsHeaterOrForAllWhenSetSo) {
    SolarCellUse cells{.Solceller_UseForFan = 4, .Solceller_UseAllHeater = 0};
    cells.Solceller_UseForRad.fill(0);
    cells.Solceller_UseForRad(0) = 3;  // for all heaters
    cells.Solceller_UseForRad(2) = 5;
    const int fans = 6, radiators = 10;
    EXPECT_TRUE(GETPRI(cells, 4, fans, 0));
    EXPECT_FALSE(GETPRI(cells, 3, radiators, 1));
    EXPECT_TRUE(GETPRI(cells, 5, radiators, 2));
    cells.Solceller_UseAllHeater = 1;
    EXPECT_TRUE(GETPRI(cells, 3, radiators, 1));
    EXPECT_TRUE(GETPRI(cells, 5, radiators, 2));
    for (int use : {0, 13}) EXPECT_FALSE(GETPRI(cells, 4, use, 0));
}

/// Cooled, with extra users, a small electric boiler and district heating.
Project mixedOffice() {
    Project project = ventilatedOffice(SystemType::VariableAirVolume, true);
    project.Bv_ExtraEl = {{.Effekt = 1}};
    project.HeatingSystem.units = {boiler(electricityFuel), boiler(districtHeat)};
    project.HeatingSystem.units[0].Limited = true;
    project.HeatingSystem.units[0].LimitedPower = 2;
    project.rules.Version = 25;
    project.rules.Fastighetsel_Extra = 4;
    return project;
}

TEST(SolarSharing, EndlessSunCoversEachUseOnceAndNoOtherFuel) {
    Project project = mixedOffice();
    project.HeatingSystem.units.emplace_back().Heater_Nr = solarCellHeater;
    ::Run run = calculate(project, shippedClimate("Göteborg"));
    const RuleCheck dark = *run.ruleCheck;
    ASSERT_GT(dark.Kyla_Kylmask_Air_ÄrVärde, 0.1);

    // The figures by class, which serve a climate without an hourly year.
    run.solarCells = nullptr;
    UnitResults& cells = run.supply.units.back();
    cells.SolarCellEnergy(DayPart::WholeDay) = 1e9;
    for (auto& classes : cells.classes)
        for (UnitClassResult& result : classes) result.SolCellEnergy.fill(1e6);
    const RuleCheck sunny = checkBuildingRules(run, 0);
    EXPECT_NEAR(sunny.Kyla_Solceller_ÄrVärde, dark.Kyla_Kylmask_Air_ÄrVärde + dark.Kyla_Kylmask_Water_ÄrVärde,
                1e-3);
    EXPECT_NEAR(sunny.Fastighetsel_Solceller_ÄrVärde_Tot, dark.Fastighetsel_Fläktar_ÄrVärde + 4, 1e-3);
    EXPECT_NEAR(sunny.Brukarel_Solceller_ÄrVärde_Ext, 8760 / 600.0 - 4, 1e-2);
    EXPECT_NEAR(sunny.Brukarel_ÄrVärde, 0, 1e-3);
    const UnitResults& district = run.supply.units[1];
    const float hotWater = district.yearly(EnergyStep::Bought, HeatConsumer::HotWater) / 600;
    const float rooms = district.yearly(EnergyStep::Bought) / 600 - hotWater;
    ASSERT_GT(hotWater, 0.1);
    // Göteborg's geographic factor divides the heating of rooms and air, not hot water.
    EXPECT_NEAR(sunny.SpecifikEnergi_ÄrVärde, rooms / 0.9 + hotWater, 1e-2);
    EXPECT_FLOAT_EQ(sunny.Byggnadens_primärenergital, sunny.SpecifikEnergi_ÄrVärde);
    // The effective factors are those of what the heating system buys, whatever the sun covers.
    const Värmetyp all = Värmetyp::All;
    ASSERT_GT(dark.Primärenergifaktor_Värme_PE(all), 1.01f);
    EXPECT_FLOAT_EQ(sunny.Primärenergifaktor_Värme_PE(all), dark.Primärenergifaktor_Värme_PE(all));

    // The field is the third unit: its rows and the sum row add up to the year's figure of each use.
    const SolarCellSharing& tables = sunny.solarSharing;
    const auto yearOf = [&](SolarUse use, int row) {
        return tables.Solceller_Levererat(use)(DayPart::Day, row) +
               tables.Solceller_Levererat(use)(DayPart::Night, row);
    };
    EXPECT_NEAR(yearOf(SolarUse::Fans, 3), sunny.Fastighetsel_Solceller_ÄrVärde_Fan, 1e-3);
    EXPECT_NEAR(yearOf(SolarUse::Fans, 0), sunny.Fastighetsel_Solceller_ÄrVärde_Fan, 1e-3);
    EXPECT_NEAR(yearOf(SolarUse::TenantExtra, 3), sunny.Brukarel_Solceller_ÄrVärde_Ext, 1e-2);
    EXPECT_EQ(yearOf(SolarUse::Fans, 1), 0);
    // Every demand met, with most of the endless production left in each class that has hours.
    int warm = 0;
    for (int c : run.statistics.classes()) warm = c;
    EXPECT_EQ(tables.Solceller_Behov(SolarUse::Fans)(DayPart::Day, warm), 0);
    EXPECT_GT(tables.Solceller_Klass(DayPart::Day, warm), 900);
    EXPECT_EQ(dark.solarSharing, SolarCellSharing{}) << "without cells nothing is shared";
}

TEST(SolarSharing, OneUseServedAloneTakesWhatIsLeftAsFarAsItNeeds) {
    SolarCellUse cells{.Solceller_UseForLight_B = 1, .Solceller_UseForFan = 2};
    RuleCheck check;
    SolarCellSharing& tables = check.solarSharing;
    tables.Solceller_Klass(DayPart::Night, -3) = 5;
    tables.Solceller_Behov(SolarUse::PropertyLighting)(DayPart::Night, -3) = 2;
    tables.Solceller_Behov(SolarUse::Fans)(DayPart::Night, -3) = 6;
    const int lighting = 1, fans = 6;
    EXPECT_EQ(GetSolar(check, cells, lighting, 2, 0, DayPart::Night, -3), 5) << "not served at 2";
    EXPECT_EQ(GetSolar(check, cells, lighting, 1, 0, DayPart::Night, -3), 3);
    EXPECT_EQ(check.Fastighetsel_Solceller_ÄrVärde_Bel, 2);
    EXPECT_EQ(tables.Solceller_Behov(SolarUse::PropertyLighting)(DayPart::Night, -3), 0);
    EXPECT_EQ(GetSolar(check, cells, fans, 2, 0, DayPart::Night, -3), 0);
    EXPECT_EQ(check.Fastighetsel_Solceller_ÄrVärde_Fan, 3);
    EXPECT_EQ(tables.Solceller_Behov(SolarUse::Fans)(DayPart::Night, -3), 3);
    EXPECT_EQ(tables.Solceller_Levererat(SolarUse::Fans)(DayPart::Night, 0), 0);
    for (int use : {0, 13}) EXPECT_EQ(GetSolar(check, cells, use, 1, 0, DayPart::Night, -3), 0);
    EXPECT_THROW(GetSolar(check, cells, fans, 2, 0, DayPart::Night, 101), Error);

    const RuleCheck before = check;
    EXPECT_FALSE(GetSolarFtemp(cells, lighting, 1, 0));
    EXPECT_EQ(check, before);
}

TEST(BuildingRules, ARunWithAFigureThatIsNoNumberFails) {
    // Each one damaged value that a project file once held.
    const auto damaged = {+[](Project& project) {
                              project.primaryEnergyFactors = {.UseStandard = false};
                              project.primaryEnergyFactors.TAL(2) = -1.71e38f;
                          },
                          +[](Project& project) { project.rules.Fastighetsel_Belysning = 3e38f; }};
    for (const auto damage : damaged) {
        Project project = mixedOffice();
        project.rules.Version = 25;
        damage(project);
        EXPECT_THROW(calculate(project, shippedClimate("Göteborg")), Error);
    }
}

TEST(BuildingRules, TheFirstCheckEqualsTheSecondAndIsFiled) {
    for (std::int16_t version : ruleVersions) {
        Project project = mixedOffice();
        project.site.climate = {.SVEBY16 = 63};
        project.rules.Version = version;
        const ::Run first = calculate(project, shippedClimate("Göteborg"));
        adoptDerivedInputs(project, first);
        EXPECT_EQ(project.rules.lastCheck, *first.ruleCheck);
        EXPECT_EQ(calculate(project, shippedClimate("Göteborg")).ruleCheck, first.ruleCheck) << version;
    }
}

// The check fills the heat factors of the four uses; the fifth place keeps what the project file held.
TEST(BuildingRules, TheSpareHeatFactorKeepsWhatTheProjectHeld) {
    Project project = mixedOffice();
    project.rules.lastCheck.Primärenergifaktor_Värme_PE(Värmetyp::Spare) = 1.5f;
    project.rules.lastCheck.Primärenergifaktor_Värme_TOT(Värmetyp::Spare) = 1.25f;
    const ::Run run = calculate(project, shippedClimate("Göteborg"));
    adoptDerivedInputs(project, run);
    EXPECT_EQ(project.rules.lastCheck.Primärenergifaktor_Värme_PE(Värmetyp::Spare), 1.5f);
    EXPECT_EQ(project.rules.lastCheck.Primärenergifaktor_Värme_TOT(Värmetyp::Spare), 1.25f);
    EXPECT_NE(project.rules.lastCheck.Primärenergifaktor_Värme_PE(Värmetyp::All), 0);
}

// The run's own term of the rules carries the specific energy, the version and the energy limit.
TEST(BuildingRules, TheRulesTermHoldsTheFigureTheVersionAndTheLimit) {
    Project project = mixedOffice();
    project.rules.Version = 24;
    const ::Run run = calculate(project, shippedClimate("Göteborg"));
    ASSERT_TRUE(run.ruleCheck);
    const DayPartValues& figures = run.RunResult[Term::BBR].Ene;
    EXPECT_FLOAT_EQ(figures(DayPart::WholeDay), run.olderRuleFigures.SpecifikEnergi);
    EXPECT_EQ(figures(DayPart::Day), 24);
    EXPECT_GT(run.ruleCheck->SpecifikEnergi_Max, 0);
    EXPECT_FLOAT_EQ(figures(DayPart::Night), run.ruleCheck->SpecifikEnergi_Max);
}

TEST(BuildingRules, ZonesAreWeightedByAreaAndPeriodsByTime) {
    const auto zone = [](float area, float energy, float limit) {
        RuleCheck check;
        check.TotalArea = area;
        check.SpecifikEnergi_ÄrVärde = energy;
        check.SpecifikEnergi_Max = limit;
        return check;
    };
    const RulePeriod first{0.5f, {zone(100, 50, 40), zone(300, 30, 40)}};
    EXPECT_FLOAT_EQ(Distrubute({first}).SpecifikEnergi_ÄrVärde, 35);
    EXPECT_TRUE(Distrubute({first}).Energi_Ok);
    const RuleCheck both = Distrubute({first, {0.4f, {zone(400, 50, 20)}}});
    EXPECT_FLOAT_EQ(both.SpecifikEnergi_Max, 28);
    EXPECT_FALSE(both.Energi_Ok);
    EXPECT_THROW(Distrubute({{1, {}}}), Error);
}

// The combined report adds up cooling and solar electricity like the other sums, and gives the building's
// collected solar electricity over its own area.
TEST(BuildingRules, TheCombinationKeepsTheSumsItsReportShows) {
    const auto zone = [](float area, float cooling, float solar) {
        RuleCheck check;
        check.TotalArea = area;
        check.Kylenergi_ÄrVärde = check.Kylenergi_ÄrVärde_Komp = check.Kyla_Solceller_ÄrVärde_Komp = cooling;
        check.Solceller_ÄrVärde = check.Värme_FrånSolceller_Varmvatten = solar;
        check.Värme_ÄrVärde = check.Värme_ÄrVärde_PE = 10;
        return check;
    };
    const RuleCheck total = Distrubute({{1, {zone(100, 8, 4), zone(300, 4, 0)}}});
    EXPECT_FLOAT_EQ(total.TotalArea, 400);
    EXPECT_FLOAT_EQ(total.Kylenergi_ÄrVärde, 5);  // (100 × 8 + 300 × 4) / 400
    EXPECT_FLOAT_EQ(total.Kylenergi_ÄrVärde_Komp, 5);
    EXPECT_FLOAT_EQ(total.Kyla_Solceller_ÄrVärde_Komp, 5);
    EXPECT_FLOAT_EQ(total.Solceller_ÄrVärde, 1);
    EXPECT_FLOAT_EQ(total.Värme_FrånSolceller_Varmvatten, 1);
    EXPECT_FLOAT_EQ(total.Värme_ÄrVärde_PE, 10);
}

// The combination weighs the electric heating as it weighs the figures and counts as electrically heated
// unless that weight is nothing, takes the settings of the zone checked last with a whole normal-use version,
// names no climate, and has one factor of heat for every use.
TEST(BuildingRules, ZonesCombineIntoOneBuildingOfTheirOwn) {
    const auto zone = [](float area, bool electric, float heat, float weighted) {
        RuleCheck check;
        check.TotalArea = area;
        check.settings.ElUppvärmt = electric;
        check.settings.BenVersion = 1.6f;
        check.MyClimate_Name = "Kiruna";
        check.Värme_ÄrVärde = heat;
        check.Värme_ÄrVärde_Korr = check.Värme_ÄrVärde_PE = weighted;
        return check;
    };
    RuleCheck office = zone(100, true, 50, 30);
    office.settings.Version = 25;
    const RuleCheck mixed = Distrubute({{1, {zone(100, false, 50, 50), office}}});
    EXPECT_TRUE(mixed.settings.ElUppvärmt) << "half of the floor area is electrically heated";
    EXPECT_EQ(mixed.settings.BenVersion, 2);
    EXPECT_EQ(mixed.settings.Version, 25) << "the settings of the zone checked last";
    EXPECT_EQ(mixed.MyClimate_Name, "Kiruna") << "the climate all the zones share";
    RuleCheck elsewhere = zone(100, false, 50, 50);
    elsewhere.MyClimate_Name = "Lund";
    EXPECT_EQ(Distrubute({{1, {elsewhere, office}}}).MyClimate_Name, "") << "zones in climates of their own";
    for (Värmetyp use : Värmetyper{}) EXPECT_FLOAT_EQ(mixed.Primärenergifaktor_Värme_TOT(use), 0.8f);
    // Three equal zones, and periods whose shares are not scaled to a whole year
    const RulePeriod thirds{0.5f, {zone(100, true, 1, 1), zone(100, true, 1, 1), zone(100, true, 1, 1)}};
    EXPECT_TRUE(Distrubute({thirds, {0.4f, {zone(70, true, 1, 1)}}}).settings.ElUppvärmt);
    // Electric heating of weight 0 × 1 + 0 × 0 = 0, or of a period that has no share of the year
    EXPECT_FALSE(Distrubute({{1, {zone(100, false, 1, 1), zone(300, false, 1, 1)}}}).settings.ElUppvärmt);
    EXPECT_FALSE(
        Distrubute({{1, {zone(100, false, 1, 1)}}, {0, {zone(100, true, 1, 1)}}}).settings.ElUppvärmt);
}

// The older record codes BBR 16, 19, 20, 21 and 22 as 1 to 5 and every other version as 6, and counts the
// zones from the last of three up to BBR 21, of four after.
TEST(BuildingRules, TheOlderRecordGetsTheVersionAndZoneCodes) {
    struct Case {
        std::int16_t version, zone;
        int code;
        std::int16_t zoneCode;
    };
    for (const Case& c : {Case{25, 1, 6, 3}, {21, 1, 4, 2}, {22, 4, 5, 0}, {17, 2, 6, 2}, {23, 2, 6, 2}}) {
        RuleCheck check;
        check.settings.Version = c.version;
        check.settings.Zon = c.zone;
        LegacyRules legacy;
        legacy.BBRMinne.zone = 1;
        PutToLegacy(legacy, check);
        EXPECT_EQ(legacy.BBRMinne.version, c.code) << c.version;
        EXPECT_EQ(legacy.BBR_Text.zone, c.zoneCode) << c.version;
        EXPECT_EQ(legacy.BBRMinne.zone, 1) << "the zone chosen with the building type stays";
    }
}

// The older figures name the version whose limits the check used, the newest one they know for BBR 25, and
// not BBR 24 for every version without a code of its own.
TEST(BuildingRules, TheOlderFiguresNameTheVersionOfTheCheck) {
    for (const auto& [version, named] : std::initializer_list<std::pair<std::int16_t, float>>{
             {16, 16}, {17, 16}, {19, 19}, {21, 21}, {23, 22}, {24, 24}, {25, 24}}) {
        RuleCheck check;
        check.settings.Version = version;
        EXPECT_EQ(olderRuleFigures(::Run{}, check).Version, named) << version;
    }
}

}  // namespace
