#include "engine/rules/legacy_figures.h"

#include <gtest/gtest.h>

#include "climate/sites.h"
#include "project/project.h"
#include "results/run.h"
#include "support/buildings/buildings.h"

namespace {

using enum LegacyVersion;
using enum LegacyBuildingType;
using enum LegacyRow;

constexpr int index(LegacyVersion version) { return static_cast<int>(version); }
constexpr int code(LegacyBuildingType type) { return static_cast<int>(type); }

class OlderReport : public testing::Test {
protected:
    OlderReport() {
        project->building.Bv_Totalyta = 1000;
        run.inputs = project;
    }
    LegacyRequirement requirement() const { return legacyRequirement(choices, *project, run); }
    void use(Term term, float day, float night) {
        run.RunResult[term].Ene = {(day + night) * 1000, day * 1000, night * 1000};
    }

    std::shared_ptr<Project> project = std::make_shared<Project>(plainBox());
    ::Run run;
    LegacyChoices choices{.airFlowChoice = 3};
};

TEST_F(OlderReport, ElectricPremisesInZoneThreeMayInstallPowerForTheirAreaAndDesignFlow) {
    choices.zoneOption = 1;  // zone III of four
    choices.electricHeating = true;
    choices.designFlow = 0.5f;
    for (LegacyVersion version : {BBR22, BBR24}) {
        choices.version = index(version);
        const LegacyRequirement power = requirement();
        EXPECT_EQ(power.zoneNumber, 3);
        EXPECT_TRUE(power.hasPowerLimit);
        EXPECT_NEAR(power.areaAddition, 870 * 0.025, 1e-4);
        EXPECT_NEAR(power.flowPowerAddition, 0.022 * 0.15 * 1000, 1e-4);
        EXPECT_NEAR(power.powerLimit, 29.55, 1e-4);
    }
}

TEST_F(OlderReport, RequirementsOfEachVersionZoneAndType) {
    // Mean flow 0.5 l/s·m² where a flow is given; 1000 m² unless said.
    const struct {
        LegacyVersion version;
        int zoneOption;
        LegacyBuildingType type;
        bool electric;
        float meanFlow, area;
        float energy, withAddition, powerLimit, uLimit;
    } cases[] = {
        {BBR15, 0, Premises, true, 0.5f, 1000, 100, 110.5f, 0, 0},  // no power limit before BBR 16
        {BBR15, 1, Flats, false, 0.5f, 1000, 130, 130, 0, 0},       // dwellings get no flow addition
        {BBR19, 0, Premises, false, 0.5f, 1000, 80, 90.5f, 0, 0.6f},
        {BBR19, 0, Premises, false, 1.4f, 1000, 80, 125.5f, 0, 0.6f},  // the flow counts up to 1
        {BBR19, 0, Premises, false, 0.3f, 1000, 80, 80, 0, 0.6f},
        {BBR20, 2, Premises, true, 0.5f, 1000, 95, 104.75f, 5.5f + 30.45f + 4.5f, 0.6f},
        {BBR16, 1, Flats, true, 0, 200, 75, 75, 5 + 2.1f, 0.4f},
        {BBR16, 2, Flats, false, 0, 200, 150, 150, 0, 0.5f},
        {BBR16, 0, Premises, false, 0, 200, 90, 90, 0, 0.7f},  // the engine's BBR 16 premises
        {BBR24, 3, SmallHouse, false, 0, 40, noRequirement, noRequirement, 0, 0.33f},
        // The small premises: a requirement only with electric heating, no power limit, no flow addition to
        // the power; the small house none at all, its power limit 9999 with the area's addition.
        {BBR24, 0, SmallPremises, true, 0.5f, 40, 55, 61.75f, noRequirement, 0.33f},
        {BBR22, 1, SmallPremises, false, 0.5f, 40, noRequirement, noRequirement + 10.5f, 0, 0.33f},
        {BBR22, 0, SmallHouse, true, 0, 140, noRequirement, noRequirement, noRequirement + 10 * 0.025f,
         0.33f},
        {Estonia, 2, Premises, false, 0.5f, 1000, 220, 220, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << index(c.version) << ' ' << code(c.type) << ' ' << c.meanFlow);
        choices.version = index(c.version);
        choices.zoneOption = c.zoneOption;
        choices.buildingType = code(c.type);
        choices.electricHeating = c.electric;
        choices.ownMeanFlow = c.meanFlow;
        choices.designFlowAsMean = true;
        project->building.Bv_Totalyta = c.area;
        const LegacyRequirement figures = requirement();
        EXPECT_FLOAT_EQ(figures.energy, c.energy);
        EXPECT_NEAR(figures.withAddition(), c.withAddition, 1e-4);
        EXPECT_NEAR(figures.powerLimit, c.powerLimit, 1e-4);
        EXPECT_EQ(figures.hasPowerLimit, c.powerLimit > 0);
        EXPECT_FLOAT_EQ(figures.meanULimit, c.uLimit);
    }
}

TEST_F(OlderReport, InstalledPowerIsThatOfTheElectricUnits) {
    PrimärEnergiUnits pump, boiler, pellets;
    pump.FuelNr = boiler.FuelNr = electricityFuel;
    pump.Heater_Nr = 6;
    pump.LimitedPower = 12;
    pump.LimitedPowerType = PowerRating::HeatAtCop;
    pump.LimitedPowerTypeData = 3;
    boiler.Heater_Nr = 2;
    boiler.LimitedPower = 9;
    boiler.LimitedPowerType = PowerRating::HeatAtCop;
    pellets.FuelNr = 5;
    pellets.LimitedPower = 50;
    Primärenergi system;
    EXPECT_EQ(InstalledElecticalPower(system), 0);
    system.units = {pump, boiler, pellets};
    EXPECT_FLOAT_EQ(InstalledElecticalPower(system), 12.0f / 3 + 9);
    // An electric unit that the editor stored without a limit adds nothing, where 1E20 kW would swamp the
    // sum.
    PrimärEnergiUnits unlimited = boiler;
    unlimited.LimitedPower = 1e20f;
    system.units.push_back(unlimited);
    EXPECT_FLOAT_EQ(InstalledElecticalPower(system), 12.0f / 3 + 9);
}

TEST_F(OlderReport, EnergyTableSharesTheElectricityAndSumsTheGroups) {
    use(Term::CoolMachEl, 2, 1);
    use(Term::LightPart, 8, 2);
    use(Term::AuxPart, 6, 4);
    use(Term::FanPart, 3, 2);
    use(Term::HeatRad, 30, 20);
    use(Term::CoolMachDi, 4, 0);
    use(Term::SolCellPart, 5, 0);
    choices.lightingShare = 30;
    choices.ownFreeCooling = 1;
    LegacyEnergyTable table = legacyEnergyTable(choices, run);
    EXPECT_FLOAT_EQ(table[CoolingAir].whole, 9);  // threefold without electric heating
    EXPECT_FLOAT_EQ(table[Lighting].whole, 3);
    EXPECT_FLOAT_EQ(table[TenantLighting].whole, 7);
    EXPECT_FLOAT_EQ(table[TenantEquipment].whole, 10);  // no share entered: all the tenants'
    // The solar electricity comes off the whole day only.
    EXPECT_FLOAT_EQ(table[PropertySum].whole, 9 + 3 + 5 - 5);
    EXPECT_FLOAT_EQ(table[PropertySum].day, 6 + 2.4f + 3);
    EXPECT_FLOAT_EQ(table[CoolingSum].whole, 3);
    EXPECT_TRUE(table.ownCoolingShown);
    EXPECT_FLOAT_EQ(table[SpecificEnergy].whole, 50 + 12 + 3);
    EXPECT_FLOAT_EQ(table[SpecificEnergy].night, 20 + 3 + 0.6f + 2);

    choices.electricHeating = true;
    EXPECT_FLOAT_EQ(legacyEnergyTable(choices, run)[CoolingAir].whole, 3);

    // Under the Estonian rules all of the lighting and equipment is the property's, weighted by 1.5, and
    // only a building that buys its cooling counts it.
    choices.version = index(Estonia);
    table = legacyEnergyTable(choices, run);
    EXPECT_FLOAT_EQ(table[PropertyUnweighted].whole, 3 + 10 + 10 + 5 - 5);
    EXPECT_FLOAT_EQ(table[PropertySum].whole, 23 * 1.5f);
    EXPECT_FLOAT_EQ(table[DistrictCooling].whole, 0);
    EXPECT_FALSE(table.ownCoolingShown);
    EXPECT_FLOAT_EQ(table[SpecificEnergy].whole, 23 * 1.5f + 50);
}

TEST_F(OlderReport, HeatingCanBeWhatTheUnitsBought) {
    PrimärEnergiUnits district, oil;
    district.sort = "MWh";
    district.Energy = 1000;
    oil.sort = "m3";
    oil.Energy = 9960;
    project->HeatingSystem.units = {district, oil};
    run.supply.units.resize(2);
    run.supply.units[0].Energy(DayPart::WholeDay, HeatConsumer::Radiators, EnergyStep::Bought) = 40;
    run.supply.units[1].Energy(DayPart::WholeDay, HeatConsumer::HotWater, EnergyStep::Bought) = 2;
    choices.useHeatingUnits = true;
    const LegacyEnergyTable table = legacyEnergyTable(choices, run);
    EXPECT_FLOAT_EQ(table[Radiators].whole, 40);
    EXPECT_FLOAT_EQ(table[HotWater].whole, 2 * 9960 / 1000.0f);
    // The units' year has no day and night of its own: those cells stay blank, not as an earlier table left
    // them.
    for (const LegacyRow row : {Radiators, HeatingCoil, HotWater, HeatSum})
        EXPECT_FALSE(table[row].dayAndNight);
    EXPECT_FLOAT_EQ(table[SpecificEnergy].day, (40 + 19.92f) * 10 / 24);
}

// A zone that the version does not offer becomes its northern zone, with that zone's figures.
TEST_F(OlderReport, AZoneTheVersionDoesNotOfferBecomesItsNorthernZone) {
    choices.version = index(BBR24);
    choices.buildingType = code(Premises);
    choices.zoneOption = choices.storedZone = 3;  // zone I of four
    EXPECT_EQ(requirement().energy, 105);
    chooseLegacyVersion(choices, index(BBR16), 0);  // neither a site nor a climate's zone
    EXPECT_EQ(choices.zoneOption, 2);               // zone I of three
    EXPECT_EQ(requirement().energy, 130);
}

TEST(OlderReportZones, FollowTheSiteTheClimateOrThePick) {
    LegacyRules legacy;
    legacy.BBRMinne.version = index(BBR24);
    legacy.BBR_Text.zone = 2;
    const int site = 1;
    // A Sveby site decides the four zones; the climate's zone of 2008 the three.
    LegacyChoices choices = legacyChoicesOf(legacy, site, 0, 1);
    EXPECT_EQ(choices.zoneOption, 4 - svebySite(site).BBR);
    EXPECT_EQ(choices.zone2008, 1);
    chooseLegacyVersion(choices, index(BBR19), site);
    EXPECT_EQ(choices.zoneOption, 2);  // zone I
    pickLegacyZone(choices, 0);
    EXPECT_EQ(choices.zone2008, 0);
    chooseLegacyVersion(choices, index(BBR16), site);
    EXPECT_EQ(choices.zoneOption, std::min(choices.storedZone, 2));  // the pick cleared the climate's zone
    chooseLegacyVersion(choices, index(BBR15), site);
    EXPECT_EQ(choices.zoneOption, std::min(choices.storedZone, 1));  // of two

    // What is stored comes back.
    choices.buildingType = code(SmallFlats);
    choices.version = index(BBR22);
    choices.zoneOption = 3;
    storeLegacyChoices(legacy, choices);
    const LegacyChoices back = legacyChoicesOf(legacy, 0, 0, 0);
    EXPECT_EQ(back.buildingType, code(SmallFlats));
    EXPECT_EQ(back.zoneOption, 3);
    EXPECT_EQ(back.version, index(BBR22));
}

TEST(OlderReportZones, TheThreeZonesOf2008LeaveTheFourOfBBR22AsTheyWere) {
    // Zone I of 2008 and of BBR 22 are the same three counties: read as an option of four it would be zone
    // II.
    LegacyRules legacy;
    for (const auto& [version, kept, zone2008] : {std::tuple{BBR24, 3, 1}, {BBR22, 1, 3}, {BBR22, 2, 2}}) {
        legacy.BBRMinne.version = index(version);
        legacy.BBR_Text.zone = static_cast<std::int16_t>(kept);
        EXPECT_EQ(legacyChoicesOf(legacy, 0, 0, zone2008).zoneOption, kept) << kept;
    }
    // Under BBR 16 to 21 the climate's zone decides; its southernmost is the first option.
    legacy.BBRMinne.version = index(BBR21);
    legacy.BBR_Text.zone = 2;
    EXPECT_EQ(legacyChoicesOf(legacy, 0, 0, 3).zoneOption, 0);
}

TEST(OlderReportZones, TheSettingsKeepPremisesOrADwellingAndClosingKeepsItsType) {
    LegacyRules legacy;
    LegacyChoices choices = legacyChoicesOf(legacy, 0, 0, 0);
    chooseLegacyVersion(choices, index(BBR19), 0);
    for (const auto& [type, option] : {std::pair{Premises, 0}, {Flats, 1}}) {
        choices.buildingType = code(type);
        storeLegacyChoices(legacy, choices, false);
        EXPECT_EQ(legacy.BBRMinne.buildingCode, option);
        EXPECT_EQ(legacy.BBR_Text.buildingCode, option);
        EXPECT_EQ(legacyChoicesOf(legacy, 0, 0, 0).buildingType, code(type));
        storeLegacyChoices(legacy, choices, true);
        EXPECT_EQ(legacy.BBRMinne.buildingCode, code(type));
        EXPECT_EQ(legacy.BBR_Text.buildingCode, option);
        EXPECT_EQ(legacyChoicesOf(legacy, 0, 0, 0).buildingType, code(type));
    }
    // From BBR 22 on, both keep the type.
    chooseLegacyVersion(choices, index(BBR22), 0);
    choices.buildingType = code(SmallFlats);
    storeLegacyChoices(legacy, choices, false);
    EXPECT_EQ(legacy.BBRMinne.buildingCode, code(SmallFlats));
    EXPECT_EQ(legacy.BBR_Text.buildingCode, code(SmallFlats));
}

}  // namespace
