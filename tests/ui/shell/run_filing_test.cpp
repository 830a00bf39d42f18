#include <QFile>

#include "climate/sites.h"
#include "engine/supply/solar_cell_summary.h"
#include "office_workspace.h"
#include "platform/text_files.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "project/site_rule_data.h"
#include "results/figures/result_view.h"
#include "results/figures/run_store.h"
#include "results/run.h"
#include "support/common/sandbox.h"

// A stored run carries the cooling factor of the run calculated before it beside its own, also where that run
// went into another bar.
TEST(RunFiling, AStoredRunKeepsTheCoolingFactorOfTheRunBeforeIt) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    ASSERT_TRUE(workspace.run());
    const float before = workspace.run()->CoolFactorUsed;
    Project changed = workspace.project();
    changed.storedRuns.StaplesPropNrOfCol = 3;
    workspace.settings().bars.StaplesPropAutoStore = true;
    workspace.settings().bars.StaplesPropAutoStoreInCol = 2;
    for (DayType day : {DayType::Workday, DayType::Weekend})
        changed.control(day).cooling.Bv_CoolFactor = 2 * std::max(before, 1.0f) + 1;
    workspace.commit(changed, "Kyla");
    ASSERT_TRUE(workspace.run());
    ASSERT_NE(workspace.run()->CoolFactorUsed, before);
    const StoredRun& stored = workspace.project().storedRuns.slot(2);
    EXPECT_EQ(stored.StoredData(StoredFigure::CoolFactor), workspace.run()->CoolFactorUsed);
    EXPECT_EQ(stored.StoredData(StoredFigure::PreviousCoolFactor), before);
}

// Beside the energy supply the bars take no run, but an empty first one does, as in every view without bars.
TEST(RunFiling, BesideTheEnergySupplyOnlyAnEmptyFirstBarTakesTheRun) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    setView(workspace.settings().results, ResultView::Supply);
    workspace.settings().bars.StaplesPropAutoStore = true;
    workspace.settings().bars.StaplesPropAutoStoreInCol = 2;
    Project changed = workspace.project();
    changed.storedRuns.StaplesPropNrOfCol = 3;
    changed.storedRuns.slot(1) = changed.storedRuns.slot(2) = {};
    changed.building.Bv_Totalyta += 10;
    workspace.commit(changed, "Area");
    ASSERT_TRUE(workspace.run());
    EXPECT_FALSE(isEmpty(workspace.project().storedRuns.slot(1)));
    EXPECT_TRUE(isEmpty(workspace.project().storedRuns.slot(2)));
}

// A run with one bar turns storing by itself on, into the first bar, so that a project given more bars after
// it stores its runs there unasked; beside the energy supply the settings stay as they were.
TEST(RunFiling, OneBarTurnsStoringByItselfOnIntoTheFirst) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    BarChartSettings& bars = workspace.settings().bars;
    for (const auto& [view, stored, slot] :
         {std::tuple{ResultView::EnergyBars, true, 1}, {ResultView::Supply, false, 3}}) {
        setView(workspace.settings().results, view);
        bars.StaplesPropAutoStore = false;
        bars.StaplesPropAutoStoreInCol = 3;
        Project changed = workspace.project();
        changed.storedRuns.StaplesPropNrOfCol = 1;
        changed.building.Bv_Totalyta += 10;
        workspace.commit(changed, "Area");
        ASSERT_TRUE(workspace.run());
        EXPECT_EQ(bars.StaplesPropAutoStore, stored) << static_cast<int>(view);
        EXPECT_EQ(bars.StaplesPropAutoStoreInCol, slot) << static_cast<int>(view);
    }
}

// An opened project's run goes back into the bar that the file holds it in, whichever bar the settings name:
// the runs in the others, which the file keeps to be compared with it, stay as they were.
TEST(RunFiling, AnOpenedProjectsRunGoesIntoTheBarThatHoldsItAndLeavesTheOthers) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    BarChartSettings& bars = workspace.settings().bars;
    bars.StaplesPropAutoStore = true;
    const auto storeInto = [&](std::int16_t slot, const std::function<void(Project&)>& edit) {
        bars.StaplesPropAutoStoreInCol = slot;
        Project changed = workspace.project();
        changed.storedRuns.StaplesPropNrOfCol = 3;
        edit(changed);
        workspace.commit(changed, "Jämförelse");
    };
    storeInto(1, [](Project&) {});
    storeInto(2, [](Project& project) { project.Bv_ExtraEl.push_back({.Drifttid = 3000, .Effekt = 2}); });
    const auto electricity = [&](int slot) {
        return workspace.project().storedRuns.slot(slot).StoredData(StoredFigure::ElectricEnergy);
    };
    const float first = electricity(1), second = electricity(2);
    ASSERT_GT(second, first + 1);
    const QString path = freshFolder() + "/jämförelse.qh5";
    ASSERT_TRUE(workspace.saveTo(path));

    bars.StaplesPropAutoStoreInCol = 1;
    ASSERT_TRUE(workspace.open(path));
    EXPECT_NEAR(electricity(1), first, 1e-3f) << "the first bar keeps its run";
    EXPECT_NEAR(electricity(2), second, 1e-3f);
    EXPECT_EQ(bars.StaplesPropAutoStoreInCol, 2);
}

// The first run of a project is compared with itself; a change then compares with the run before it.
TEST(RunFiling, TheFirstRunIsItsOwnPrevious) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    ASSERT_TRUE(workspace.run());
    ASSERT_TRUE(workspace.previousRun());
    EXPECT_TRUE(workspace.previousRun()->RunResult == workspace.run()->RunResult);
    const ::Run first = *workspace.run();
    Project changed = workspace.project();
    changed.building.Bv_Totalyta *= 2;
    workspace.commit(changed, "Area");
    ASSERT_TRUE(workspace.run());
    ASSERT_FALSE(workspace.run()->RunResult == first.RunResult);
    EXPECT_TRUE(workspace.previousRun()->RunResult == first.RunResult);
}

// Each comparison curve keeps the run before the last one calculated while it was asked for: the balance,
// not asked for in the third run, keeps the first; the room temperature takes the second, and the free heat,
// never asked for, is the run before.
TEST(RunFiling, EachComparisonCurveKeepsTheRunBeforeTheLastRunItWasAskedFor) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    ASSERT_TRUE(workspace.run());
    DiagramSettings& asked = workspace.settings().diagrams;
    asked.Pl_BalMem = asked.Pl_RetMem = true;
    asked.Pl_OutMem = false;
    const auto doubled = [&workspace] {
        Project changed = workspace.project();
        changed.building.Bv_Totalyta *= 2;
        workspace.commit(changed, "Area");
        return *workspace.run();
    };
    const ::Run first = *workspace.run();
    const ::Run second = doubled();
    asked.Pl_BalMem = false;
    doubled();
    asked.Pl_BalMem = asked.Pl_OutMem = true;
    ASSERT_FALSE(first.RunResult == second.RunResult);
    const auto kept = [&](RememberedCurve curve) { return workspace.rememberedRun(curve)->RunResult; };
    EXPECT_TRUE(kept(RememberedCurve::Balance) == first.RunResult);
    EXPECT_TRUE(kept(RememberedCurve::Room) == second.RunResult);
    EXPECT_TRUE(kept(RememberedCurve::FreeHeat) == second.RunResult);
}

// The first run of a project is its own run before: its stored run gives its own cooling factor as that of
// the run before it, not the 0 of an empty bar, and not that of the project open before it.
TEST(RunFiling, TheFirstRunOfAProjectGivesItsOwnCoolingFactorAsTheOneBefore) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    ASSERT_TRUE(workspace.run());
    const float own = workspace.run()->CoolFactorUsed;
    ASSERT_NE(own, 0);
    const auto before = [&] {
        return workspace.project().storedRuns.slot(1).StoredData(StoredFigure::PreviousCoolFactor);
    };
    EXPECT_EQ(before(), own);

    Project changed = workspace.project();
    for (DayType day : {DayType::Workday, DayType::Weekend})
        changed.control(day).cooling.Bv_CoolFactor = 2 * own + 1;
    workspace.commit(changed, "Kyla");
    ASSERT_TRUE(workspace.run());
    EXPECT_EQ(before(), own);
    Project next = workspace.project();
    next.storedRuns = {};
    for (DayType day : {DayType::Workday, DayType::Weekend})
        next.control(day).cooling.Bv_CoolFactor = own + 1;
    workspace.startNew(next, "Nästa");
    ASSERT_TRUE(workspace.run());
    EXPECT_EQ(before(), workspace.run()->CoolFactorUsed);
}

// Without the option to keep the previous run, the run before stays the project's first one: a third run
// keeps the first run's cooling factor, not the second's.
TEST(RunFiling, WithoutKeepingThePreviousRunTheFirstRunStaysTheOneBefore) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        TestWorkspace source;
        ProgramWorkspace& workspace = newOffice(source);
        workspace.settings().results.Pl_KeepPreviousRun = keep;
        workspace.settings().bars.StaplesPropAutoStore = true;
        workspace.settings().bars.StaplesPropAutoStoreInCol = 2;
        ASSERT_TRUE(workspace.run());
        const float first = workspace.run()->CoolFactorUsed;
        Project changed = workspace.project();
        changed.storedRuns.StaplesPropNrOfCol = 3;
        float second = 0;
        for (const float factor : {2 * std::max(first, 1.0f) + 1, 4 * std::max(first, 1.0f) + 3}) {
            second = workspace.run()->CoolFactorUsed;
            for (DayType day : {DayType::Workday, DayType::Weekend})
                changed.control(day).cooling.Bv_CoolFactor = factor;
            workspace.commit(changed, "Kyla");
            ASSERT_TRUE(workspace.run());
            changed = workspace.project();
        }
        ASSERT_NE(second, first);
        EXPECT_EQ(workspace.project().storedRuns.slot(2).StoredData(StoredFigure::PreviousCoolFactor),
                  keep ? second : first);
    }
}

// A bar holds a run while its cooling factor or one of its yearly energies is there; its powers alone, or the
// cooling factor of the run before it, are no run.
TEST(RunFiling, ABarIsEmptyWhileItsCoolingFactorAndEnergiesAddUpToNothing) {
    const std::vector<std::pair<StoredFigure, bool>> cases{
        {StoredFigure::HeatPower, true},           {StoredFigure::PreviousCoolFactor, true},
        {StoredFigure::ExtraElectricPower, true},  {StoredFigure::SolarCellEnergy, true},
        {StoredFigure::CoolFactor, false},         {StoredFigure::LightingEnergy, false},
        {StoredFigure::ExtraElectricEnergy, false}};
    for (const auto& [figure, empty] : cases) {
        StoredRun run;
        run.StoredData(figure) = 30;
        EXPECT_EQ(isEmpty(run), empty) << static_cast<int>(figure);
    }
    StoredRun calculated;
    calculated.complete = true;
    EXPECT_TRUE(isEmpty(calculated)) << "a run of no energy at all counts as none";
}

// Every calculation with solar cells leaves their summary in the user's documents, replacing the one before.
TEST(RunFiling, ARunWithSolarCellsLeavesTheirSummaryInTheDocuments) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    const QString path = solarCellSummaryPath();
    writeLines(path, {"an older summary"});
    Project changed = workspace.project();
    changed.site.climate = svebyIdentity(findSvebySite("Göteborg"));  // an hourly year to follow the cells in
    SetSiteRuleData(changed);
    PrimärEnergiUnits cells = standardUnit(workspace.libraries().EnergyCatalogue, solarCellHeater);
    cells.solar.SolarArea = 60;
    changed.HeatingSystem.units.push_back(cells);
    workspace.commit(changed, "Solceller");
    ASSERT_TRUE(workspace.run() && workspace.run()->solarCells);
    const QStringList lines = readLines(path);
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Förbrukare\tÅr\t")) << lines[0].toStdString();
    EXPECT_EQ(lines.count("an older summary"), 0);
}
