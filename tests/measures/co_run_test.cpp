#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "climate/climate_loading.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "measures/co_run.h"
#include "platform/files.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "project/library/energy_catalogue_file.h"
#include "support/climates/climates.h"

namespace {

constexpr DayPart year = DayPart::WholeDay;

/// A zone whose file buys its heat as it uses it, at its power.
ZoneResult zoneWith(float energy, float power, float fileArea) {
    ZoneResult zone;
    zone.RunResult[Term::TotalHeat].Ene(year) = energy;
    zone.RunResult[Term::TotalHeat].Eff(year) = power;
    zone.fileArea = fileArea;
    zone.supply.Combined.all(year, HeatConsumer::All, EnergyStep::Bought) = energy * fileArea;
    zone.supply.MaxPower_Tot(year, HeatConsumer::All) = power * fileArea / 1000;
    return zone;
}

CoRunLayout twoByTwo(AreaKind kind, float area1, float area2, float total) {
    CoRunLayout layout;
    layout.Bv_ZonAntalArea = 2;
    layout.Bv_ZonAntalTime = 2;
    layout.entry(0, 0).TotArea = total;
    layout.areaZone(1) = {.AreaSort = static_cast<std::int16_t>(kind), .Area = area1};
    layout.areaZone(2) = {.AreaSort = static_cast<std::int16_t>(kind), .Area = area2};
    layout.timeZone(1) = {.TimeSort = 0, .Time = 5};
    layout.timeZone(2) = {.TimeSort = 0, .Time = 2};
    return layout;
}

TEST(CoRun, CombinesAreasWithinATimeZoneAndTimeZonesByTheirShares) {
    // Zones of 150 and 50 m², 5 and 2 days. Time zone 1: 0.75 × 100 + 0.25 × 60 = 90 with a power of
    // 0.75 × 10 + 0.25 × 20 = 12.5; time zone 2: 35 and 11.25. The year: 5/7 × 90 + 2/7 × 35 = 74.29, and the
    // larger power, 12.5.
    const CoRunLayout layout = twoByTwo(AreaKind::SquareMetres, 150, 50, 200);
    ZoneGrid zones;
    zones(1, 1) = zoneWith(100, 10, 150);
    zones(1, 2) = zoneWith(60, 20, 50);
    zones(2, 1) = zoneWith(40, 5, 150);
    zones(2, 2) = zoneWith(20, 30, 50);
    const CoRunResult result = combineZones(layout, zones, QDateTime({2026, 12, 28}, {9, 5, 3}));
    EXPECT_NEAR(result.RunResult[Term::TotalHeat].Ene(year), 74.29, 0.005);
    EXPECT_FLOAT_EQ(result.RunResult[Term::TotalHeat].Eff(year), 12.5);
    EXPECT_FLOAT_EQ(result.Bv_Totalyta, 200);
    EXPECT_FLOAT_EQ(result.ZoneAreas(1), 150);
    EXPECT_FLOAT_EQ(result.ZoneAreas(2), 50);
    EXPECT_FLOAT_EQ(result.ZoneAreas(0), 200);
    EXPECT_TRUE(result.RunLabel.endsWith(":20261228-090503"));
    // The sum under 0 is the zones' areas added up, not a total typed apart from them: 150 + 50 m² of a
    // typed 250, and 30 % + 50 % of 1 000 m².
    EXPECT_FLOAT_EQ(combineZones(twoByTwo(AreaKind::SquareMetres, 150, 50, 250), zones, {}).ZoneAreas(0),
                    200);
    EXPECT_FLOAT_EQ(combineZones(twoByTwo(AreaKind::Percent, 30, 50, 1000), zones, {}).ZoneAreas(0), 800);
    // Each file stands for its zone's area alone, so the bought energy is 74.29 kWh/m² of 200 m², and the
    // energy bought for heat shows it per m².
    EXPECT_NEAR(result.supply.Combined.all(year, HeatConsumer::All, EnergyStep::Bought), 74.29 * 200, 1);
    EXPECT_NEAR(result.RunResult[Term::PrimEnergy_Total].Ene(year), 74.29 * 1000, 5);  // kWh to Wh/m²
    // The bought powers add up as the zones' powers do: 12.5 W/m² of 200 m² is 2.5 kW, against 2.25 kW.
    EXPECT_NEAR(result.supply.MaxPower_Tot(year, HeatConsumer::All), 2.5, 1e-4);
}

TEST(CoRun, AreaFactorsAndZoneAreasFollowTheAreaKind) {
    const struct {
        CoRunLayout layout;
        float fileArea1, fileArea2;
        float factor1, factor2, area1, area2;
    } cases[] = {
        {twoByTwo(AreaKind::Percent, 30, 70, 1000), 1, 1, 0.3f, 0.7f, 300, 700},
        {twoByTwo(AreaKind::Percent, 30, 50, 1000), 1, 1, 0.3f, 0.5f, 300, 500},     // used as they are
        {twoByTwo(AreaKind::Percent, 100, 100, 200), 120, 80, 0.6f, 0.4f, 120, 80},  // each file's own area
        {twoByTwo(AreaKind::SquareMetres, 300, 700, 1000), 1, 1, 0.3f, 0.7f, 300, 700},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(areaFactor(c.layout, 1, c.fileArea1), c.factor1);
        EXPECT_FLOAT_EQ(areaFactor(c.layout, 2, c.fileArea2), c.factor2);
        EXPECT_FLOAT_EQ(zoneArea(c.layout, 1, c.fileArea1), c.area1);
        EXPECT_FLOAT_EQ(zoneArea(c.layout, 2, c.fileArea2), c.area2);
    }
    CoRunLayout one = twoByTwo(AreaKind::SquareMetres, 300, 700, 1000);
    one.Bv_ZonAntalArea = 1;
    EXPECT_EQ(areaFactor(one, 1, 55), 1);
}

TEST(CoRun, TimeSharesFollowTheTimeKind) {
    CoRunLayout layout = twoByTwo(AreaKind::SquareMetres, 1, 1, 2);
    EXPECT_FLOAT_EQ(timeShare(layout, 1), 5.0f / 7);
    EXPECT_FLOAT_EQ(timeShare(layout, 2), 2.0f / 7);
    layout.timeZone(1) = {.TimeSort = 1, .Time = 60};
    layout.timeZone(2) = {.TimeSort = 2, .Time = 40};  // an unknown unit takes the share before
    EXPECT_FLOAT_EQ(timeShare(layout, 1), 0.6f);
    EXPECT_FLOAT_EQ(timeShare(layout, 2), 0.6f);
    layout.Bv_ZonAntalTime = 1;
    EXPECT_EQ(timeShare(layout, 1), 1);  // one time zone is the whole week whatever it says
}

TEST(CoRun, ATimeZoneWithoutShareAddsNothing) {
    CoRunLayout layout = twoByTwo(AreaKind::SquareMetres, 150, 50, 200);
    layout.timeZone(2).Time = 0;
    ZoneGrid zones;
    zones(1, 1) = zoneWith(100, 10, 150);
    zones(1, 2) = zoneWith(60, 20, 50);
    zones(2, 1) = zoneWith(40, 50, 150);
    zones(2, 2) = zoneWith(20, 30, 50);
    const CoRunResult result = combineZones(layout, zones, {});
    EXPECT_NEAR(result.RunResult[Term::TotalHeat].Ene(year), 5.0 / 7 * 90, 0.005);
    EXPECT_FLOAT_EQ(result.RunResult[Term::TotalHeat].Eff(year), 12.5);  // not the 45 of the other zone
}

TEST(CoRun, TheRunIntoTheResultsBacksUpEachZoneAsItsAreaIsSummedAndAsItIsCombined) {
    const auto project = std::make_shared<const Project>();
    const auto notesOf = [&](const CoRunLayout& layout) {
        CoRunResult result;
        QStringList notes;
        for (int t = 1; t <= layout.timeZones(); ++t)
            for (int a = 1; a <= layout.areaZones(); ++a) result.zones(t, a) = ZoneResult{.project = project};
        for (const ZoneBackup& backup : zoneBackups(layout, result)) notes << backup.note + " " + backup.path;
        return notes;
    };
    CoRunLayout twoAreas = twoByTwo(AreaKind::SquareMetres, 150, 50, 200);
    twoAreas.Bv_ZonAntalTime = 1;
    twoAreas.entry(1, 1).Filname = "a.qh5";
    twoAreas.entry(1, 2).Filname = "b.qh5";
    EXPECT_EQ(notesOf(twoAreas),
              QStringList({"Res 2 a.qh5", "Res 2 b.qh5", "Res 3 a.qh5", "Res 4 a.qh5", "Res 3 b.qh5"}))
        << "the last zone's third run is its opening";
    // With one area zone no area is summed.
    CoRunLayout twoTimes = twoByTwo(AreaKind::SquareMetres, 150, 50, 200);
    twoTimes.Bv_ZonAntalArea = 1;
    twoTimes.entry(1, 1).Filname = "work.qh5";
    twoTimes.entry(2, 1).Filname = "weekend.qh5";
    EXPECT_EQ(notesOf(twoTimes), QStringList({"Res 3 work.qh5", "Res 4 work.qh5", "Res 3 weekend.qh5"}));
}

TEST(CoRun, OneZoneIsItsFile) {
    CoRunLayout layout = twoByTwo(AreaKind::SquareMetres, 150, 50, 200);
    layout.Bv_ZonAntalArea = 1;
    layout.Bv_ZonAntalTime = 1;
    ZoneGrid zones;
    zones(1, 1) = zoneWith(80, 12, 300);
    const CoRunResult result = combineZones(layout, zones, {});
    EXPECT_FLOAT_EQ(result.RunResult[Term::TotalHeat].Ene(year), 80);
    EXPECT_FLOAT_EQ(result.Bv_Totalyta, 300);  // the file's own, not the 150 typed for the area zone
    EXPECT_EQ(result.ZoneAreas(0), 0);
    EXPECT_EQ(result.ZoneAreas(1), 0);
}

TEST(CoRun, TheBuildingShownIsTheZoneFileCalculatedLast) {
    // The heating system's units, fuels and prices of the windows and sheets are those of cell (2, 2).
    const CoRunLayout layout = twoByTwo(AreaKind::SquareMetres, 150, 50, 200);
    ZoneGrid zones;
    for (int t = 1; t <= 2; ++t)
        for (int a = 1; a <= 2; ++a) {
            zones(t, a) = zoneWith(100, 10, a == 1 ? 150 : 50);
            Project file;
            file.HeatingSystem.units.resize(1);
            file.HeatingSystem.units[0].Name = QString("Panna %1,%2").arg(t).arg(a);
            zones(t, a)->project = std::make_shared<const Project>(file);
        }
    const ::Run run = coRunAsRun(combineZones(layout, zones, {}));
    ASSERT_EQ(run.inputs->HeatingSystem.units.size(), 1u);
    EXPECT_EQ(run.inputs->HeatingSystem.units[0].Name, "Panna 2,2");
    EXPECT_FLOAT_EQ(run.inputs->building.Bv_Totalyta, 200);
}

TEST(CoRun, RefusesWhatCannotBeCombined) {
    CoRunLayout layout = twoByTwo(AreaKind::SquareMetres, 150, 50, 200);
    ZoneGrid zones;
    zones(1, 1) = zones(1, 2) = zones(2, 1) = zoneWith(1, 1, 1);
    EXPECT_THROW(combineZones(layout, zones, {}), Error);  // cell (2, 2) is missing
    zones(2, 2) = zoneWith(1, 1, 1);
    layout.entry(0, 0).TotArea = 0.4f;
    EXPECT_THROW(combineZones(layout, zones, {}), Error);  // too small a total area
    layout.entry(0, 0).TotArea = 0.5f;
    EXPECT_NO_THROW(combineZones(layout, zones, {}));
    // Shares of no total too: the building would have no floor area to give its energies per m².
    EXPECT_THROW(combineZones(twoByTwo(AreaKind::Percent, 30, 70, 0), zones, {}), Error);
}

/// Project files written to a folder of their own.
class ZoneFiles : public testing::Test {
protected:
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    const Project school = NewProject(DefaultBuilding::School, catalogue);
    QTemporaryDir folder;

    QString write(const Project& project, const QString& name) {
        const QString path = folder.filePath(name);
        WriteProjectFile(project, path);
        return path;
    }
    CoRunInputs inputs(int threads = 0) const {
        return {.catalogue = catalogue, .climateFolders = {shippedClimateFolder()}, .threads = threads};
    }
};

TEST_F(ZoneFiles, TwoHalvesOfOneProjectGiveTheProjectsYear) {
    const QString path = write(school, "skola.qh5");
    const float area = school.building.Bv_Totalyta;
    CoRunLayout layout;
    layout.Bv_ZonAntalArea = 2;
    layout.Bv_ZonAntalTime = 1;
    layout.entry(0, 0).TotArea = area;
    layout.areaZone(1) = layout.areaZone(2) = {.AreaSort = 1, .Area = area / 2};
    layout.timeZone(1) = {.TimeSort = 0, .Time = 7};
    layout.entry(1, 1).Filname = layout.entry(1, 2).Filname = path;

    const CoRunResult combined = runCoRun(layout, inputs(), {});
    const Project read = ReadProjectFile(path, catalogue);
    const ::Run whole = calculate(read, LoadClimate(read.site.climate, {shippedClimateFolder()}));
    for (Term term : {Term::TotalHeat, Term::HeatRad, Term::ElTotal, Term::FanPart, Term::CoolTotal}) {
        const float expected = whole.RunResult[term].Ene(year);
        EXPECT_NEAR(combined.RunResult[term].Ene(year), expected, std::abs(expected) * 0.001 + 1e-3);
        const float power = whole.RunResult[term].Eff(year);
        EXPECT_NEAR(combined.RunResult[term].Eff(year), power, std::abs(power) * 0.001 + 1e-4);
    }
    const float bought = whole.supply.Combined.all(year, HeatConsumer::All, EnergyStep::Bought);
    EXPECT_NEAR(combined.supply.Combined.all(year, HeatConsumer::All, EnergyStep::Bought), bought,
                bought * 0.001);
    for (Term term : {Term::PrimEnergy_Total, Term::PrimEnergy_Radiator, Term::PrimEnergy_Hotwater}) {
        const float expected = whole.RunResult[term].Ene(year);
        EXPECT_GT(expected, 0);
        EXPECT_NEAR(combined.RunResult[term].Ene(year), expected, expected * 0.001);
    }
    const float peak = whole.supply.MaxPower_Tot(year, HeatConsumer::All);
    EXPECT_NEAR(combined.supply.MaxPower_Tot(year, HeatConsumer::All), peak, peak * 0.001);
    EXPECT_FLOAT_EQ(combined.Bv_Totalyta, area);
    ASSERT_TRUE(combined.ruleCheck && whole.ruleCheck);
    EXPECT_NEAR(combined.ruleCheck->Byggnadens_primärenergital, whole.ruleCheck->Byggnadens_primärenergital,
                whole.ruleCheck->Byggnadens_primärenergital * 0.001);
    EXPECT_FALSE(layout.entry(1, 1).FileId.isEmpty());
    EXPECT_TRUE(combined.warnings.isEmpty());
}

TEST_F(ZoneFiles, ResultsDoNotDependOnTheNumberOfThreads) {
    Project warmer = school;
    for (ClimateControl& control : warmer.control) control.setPoints.Lv_MinTillatenTemp = {22, 18};
    CoRunLayout layout = twoByTwo(AreaKind::Percent, 40, 60, 1000);
    layout.entry(1, 1).Filname = layout.entry(2, 2).Filname = write(school, "a.qh5");
    layout.entry(1, 2).Filname = layout.entry(2, 1).Filname = write(warmer, "b.qh5");
    const ZoneGrid one = calculateZones(layout, inputs(1));
    const ZoneGrid four = calculateZones(layout, inputs(4));
    for (int t = 1; t <= 2; ++t)
        for (int a = 1; a <= 2; ++a) {
            ASSERT_TRUE(one(t, a) && four(t, a));
            EXPECT_EQ(one(t, a)->RunResult, four(t, a)->RunResult);
            EXPECT_EQ(one(t, a)->supply.Combined.all, four(t, a)->supply.Combined.all);
            EXPECT_EQ(one(t, a)->ruleCheck->Byggnadens_primärenergital,
                      four(t, a)->ruleCheck->Byggnadens_primärenergital);
        }
    // The two files differ, so each cell is its own file's.
    EXPECT_NE(one(1, 1)->RunResult, one(1, 2)->RunResult);
}

// A zone file in another climate than the first zone's is told at each opening of it: with several area zones
// once as its time zone's areas are summed and once as it is combined, with one area zone once.
TEST_F(ZoneFiles, AZoneInAnotherClimateIsToldAtEachOpeningOfItsFile) {
    Project stockholm = school;
    stockholm.site.climate.Kl_SiteNr = 37416;
    const QString here = write(school, "a.qh5"), there = write(stockholm, "b.qh5");
    CoRunLayout twoAreas = twoByTwo(AreaKind::Percent, 40, 60, 1000);
    twoAreas.entry(1, 1).Filname = twoAreas.entry(2, 1).Filname = here;
    twoAreas.entry(1, 2).Filname = twoAreas.entry(2, 2).Filname = there;
    CoRunLayout oneArea = twoAreas;
    oneArea.Bv_ZonAntalArea = 1;
    oneArea.entry(2, 1).Filname = there;
    CoRunLayout sameClimate = twoAreas;
    sameClimate.entry(1, 2).Filname = sameClimate.entry(2, 2).Filname = here;
    for (auto [layout, times] : {std::pair{twoAreas, 4}, {oneArea, 1}, {sameClimate, 0}}) {
        QStringList told;
        CoRunInputs telling = inputs();
        telling.tell = [&told](const QString& text) { told << text; };
        const CoRunResult result = runCoRun(layout, telling, {});
        EXPECT_EQ(told, QStringList(times, Strings(23302))) << times;
        EXPECT_TRUE(result.warnings.isEmpty()) << "told once, at the opening";
    }
    // Where nothing can tell the user at once, the result says it, once.
    EXPECT_EQ(runCoRun(twoAreas, inputs(), {}).warnings, QStringList{Strings(23302)});
}

TEST_F(ZoneFiles, AnUnreadableZoneFileStopsTheCoRunAndIsNamed) {
    CoRunLayout layout = twoByTwo(AreaKind::Percent, 40, 60, 1000);
    layout.entry(1, 1).Filname = layout.entry(2, 2).Filname = layout.entry(2, 1).Filname =
        write(school, "a.qh5");
    const QString broken = folder.filePath("trasig.qh5");
    writeFile(broken, "not a project");
    layout.entry(1, 2).Filname = broken;
    const CoRunLayout before = layout;
    try {
        runCoRun(layout, inputs(), {});
        ADD_FAILURE() << "combined";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains("trasig.qh5")) << error.message().toStdString();
    }
    EXPECT_EQ(layout, before);
    layout.entry(1, 2).Filname.clear();
    EXPECT_THROW(runCoRun(layout, inputs(), {}), Error);  // a cell without a file
}

}  // namespace
