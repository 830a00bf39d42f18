#include <QApplication>
#include <QMenuBar>

#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <atomic>
#include "climate/sites.h"
#include "core/texts.h"
#include "project/file/project_file.h"
#include "results/figures/result_view.h"
#include "running_program.h"
#include "ui/economy/alternatives_window.h"
#include "ui/hvac/humidity_dialog.h"
#include "ui/kit/children_of_kind.h"
#include "ui/results/design_power/design_power_dialog.h"
#include "ui/results/indoor/control_state_window.h"
#include "ui/results/window/results_window.h"
#include "ui/runs/co_run_session.h"
#include "ui/runs/multi_runs_window.h"
#include "ui/runs/scenario_window.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/series_commands.h"
#include "ui/supply/prices/price_dialog.h"

TEST_F(RunningProgram, TheStateOfTheClimateControlOpensBesideAnotherWindowOfItsOwn) {
    startWith("new1");
    showAlternativesWindow(workspace(), &program->window());
    entry(18088).trigger();  // Show the state
    const QList<ControlStateWindow*> shown = childrenOfKind<ControlStateWindow>(&program->window());
    ASSERT_EQ(shown.size(), 1) << "and not the comparison of alternatives brought forward in its place";
    EXPECT_TRUE(shown[0]->isVisible());
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
}

TEST_F(RunningProgram, TakenUpAgainAfterAWindowBesideTheResultsShowTheEnergyBars) {
    startWith("new1");
    QMainWindow& main = program->window();
    const auto activate = [](QWidget& window) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    };
    activate(main);
    ResultSettings& results = workspace().settings().results;
    results.Precentation_Mode_D = 4;  // power figures beside the duration diagrams
    program->window().results().showView(ResultView::Duration);
    QWidget beside(&main, Qt::Window);
    beside.show();
    activate(beside);
    EXPECT_EQ(viewOf(results), ResultView::Duration) << "while the other window is in use";
    activate(main);
    EXPECT_EQ(viewOf(results), ResultView::EnergyBars);
    EXPECT_EQ(results.Precentation_Mode_D, 2) << "with the power figures of the bars";
}

TEST_F(RunningProgram, TheHumidityStudyLeftOpenFollowsTheClimateLoadedMeanwhile) {
    startWith("new1");
    entry(18049).trigger();  // Humidity
    const QList<HumidityDialog*> shown = childrenOfKind<HumidityDialog>(&program->window());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0]->isModal());
    const double before = shown[0]->study().ratio;
    Project kiruna = project();
    kiruna.site.climate = svebyIdentity(findSvebySite("Kiruna"));
    workspace().commit(kiruna, "Climate");
    // What a study opened now on the new site would show.
    const HumidityDialog fresh(workspace().climate(), nullptr);
    EXPECT_NE(fresh.study().ratio, before) << "the two sites' years should differ";
    EXPECT_EQ(shown[0]->study().ratio, fresh.study().ratio);
    EXPECT_EQ(shown[0]->study().designLoad, fresh.study().designLoad);
    shown[0]->close();
}

TEST_F(RunningProgram, TheDesignPowerStandsBesideTheMainWindowWhileTheInputMenusWait) {
    startWith("new1");
    const auto topMenuOn = [this](int text) {
        for (QAction* action : program->window().menuBar()->actions())
            if (action->text() == Strings(text)) return action->isEnabled();
        ADD_FAILURE() << "no menu " << text;
        return false;
    };
    entry(80).trigger();  // Design power
    const QList<DesignPowerDialog*> shown = childrenOfKind<DesignPowerDialog>(&program->window());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0]->isModal());
    EXPECT_TRUE(shown[0]->isVisible());
    for (int menu : {30, 52, 70, 74, 89}) EXPECT_FALSE(topMenuOn(menu)) << menu;  // File … Results
    EXPECT_TRUE(topMenuOn(117));                                                  // Help
    EXPECT_FALSE(program->window().results().isEnabled());

    ASSERT_TRUE(pressOk(*shown[0]));
    EXPECT_TRUE(project().EffDim.Fixed);
    EXPECT_TRUE(project().Bl_DimEffektDone) << "the lock confirms the window's figures for printing";
    for (int menu : {30, 52, 70, 74, 89}) EXPECT_TRUE(topMenuOn(menu)) << menu;
    EXPECT_TRUE(program->window().results().isEnabled());
}

TEST_F(RunningProgram, EachDurationButtonChoosesItsKindAndDayType) {
    startWith("new1");
    ResultsWindow& results = program->window().results();
    using enum DiagramKind;
    const struct {
        QString button;
        DiagramKind kind;
        DayType dayType;
    } cases[]{
        {"TypeOfDurSelV0", Temperatures, DayType::Workday},
        {"TypeOfDurSelH0", Temperatures, DayType::Weekend},
        {"TypeOfDurSelV1", Power, DayType::Workday},
        {"TypeOfDurSelH1", Power, DayType::Weekend},
        {"TypeOfDurSelV2", ClimateControl, DayType::Workday},
        {"TypeOfDurSelH2", ClimateControl, DayType::Weekend},
        {"TypeOfDurSelV3", IndoorTemperatures, DayType::Workday},
        {"TypeOfDurSelH3", IndoorTemperatures, DayType::Weekend},
        {"TypeOfDurSelV4", AirFlows, DayType::Workday},
        {"TypeOfDurSelH4", AirFlows, DayType::Weekend},
    };
    const DurationDiagramSettings& chosen = workspace().settings().duration;
    for (const auto& [button, kind, dayType] : cases) {
        // Each choice starts from the view's button, from another view and day type.
        results.chooseDuration(NaturalDraught,
                               dayType == DayType::Workday ? DayType::Weekend : DayType::Workday);
        results.showView(ResultView::PowerBars);
        control<QPushButton>(results, button).click();
        EXPECT_EQ(chosen.Pl_DiagramKind, kind) << button.toStdString();
        EXPECT_EQ(chosen.Pl_DiagramDayType, dayType) << button.toStdString();
        EXPECT_EQ(viewOf(workspace().settings().results), ResultView::Duration);
        // Areas, which a constant or a variable flow has
        const SystemType system = project().control(DayType::Workday).Bv_Systemval;
        const bool areas = system == SystemType::ConstantAirVolume || system == SystemType::VariableAirVolume;
        EXPECT_EQ(entry(102).isEnabled(), kind == ClimateControl && areas) << button.toStdString();
    }

    entry(18089).trigger();  // Air flow
    EXPECT_EQ(chosen.Pl_DiagramKind, AirFlows);
    EXPECT_EQ(chosen.Pl_DiagramDayType, DayType::Weekend);
}

TEST_F(RunningProgram, TheEconomyMenuOpensTheAlternativesWhichWaitForTheCentralPricesAndTakeThem) {
    startWith("new1");
    EXPECT_FALSE(entry(54).isVisible()) << "the building's own economy is not on the menu";
    entry(7100).trigger();  // Life-cycle cost
    const QList<AlternativesWindow*> shown = childrenOfKind<AlternativesWindow>(&program->window());
    ASSERT_EQ(shown.size(), 1);
    AlternativesWindow& alternatives = *shown[0];
    EXPECT_FALSE(alternatives.isModal());
    const auto pricesOpen = [this] {
        const QList<PriceDialog*> open = childrenOfKind<PriceDialog>(&program->window());
        EXPECT_EQ(open.size(), 1);
        return open.value(0);
    };
    const auto closed = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };

    // Cancelled, the prices leave an alternative's own price as it was.
    alternatives.Calk().alternatives(3).EnergyCostH = 0.5f;
    entry(5231).trigger();  // Prices
    PriceDialog* prices = pricesOpen();
    ASSERT_NE(prices, nullptr);
    EXPECT_FALSE(alternatives.isEnabled()) << "the comparison waits for the prices";
    EXPECT_EQ(prices->windowModality(), Qt::WindowModal) << "and so does the main window";
    EXPECT_EQ(QApplication::activeModalWidget(), prices);
    pressCancel(*prices);
    closed();
    EXPECT_TRUE(alternatives.isEnabled());
    EXPECT_EQ(alternatives.Calk().alternatives(3).EnergyCostH, 0.5f);

    entry(5231).trigger();
    prices = pricesOpen();
    ASSERT_NE(prices, nullptr);
    type(*prices, "heatEnergy", "1,25");
    type(*prices, "electricityEnergy", "2");
    type(*prices, "coolingEnergy", "0,75");
    ASSERT_TRUE(pressOk(*prices));
    closed();
    EXPECT_TRUE(alternatives.isEnabled());
    for (int i = 0; i < 5; ++i) {
        const Alternative& alternative = alternatives.Calk().alternatives(i);
        EXPECT_EQ(alternative.EnergyCostH, 1.25f) << i;
        EXPECT_EQ(alternative.EnergyCostE, 2.0f) << i;
        EXPECT_EQ(alternative.EnergyCostC, 0.75f) << i;
    }
    alternatives.close();
}

// A series window's command brings forward the one open, so that no two of a kind work side by side.
TEST_F(RunningProgram, EachSeriesWindowIsOneOfItsKind) {
    startWith("new1");
    showMultiRuns(&program->window(), workspace());
    showMultiRuns(&program->window(), workspace());
    EXPECT_EQ(childrenOfKind<MultiRunsWindow>(&program->window()).size(), 1);
    showScenarios(&program->window(), workspace());
    showScenarios(&program->window(), workspace());
    EXPECT_EQ(childrenOfKind<ScenarioWindow>(&program->window()).size(), 1);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &program->window()) window->close();
}

// A new project is another project though its contents equal the one before; an edit makes it another too.
TEST_F(RunningProgram, ANewProjectEqualToTheOneBeforeIsAnotherProject) {
    startWith("new1");
    const WhichProject first = workspace().whichProject();
    newProject(&program->window(), workspace(), DefaultBuilding::Office);
    const WhichProject renewed = workspace().whichProject();
    EXPECT_NE(renewed, first);
    Project edited = project();
    edited.building.Bv_Totalyta += 1;
    workspace().commit(edited, "Area");
    EXPECT_NE(workspace().whichProject(), renewed);
}

// A co-run under way when the program ends has finished by the time the program has gone: its thread is
// waited for, and none is left working on after the end.
TEST_F(RunningProgram, AtItsEndTheProgramWaitsForTheCoRunUnderWay) {
    startWith("new1");
    CoRunSession& session = CoRunSession::of(program->window(), workspace());
    CoRunLayout layout;
    layout.Bv_ZonAntalArea = layout.Bv_ZonAntalTime = 1;
    layout.entry(0, 0).TotArea = layout.entry(1, 1).TotArea = floorArea();
    layout.areaZone(1) = {.AreaSort = 1, .Area = floorArea()};
    layout.timeZone(1) = {.TimeSort = 0, .Time = 7};
    layout.entry(1, 1).Filname = freshFolder() + "/Zon.qh5";
    WriteProjectFile(project(), layout.entry(1, 1).Filname);
    // The run is held long enough inside its calculation for a program that does not wait to be gone first.
    struct Held {
        std::atomic<bool> began = false, ended = false;
    };
    const auto held = std::make_shared<Held>();
    session.calculation = [held](CoRunLayout& ran, const CoRunInputs& inputs, const QDateTime& start) {
        held->began = true;
        QThread::msleep(1000);
        CoRunResult combined = runCoRun(ran, inputs, start);
        held->ended = true;
        return combined;
    };
    session.run(layout);
    QElapsedTimer clock;
    clock.start();
    while (!held->began && clock.elapsed() < 60'000) QThread::msleep(1);
    ASSERT_TRUE(held->began);
    program.reset();
    EXPECT_TRUE(held->ended);
    // A thread left running would go on past this test: it is let end here.
    while (!held->ended && clock.elapsed() < 60'000) QThread::msleep(10);
    QCoreApplication::processEvents();
}

// The menu's tick beside "Results in figures" says whether figures stand beside the results: a stored view
// code that is no view of the window (4) gets none, and the tick stays off. Each view takes figures of its
// own code: energy beside the energy bars (1) and the duration diagrams (3), power beside the power bars (2),
// the supply's beside the supply (6).
TEST_F(RunningProgram, TheFiguresTickSaysWhetherFiguresAreShown) {
    startWith("new1");
    ResultSettings& results = workspace().settings().results;
    for (const auto& [view, figures] : {std::pair{4, 0}, {1, 1}, {2, 2}, {3, 3}, {6, 6}}) {
        const bool shown = figures != 0;
        results.Precentation_Mode_G = view;
        results.Precentation_Mode_D = 0;
        entry(100).trigger();  // Results in figures
        EXPECT_EQ(entry(100).isChecked(), shown) << view;
        EXPECT_EQ(results.Precentation_Mode_D, figures) << view;
        if (shown) {
            entry(100).trigger();  // and off again
            EXPECT_FALSE(entry(100).isChecked());
            EXPECT_EQ(results.Precentation_Mode_D, 0);
        }
    }
}
