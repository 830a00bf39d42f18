#include <gmock/gmock.h>
#include <QAction>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "core/number_format.h"
#include "exchange/workbook_reader.h"
#include "platform/files.h"
#include "printing/measures/charts/measure_charts.h"
#include "project/corun/co_run_layout.h"
#include "project/file/project_file.h"
#include "project/library/libraries.h"
#include "project/measures/measure_package_file.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/common/time_budget.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/open_once.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/total_analysis/analysis_window.h"
#include "ui/measures/total_analysis/zone_bar.h"

namespace {

/// Lets the window work until `done`, at most `ms` milliseconds.
bool waitFor(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

/// The procedure stands among the conditions, which open on request.
void chooseProcedure(QWidget& window, int caption) {
    click(window, "Option_Command");  // Conditions
    click(window, Strings(caption));
}

struct EstimateCase {
    const char* count;
    bool stepping;
    std::int16_t simulations;
    const char* text;
};

TEST(AnalysisTime, TakesOnePointThreeFiveSecondsASimulation) {
    // Stepping: 10 measures are 13.5 s, 0.2 min, so seconds; 100 are 2.2 min. Combining 10 tries
    // 1 + 2 + ... + 10 = 55, 1.2 min.
    const std::vector<EstimateCase> cases{
        {"10", true, 10, "Beräknad tid för analys är 13 sekunder"},
        {"100", true, 100, "Beräknad tid för analys är 2,2 minuter"},
        {"10", false, 55, "Beräknad tid för analys (55 st) är 1,2 minuter"},
        {"0", false, 0, "Beräknad tid för analys (0 st) är 0 sekunder"},
        {"abc", true, 0, "Beräknad tid för analys är 0 sekunder"},
    };
    for (const EstimateCase& given : cases) {
        const AnalysisTime time = CheckAnalyseTime(given.count, given.stepping);
        EXPECT_EQ(time.simulations, given.simulations) << given.count;
        EXPECT_EQ(time.text, QString::fromUtf8(given.text)) << given.count;
    }
}

TEST(Reassessment, CutsAtTheFirstStepBelowTheRate) {
    TotalAnalysClass package;
    AnalysisState state;
    state.AntalImplementeringar = 4;
    const std::array<float, 4> rates{12, 6, 4.99F, 8};
    for (int s = 1; s <= 4; ++s) {
        state.slot(s).CalcPart = 1;
        state.slot(s).IntRänta = rates[s - 1];
        state.slot(s).IntRäntaTot = 10;
    }
    package.LägstaLönsamhetInd = 5;
    EXPECT_EQ(reassessSteps(package, state), 2);
    EXPECT_EQ(state.AntalÅtgärderValda, 2);

    // A step whose rate equals the limit passes; all rows off still cut below 0.
    state.AntalImplementeringar = 4;
    state.slot(3).IntRänta = 5;
    state.slot(4).IntRänta = -1;
    EXPECT_EQ(reassessSteps(package, state), 3);
}

TotalAnalysÅtgärdClass measureOf(const QString& name, int typ, int UnderTyp, std::vector<QString> data,
                                 float kkr) {
    TotalAnalysÅtgärdClass measure;
    measure.Namn = name;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(UnderTyp);
    measure.data = std::move(data);
    measure.kostnad = kkr;
    return measure;
}

/// Five measures that each save energy in the default office.
TotalAnalysClass fiveMeasures() {
    TotalAnalysClass package;
    package.measures = {
        measureOf("Attic insulation", 4, 5, {"200"}, 150), measureOf("Base insulation", 5, 4, {"50"}, 300),
        measureOf("Lower fan power", 6, 4, {"0.5"}, 40),
        measureOf("Lighting", 7, 4, {"30", "30", "30", "30"}, 60), measureOf("Sealing", 16, 4, {"40"}, 40)};
    for (int place = 1; place <= 5; ++place) package.Åtgärd(place).nr = static_cast<std::int16_t>(place);
    return package;
}

/// The window over the default office with a package of five measures, stepping through them.
struct AnalysisWindow {
    TestWorkspace workspace;
    int resultsShown = 0;
    std::unique_ptr<TotalAnalysisWindow> window;

    AnalysisWindow() {
        workspace.change([](Project& project) { project.measurePackage = fiveMeasures(); });
        window = std::make_unique<TotalAnalysisWindow>(
            workspace, MeasurePackageWindow::Services{}, [this](TotalAnalysisWindow&) { ++resultsShown; },
            nullptr);
        window->show();
        chooseProcedure(*window, 28891);  // Step from the most to the least profitable
    }
    bool finished(int ms = 240'000) {
        return waitFor([&] { return !window->isRunning(); }, ms);
    }
};

// The zone bar stands under the analysis's bar and as wide; without a co-run it stays empty, and it goes with
// the main bar when the analysis ends.
TEST(TotalAnalysisWindow, TheZoneBarStandsUnderTheMainBarAsWideAndStaysEmptyWithoutACoRun) {
    AnalysisWindow given;
    TotalAnalysisWindow& window = *given.window;
    click(window, "AutoAnalyse0");
    QCoreApplication::processEvents();
    const QWidget& bar = control(window, "Runindic");
    const auto& zones = control<ZoneBar>(window, "Runindics");
    EXPECT_TRUE(zones.isVisibleTo(&window));
    EXPECT_EQ(zones.parentWidget(), bar.parentWidget());
    EXPECT_EQ(zones.x(), bar.x());
    EXPECT_EQ(zones.width(), bar.width());
    EXPECT_GE(zones.y(), bar.geometry().bottom());
    ASSERT_TRUE(given.finished());
    EXPECT_EQ(zones.spanWidth(), 0);
    EXPECT_FALSE(zones.isVisibleTo(&window));
}

TEST(TotalAnalysisWindow, TheOptionsShowOnRequestAndCloseBeforeAnotherSetting) {
    TestWorkspace workspace;
    TotalAnalysisWindow window(
        workspace, {}, [](TotalAnalysisWindow&) {}, nullptr);
    window.show();
    QWidget& options = control(window, "Options");
    EXPECT_FALSE(options.isVisible());
    click(window, "Option_Command");  // Conditions
    EXPECT_TRUE(options.isVisible());
    click(window, "OptionCancel");  // Hide the settings
    EXPECT_FALSE(options.isVisible());
    window.findChild<QAction*>("MNUOptions")->trigger();  // Properties
    EXPECT_TRUE(options.isVisible());
    {
        User user;
        user.inDialog([](QDialog& prices) { pressCancel(prices); });
        click(window, "Priser_Command");
    }
    EXPECT_FALSE(options.isVisible()) << "the prices open alone";

    // Opening a package and saving it under a new name leave them open until their file dialog closes.
    for (const char* command : {"MNULoad", "MNUSaveAs"}) {
        click(window, "Option_Command");  // Conditions
        bool shownMeanwhile = false;
        {
            User user;
            user.inDialog([&](QDialog& files) {
                shownMeanwhile = options.isVisible();
                files.reject();
            });
            window.findChild<QAction*>(command)->trigger();
        }
        EXPECT_TRUE(shownMeanwhile) << command;
        EXPECT_FALSE(options.isVisible()) << command;
    }
}

TEST(TotalAnalysisWindow, RunsBesideTheWindowAndShowsItsSteps) {
    AnalysisWindow given;
    click(*given.window, "UseAllMeasures");
    click(*given.window, "AutoAnalyse0");
    EXPECT_TRUE(given.window->isRunning());
    // The window answers while the analysis runs.
    QElapsedTimer answer;
    answer.start();
    QCoreApplication::processEvents();
    EXPECT_LT(answer.elapsed(), timeBudget(100));
    ASSERT_TRUE(given.finished());
    EXPECT_FALSE(given.window->wasStopped());
    EXPECT_EQ(given.resultsShown, 1);
    const int steps = given.window->state().AntalImplementeringar;
    EXPECT_EQ(steps, 5);  // all five, as all are to be taken
    EXPECT_EQ(given.window->ResultStepCount(), steps);
    EXPECT_EQ(control<QTableWidget>(*given.window, "Resultatlista").rowCount(), steps);
}

TEST(TotalAnalysisWindow, PreviewsTheExportOfItsLastRun) {
    AnalysisWindow given;
    click(*given.window, "UseAllMeasures");
    click(*given.window, "AutoAnalyse0");
    EXPECT_FALSE(control<QWidget>(*given.window, "ToExcel0").isEnabled())
        << "not while the run fills the steps";
    ASSERT_TRUE(given.finished());
    click(*given.window, "CancelCalc");  // back from the run panel
    int rows = -1;
    {
        User user;
        user.inDialog([&](QDialog& preview) {
            rows = control<QTableWidget>(preview, "AnalysisOrder").rowCount();
            click(preview, "hideprewie");
        });
        click(*given.window, "ToExcel0");  // Export preview
    }
    // The building before the measures, then the five steps taken.
    EXPECT_EQ(rows, 1 + 5);
}

// The menus wait while the analysis runs; once it has ended they serve again, with its panel still shown.
TEST(TotalAnalysisWindow, ItsMenusWaitOnlyWhileTheAnalysisRuns) {
    AnalysisWindow given;
    TotalAnalysisWindow& window = *given.window;
    const auto menuOn = [&](const char* entry) {
        return qobject_cast<QMenu*>(window.findChild<QAction*>(entry)->parent())->menuAction()->isEnabled();
    };
    click(window, "UseAllMeasures");
    click(window, "AutoAnalyse0");
    EXPECT_FALSE(menuOn("MNULoad"));
    EXPECT_FALSE(menuOn("MNU_Copy_Total"));
    EXPECT_TRUE(window.findChild<QMenu*>("ExitIfError_AutoChBx")->menuAction()->isEnabled());
    ASSERT_TRUE(given.finished());
    EXPECT_TRUE(control(window, "CancelCalc").isVisibleTo(&window)) << "the run panel stays";
    EXPECT_TRUE(menuOn("MNULoad"));
    EXPECT_TRUE(menuOn("MNU_Copy_Total"));
}

// The notice that the heating system leaves heat uncovered tells of the run it stands over: a run whose
// heating covers all starts without the notice of the run before.
TEST(TotalAnalysisWindow, TheNoticeOfUncoveredHeatIsTheLastRunsOwn) {
    AnalysisWindow given;
    TotalAnalysisWindow& window = *given.window;
    const Project heated = given.workspace.project();
    given.workspace.change([](Project& project) {
        for (PrimärEnergiUnits& unit : project.HeatingSystem.units) unit.Use = false;
    });
    click(window, "UseAllMeasures");
    click(window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    EXPECT_TRUE(control(window, "VÄRMESAKNAS").isVisibleTo(&window)) << "no unit heats the building";
    click(window, "CancelCalc");
    given.workspace.change([&heated](Project& project) { project.HeatingSystem = heated.HeatingSystem; });
    click(window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    ASSERT_FALSE(window.state().VÄRMESAKNAS);
    EXPECT_FALSE(control(window, "VÄRMESAKNAS").isVisibleTo(&window));
}

TEST(TotalAnalysisWindow, AnAnalysisThatTakesNoStepStillShowsItsResultsAndItsPanelGivesWayAgain) {
    AnalysisWindow given;
    // One measure that can never pay: the first step stops the analysis.
    given.workspace.change([](Project& project) {
        project.measurePackage.measures.resize(1);
        project.measurePackage.Åtgärd(1).kostnad = 1e6;  // kkr
    });
    given.window = std::make_unique<TotalAnalysisWindow>(
        given.workspace, MeasurePackageWindow::Services{},
        [&given](TotalAnalysisWindow&) { ++given.resultsShown; }, nullptr);
    given.window->show();
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    EXPECT_EQ(given.window->state().AntalÅtgärderValda, 0);
    EXPECT_EQ(given.resultsShown, 1) << "the measures left out say why";
    // The step where it stopped, and why.
    EXPECT_EQ(control<QTableWidget>(*given.window, "Resultatlista").item(0, 0)->text(), "1 - Ingen vinst");
    // The run panel covers the measures, so that its tables have the height; Stop gives the settings back.
    EXPECT_FALSE(control<QWidget>(*given.window, "MeasureList").isVisible());
    click(*given.window, "CancelCalc");
    EXPECT_TRUE(control<QWidget>(*given.window, "MeasureList").isVisible());
    EXPECT_TRUE(control<QWidget>(*given.window, "AutoAnalyse0").isVisible());
}

// An input error of a measure is told once a run, from the analysis's thread, in a box of its own title.
TEST(TotalAnalysisWindow, TellsAnInputErrorOnceUnderItsTitle) {
    AnalysisWindow given;
    given.workspace.change([](Project& project) {
        TotalAnalysClass& package = project.measurePackage;
        package.measures.resize(2);
        package.measures.push_back(measureOf("Added unit", 8, 4, {"", "", "", "", "1", "0"}, 10));
        package.Åtgärd(3).nr = 3;
    });
    given.window = std::make_unique<TotalAnalysisWindow>(
        given.workspace, MeasurePackageWindow::Services{}, [](TotalAnalysisWindow&) {}, nullptr);
    given.window->show();
    QString title;
    {
        User user;
        user.inDialog([&](QDialog& box) {
            title = box.windowTitle();
            box.accept();
        });
        click(*given.window, "UseAllMeasures");
        click(*given.window, "AutoAnalyse0");
        ASSERT_TRUE(given.finished());
    }
    EXPECT_EQ(title, "FEL I INDATA");
}

TEST(TotalAnalysisWindow, TheVaruzFileCarriesWhatTheLastAnalysisSavedAndInvested) {
    AnalysisWindow given;
    given.workspace.change([](Project& project) {
        project.measurePackage.measures = {measureOf("Lighting", 7, 4, {"30", "30", "30", "30"}, 60)};
        project.measurePackage.Åtgärd(1).nr = 1;
    });
    given.window = std::make_unique<TotalAnalysisWindow>(
        given.workspace, MeasurePackageWindow::Services{}, [](TotalAnalysisWindow&) {}, nullptr);
    given.window->show();
    chooseProcedure(*given.window, 28891);  // Step from the most to the least profitable
    click(*given.window, "UseAllMeasures");
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    given.window->exportToVaruz();
    const QByteArray file = readFile(varuzFilePath());

    const SlotResults& before = given.window->state().slot(0);
    const SlotResults& after = given.window->state().slot(1);
    const float saved = before.EnergiResult(1) - after.EnergiResult(1);  // electricity, kWh a year
    ASSERT_GT(saved, 1000);
    const auto entry = [](const char* head, const char* parameter, float value) {
        const QString v = numberText(value);
        return QString("<%1><%2><Name>-</><IndexMode>2</><NoDec>2</><Result>%3</>")
            .arg(head, parameter, v)
            .toLatin1();
    };
    // The lighting's 60 thousand kronor, the building's bought energy before it and the saving after it.
    EXPECT_TRUE(file.contains(entry("Investment", "CostValue", 60)));
    EXPECT_TRUE(file.contains(entry("Energy_After", "EnergyValue", before.EnergiResult(0) / 1000)));
    EXPECT_TRUE(
        file.contains("<Saving_El><Saving><Index>0</><PowerIndex>0</><InputType>0</><PowerInputType>0</>" +
                      entry("Cost", "CostValue", saved / 1000)));
}

TEST(TotalAnalysisWindow, ListsEverySimulationOfTheCombinationsAndTakesNoStep) {
    AnalysisWindow given;
    EXPECT_EQ(given.window->package().lastAnalysis.AntalSimulations, 5) << "five measures, one by one";
    chooseProcedure(*given.window, 28892);  // Try all possible combinations
    EXPECT_EQ(given.window->package().lastAnalysis.AntalSimulations, 1 + 2 + 3 + 4 + 5);
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    EXPECT_EQ(given.window->ResultStepCount(), 0);
    EXPECT_EQ(given.resultsShown, 1) << "the results come also when no step was taken";
    // Five measures alone, four on the best of them, and so on.
    EXPECT_EQ(control<QTableWidget>(*given.window, "Resultatlistap").rowCount(), 5 + 4 + 3 + 2 + 1);
    // The result window has nothing chosen to show, and shows that.
    const TotalAnalysClass& package = given.window->package();
    AnalysisResultWindow results(given.workspace, package, given.window->state(), given.workspace.project(),
                                 analysisChartsOf(package, given.window->state()), nullptr);
    results.show();
    QCoreApplication::processEvents();
}

/// Answers the question that the window's OK leaves beside the main window after an analysis.
void keepTheBuildingAsItWas() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "TotalAnalys_Reset" && window->isVisible()) {
            click(*window, "ValAvByggnadDo0");  // the building as it was
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return;
        }
    ADD_FAILURE() << "no question which building to keep";
}

TEST(TotalAnalysisWindow, TheBuildingAsItWasKeepsThePackageAsTheWindowLeftIt) {
    AnalysisWindow given;
    const Project before = given.workspace.project();
    click(*given.window, "UseAllMeasures");
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    const TotalAnalysClass analysed = given.window->package();
    ASSERT_FALSE(analysed == before.measurePackage);
    EXPECT_TRUE(pressOk(*given.window));
    keepTheBuildingAsItWas();
    Project expected = before;
    expected.measurePackage = analysed;
    EXPECT_TRUE(given.workspace.project() == expected);
}

TEST(TotalAnalysisWindow, ClosedAndOpenedAgainItShowsPreviewsAndExportsTheStepsItAnalysed) {
    AnalysisWindow given;
    click(*given.window, "UseAllMeasures");
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    ASSERT_EQ(given.window->state().AntalImplementeringar, 5);
    const QString first = given.window->state().slot(1).Beskrivning;
    EXPECT_TRUE(pressOk(*given.window));
    keepTheBuildingAsItWas();
    given.window.reset();

    int stepsShown = -1;
    TotalAnalysisWindow again(
        given.workspace, {},
        [&](TotalAnalysisWindow& window) { stepsShown = window.state().AntalImplementeringar; }, nullptr);
    again.show();
    EXPECT_TRUE(control<QWidget>(again, "AutoAnalyse1").isVisible()) << "Assess the runs again";
    ASSERT_TRUE(control<QWidget>(again, "ShowResult").isVisible());
    click(again, "ShowResult");
    EXPECT_EQ(stepsShown, 5);
    int rows = -1;
    {
        User user;
        user.inDialog([&](QDialog& preview) {
            rows = control<QTableWidget>(preview, "AnalysisOrder").rowCount();
            click(preview, "hideprewie");
        });
        click(again, "ToExcel0");  // Export preview
    }
    EXPECT_EQ(rows, 1 + 5) << "the building before the measures, then the five steps";
    const QString path = freshFolder() + "/analys.xlsx";
    {
        User user;
        user.picksFile(path);
        click(again, "ToExcel1");  // Export to a workbook
    }
    const ReadWorkbook book = readWorkbook(path);
    ASSERT_FALSE(book.sheets.isEmpty());
    for (const ReadSheet& sheet : book.sheets) {
        EXPECT_EQ(sheet.lastRow(), book.sheets[0].lastRow()) << sheet.name.toStdString();
        EXPECT_GE(sheet.lastRow(), 1 + 6) << sheet.name.toStdString();
    }
    bool named = false;
    for (const auto& [at, value] : book.sheets[0].cells)
        named = named || (std::holds_alternative<QString>(value) && std::get<QString>(value).contains(first));
    EXPECT_TRUE(named) << "the first step's measure, " << first.toStdString();

    // A package file keeps the number of steps but not their results, so a package read from one offers none.
    const QString file = freshFolder() + "/paket.tot";
    saveMeasurePackage(again.package(), file);
    given.workspace.change([&](Project& project) { project.measurePackage = loadMeasurePackage(file); });
    ASSERT_EQ(given.workspace.project().measurePackage.lastAnalysis.AntalImplementeringar, 5);
    TotalAnalysisWindow read(
        given.workspace, {}, [](TotalAnalysisWindow&) {}, nullptr);
    read.show();
    EXPECT_FALSE(control<QWidget>(read, "ShowResult").isVisible());
    EXPECT_FALSE(control<QWidget>(read, "AutoAnalyse1").isVisible());
}

/// Whether the option of the procedure with the text `text` is chosen.
bool isChosen(const QWidget& window, const QString& text) {
    for (const QRadioButton* option : window.findChildren<QRadioButton*>())
        if (option->text() == text) return option->isChecked();
    ADD_FAILURE() << "no option " << text.toStdString();
    return false;
}

TEST(TotalAnalysisWindow, ANewPackageStepsAndAReopenedOneShowsTheProcedureItRan) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.measurePackage = fiveMeasures(); });
    const auto open = [&] {
        auto window = std::make_unique<TotalAnalysisWindow>(
            workspace, MeasurePackageWindow::Services{}, [](TotalAnalysisWindow&) {}, nullptr);
        window->show();
        return window;
    };
    for (const int procedure : {28892, 28891}) {  // Try all possible combinations; Step from the most …
        auto window = open();
        EXPECT_TRUE(isChosen(*window, Strings(procedure == 28892 ? 28891 : 28892)));
        chooseProcedure(*window, procedure);
        click(*window, "AutoAnalyse0");
        ASSERT_TRUE(waitFor([&] { return !window->isRunning(); }, 240'000));
        EXPECT_TRUE(pressOk(*window));
        keepTheBuildingAsItWas();
        EXPECT_TRUE(isChosen(*open(), Strings(procedure))) << procedure;
    }
}

TEST(TotalAnalysisWindow, StaysResponsiveAndStops) {
    // Twenty measures taken step by step: the base case, 21 + 20 + ... + 2 candidates and the last year make
    // 232 year simulations.
    AnalysisWindow given;
    TotalAnalysClass twenty = fiveMeasures();
    for (int copy = 1; copy < 4; ++copy)
        for (int place = 1; place <= 5; ++place) {
            TotalAnalysÅtgärdClass measure = twenty.Åtgärd(place);
            measure.Namn += QString(" %1").arg(copy);
            measure.kostnad += static_cast<float>(copy);
            twenty.measures.push_back(measure);
        }
    given.workspace.change([&](Project& project) { project.measurePackage = twenty; });
    given.window = std::make_unique<TotalAnalysisWindow>(
        given.workspace, MeasurePackageWindow::Services{}, [](TotalAnalysisWindow&) {}, nullptr);
    given.window->show();
    chooseProcedure(*given.window, 28891);
    click(*given.window, "UseAllMeasures");

    QElapsedTimer clock;
    qint64 last = 0, longestWait = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longestWait = std::max(longestWait, clock.elapsed() - last);
        last = clock.elapsed();
    });
    click(*given.window, "AutoAnalyse0");
    clock.start();
    beat.start(10);
    ASSERT_TRUE(given.finished());
    beat.stop();
    // A beat of 10 ms is never held up by more than a tenth of a second.
    EXPECT_LT(longestWait, timeBudget(100));
    EXPECT_EQ(given.window->state().AntalImplementeringar, 20);

    // The panel's Stop after a run only closes the panel. A second run, stopped at once, gives the settings
    // back at once and ends early.
    QWidget& panel = control(*given.window, "RunIndikator");
    click(*given.window, "CancelCalc");
    EXPECT_FALSE(panel.isVisibleTo(given.window.get()));
    click(*given.window, "AutoAnalyse0");
    EXPECT_TRUE(panel.isVisibleTo(given.window.get()));
    click(*given.window, "CancelCalc");
    EXPECT_FALSE(panel.isVisibleTo(given.window.get()));
    ASSERT_TRUE(given.finished());
    EXPECT_TRUE(given.window->wasStopped());
    EXPECT_LT(given.window->state().AntalImplementeringar, 20);
    EXPECT_FALSE(panel.isVisibleTo(given.window.get()));
    auto& chosen = control<QTableWidget>(*given.window, "Resultatlista");
    for (int column = 0; column < 22; ++column)
        EXPECT_EQ(chosen.isColumnHidden(column), column <= 8) << column;
}

// After a run its panel stands over the settings; the conditions take it away and show themselves.
TEST(TotalAnalysisWindow, TheConditionsShowOverTheLastRunsPanel) {
    AnalysisWindow given;
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    QWidget& panel = control(*given.window, "RunIndikator");
    ASSERT_TRUE(panel.isVisibleTo(given.window.get()));
    click(*given.window, "Option_Command");  // Conditions
    EXPECT_FALSE(panel.isVisibleTo(given.window.get()));
    EXPECT_TRUE(control(*given.window, "Options").isVisible());
}

TEST(TotalAnalysisWindow, PutsAMeasureIntoTheBuildingAsOneChange) {
    AnalysisWindow given;
    const Project before = given.workspace.project();
    given.window->putIntoBuilding(1, false);
    EXPECT_THAT(given.workspace.actions, testing::ElementsAre("Totalanalys 1"));
    Project expected = before;
    SetTotalAnalysFaktorer(expected, before.measurePackage.Åtgärd(1), 1,
                           {.catalogue = &given.workspace.libraries().EnergyCatalogue});
    EXPECT_EQ(given.workspace.project().building, expected.building);
}

TEST(TotalAnalysisWindow, TheTwoBestMeasuresPutIntoTheBuildingGiveTheFiguresOfTheirStep) {
    AnalysisWindow given;
    click(*given.window, "UseAllMeasures");
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    const AnalysisState& state = given.window->state();
    ASSERT_GE(state.AntalÅtgärderValda, 2);
    const Project original = given.workspace.project();
    {
        MeasureStateDialog dialog(
            given.workspace, original.measurePackage,
            {.before = original, .chosen = {state.slot(1).ValdÅtgärd, state.slot(2).ValdÅtgärd}}, true,
            nullptr);
        dialog.keepAnalysed();
    }
    // The two best may lie outside the envelope, in the fans or the lighting.
    ASSERT_NE(given.workspace.project(), original);

    // The building's own run now buys what the analysis found after its second step, kWh a year.
    const ::Run& run = *given.workspace.run();
    const float area = given.workspace.project().building.Bv_Totalyta / 1000;
    const auto year = [&](Term term) { return run.RunResult[term].Ene(DayPart::WholeDay) * area; };
    const SlotResults& second = state.slot(2);
    EXPECT_NEAR(year(Term::LightPart) + year(Term::AuxPart) + year(Term::ExtraEl) + year(Term::FanPart),
                second.EnergiResult(14), 0.5);
    EXPECT_NEAR(year(Term::CoolMachWaterEl) + year(Term::CoolMachEl), second.EnergiResult(5), 0.5);
    float heat = 0;
    for (const UnitResults& unit : run.supply.units) heat += unit.yearly(EnergyStep::Bought);
    EXPECT_GT(heat, 0);
    EXPECT_NEAR(heat, second.EnergiResult(2), 0.5);
}

TEST(TotalAnalysisWindow, ADescriptionFileChosenForTheAnalysisIsTheProgramsCoRunLayoutToo) {
    QTemporaryDir folder;
    CoRunLayout file;
    file.Bv_ZonAntalTime = 1;
    file.Bv_ZonAntalArea = 2;
    file.entry(1, 2).Filname = folder.filePath("wing.qh5");
    const QString description = folder.filePath("building.qhs");
    WriteCoRunLayout(file, description);
    TestWorkspace workspace;
    QStringList loaded;
    MeasurePackageWindow::Services services;
    services.loadCoRunLayout = [&](const QString& path) { loaded << path; };
    TotalAnalysisWindow window(
        workspace, std::move(services), [](TotalAnalysisWindow&) {}, nullptr);
    window.show();
    click(window, "Analysmetod1");  // a composite building
    click(window, "BatchFile");
    User user;
    user.picksFile(description);
    click(window, "BatchRunDescriptionFileCommand");
    EXPECT_EQ(loaded, QStringList{description});
    EXPECT_EQ(shownText(window, "BatchRunDescriptionFile"), description);
}

TEST(TotalAnalysisWindow, AnalysesTheCompositeBuildingOfADescriptionFile) {
    QTemporaryDir folder;
    AnalysisWindow given;
    TotalAnalysisWindow& window = *given.window;
    CoRunLayout layout;
    layout.Bv_ZonAntalTime = 1;
    layout.Bv_ZonAntalArea = 1;
    layout.areaZone(1).Area = 100;  // the zone file's own area
    layout.timeZone(1).Time = 7;
    layout.entry(1, 1).Filname = folder.filePath("zone.qh5");
    const QString description = folder.filePath("building.qhs");
    WriteCoRunLayout(layout, description);

    click(window, "Analysmetod1");                                       // a composite building
    EXPECT_FALSE(control(window, "AutoAnalyse0").isVisibleTo(&window));  // nothing to start on yet
    click(window, "BatchFile");
    {
        // The co-run's own dialog, its layouts named once.
        User user;
        user.inDialog([&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(files.windowTitle(), "Hämta samkörningslayout");
            EXPECT_EQ(files.nameFilters(), (QStringList{"QH5 samkörningslayout (*.qhs)", "Alla filer (*)"}));
            control<QLineEdit>(dialog, "fileNameEdit").setText(description);
            dialog.accept();
        });
        click(window, "BatchRunDescriptionFileCommand");
    }
    EXPECT_EQ(shownText(window, "BatchRunDescriptionFile"), description);
    ASSERT_TRUE(control(window, "AutoAnalyse0").isVisibleTo(&window));
    {
        // A measure may now be limited to zones of the building, the description's zones.
        User user;
        user.inDialog([](QDialog& editor) {
            EXPECT_TRUE(control(editor, "PartOfBatch").isEnabled());
            EXPECT_TRUE(control(editor, "TotalAnalysÅtgärdSet").isVisibleTo(&editor));
            pressCancel(editor);
        });
        control<QListWidget>(window, "MeasureList").setCurrentRow(0);
        click(window, "Edit");
        user.handleShownBeside();
    }

    {
        // The zone's file is not there yet: the analysis names it and takes no step.
        User user;
        user.answers();
        click(window, "AutoAnalyse0");
        ASSERT_TRUE(given.finished());
        EXPECT_THAT(user.messages.join('\n').toStdString(), testing::HasSubstr("zone.qh5"));
        EXPECT_TRUE(window.wasStopped());
    }
    WriteProjectFile(given.workspace.project(), layout.entry(1, 1).Filname);
    const Project opened = given.workspace.project();
    // As a co-run of its own does, the analysis has the co-run's settings remembered.
    given.workspace.settings().coRun.Batch_minne = false;
    click(window, "UseAllMeasures");
    click(window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    EXPECT_FALSE(window.wasStopped());
    EXPECT_GT(window.state().AntalÅtgärderValda, 0);
    EXPECT_THAT(window.state().RunindicSiffX.toStdString(), testing::HasSubstr("zoner"));
    EXPECT_TRUE(given.workspace.settings().coRun.Batch_minne);
    EXPECT_NE(given.workspace.projectPath(), layout.entry(1, 1).Filname) << "the open project keeps its file";
    EXPECT_EQ(given.workspace.project().building.Bv_Totalyta, opened.building.Bv_Totalyta);
}

TEST(TotalAnalysisWindow, WhileTheMeasuresAreSortedNothingActsOnThem) {
    AnalysisWindow given;
    TotalAnalysisWindow& window = *given.window;
    control<QListWidget>(window, "MeasureList").setCurrentRow(0);
    click(window, "sort");
    EXPECT_FALSE(control(window, "AutoAnalyse0").isEnabled());
    EXPECT_FALSE(control(window, "ValKod0").isEnabled());
    EXPECT_FALSE(control(window, "Analysmetod0").isEnabled());
    EXPECT_FALSE(control(window, "GoTox").isVisibleTo(&window));
    // The menus that would replace, read or copy the package wait; the prices, the lifetimes and the stop
    // at an error do not touch the order.
    const auto menuOn = [&](const char* name) {
        return window.findChild<QMenu*>(name)->menuAction()->isEnabled();
    };
    EXPECT_FALSE(menuOn("MNUEdit"));
    EXPECT_FALSE(
        qobject_cast<QMenu*>(window.findChild<QAction*>("MNULoad")->parent())->menuAction()->isEnabled());
    EXPECT_TRUE(menuOn("ExitIfError_AutoChBx"));
    EXPECT_TRUE(control(window, "Priser_Command").isEnabled());
    EXPECT_TRUE(control(window, "LifeTime_Command").isEnabled());
    click(window, "CommandCancel");
    EXPECT_TRUE(menuOn("MNUEdit"));
    EXPECT_TRUE(control(window, "AutoAnalyse0").isEnabled());
    EXPECT_TRUE(control(window, "ValKod0").isEnabled());
    EXPECT_TRUE(control(window, "GoTox").isVisibleTo(&window));
}

TEST(MeasureStateDialog, EachChoiceIsOneChangeOfTheProject) {
    TestWorkspace workspace;
    const Project original = workspace.project();
    TotalAnalysClass package = original.measurePackage;
    package.Åtgärd(2).OrdningsPlats = 1;
    const MeasureSources sources{.catalogue = &workspace.libraries().EnergyCatalogue};

    Project analysed = original;
    SetTotalAnalysFaktorer(analysed, package.Åtgärd(2), 2, sources);
    {
        MeasureStateDialog dialog(workspace, package, {.before = original, .chosen = {2}}, true, nullptr);
        dialog.keepAnalysed();
    }
    EXPECT_EQ(workspace.project().building, analysed.building);
    {
        MeasureStateDialog dialog(workspace, package, {.before = original, .chosen = {2}}, true, nullptr);
        dialog.showPicking();  // ticks measure 2, the one the analysis chose
        dialog.keepPicked();
    }
    EXPECT_EQ(workspace.project().building, analysed.building);
    {
        MeasureStateDialog dialog(workspace, package, {.before = original, .chosen = {2}}, true, nullptr);
        dialog.keepOriginal();
    }
    EXPECT_EQ(workspace.project().building, original.building);
    EXPECT_THAT(workspace.actions,
                testing::ElementsAre("Totalanalys Reset 3", "Totalanalys Reset 1", "Totalanalys Reset 2"));
}

}  // namespace

GALLERY_WINDOW(TotalAnalysisWindow, new TotalAnalysisWindow(workspace, {}, {}, nullptr))
GALLERY_WINDOW(TotalAnalysisOptions, [&] {
    auto* window = new TotalAnalysisWindow(workspace, {}, {}, nullptr);
    window->findChild<QAction*>("MNUOptions")->trigger();
    return window;
}())
GALLERY_WINDOW(MeasureStateDialog, [&] {
    auto* dialog = new MeasureStateDialog(workspace, workspace.project().measurePackage,
                                          {.before = workspace.project()}, true, nullptr);
    dialog->showPicking();
    dialog->refresh();
    return dialog;
}())
GALLERY_WINDOW(TotalAnalysisRun, [&] {
    workspace.change([](Project& project) { project.measurePackage = fiveMeasures(); });
    auto* window = new TotalAnalysisWindow(workspace, {}, {}, nullptr);
    window->show();
    chooseProcedure(*window, 28891);
    click(*window, "UseAllMeasures");
    click(*window, "AutoAnalyse0");
    waitFor([&] { return !window->isRunning(); }, 240'000);
    return window;
}())

TEST(TemplateMeasuresDialog, PutsTheTickedMeasuresIntoTheBuildingAsOneChange) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.measurePackage = fiveMeasures(); });
    const Project before = workspace.project();
    TemplateMeasuresDialog dialog(workspace, nullptr);
    dialog.show();
    click(dialog, "Check11");
    click(dialog, "Check13");
    click(dialog, "Implement");

    Project expected = before;
    const MeasureSources sources{.catalogue = &workspace.libraries().EnergyCatalogue};
    SetTotalAnalysFaktorer(expected, before.measurePackage.Åtgärd(2), 2, sources);
    SetTotalAnalysFaktorer(expected, before.measurePackage.Åtgärd(4), 4, sources);
    EXPECT_EQ(workspace.project().building, expected.building);
    EXPECT_THAT(workspace.actions, testing::ElementsAre("Totalanalys komplettering"));
}

GALLERY_WINDOW(TemplateMeasuresDialog, new TemplateMeasuresDialog(workspace, nullptr))

TEST(TemplateMeasuresDialog, StandsBesideTheMainWindowAndItsCancelChangesNothing) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.measurePackage = fiveMeasures(); });
    QWidget main;
    addTemplateMeasures(&main, workspace);
    QPointer<Dialog> dialog = main.findChild<Dialog*>("Set_totalmeasures");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    click(*dialog, "Check11");
    auto* cancel = dialog->findChild<QPushButton*>("cancel");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->text(), "Avbryt");
    cancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);  // closed and gone
    EXPECT_TRUE(workspace.actions.empty());
}

namespace {

/// The window over five measures beside a main window, after an analysis of the steps kept: the building may
/// now be put back.
struct AfterAnalysis {
    TestWorkspace workspace;
    QWidget main;
    TotalAnalysisWindow* window = nullptr;

    AfterAnalysis() {
        workspace.change([](Project& project) { project.measurePackage = fiveMeasures(); });
        window = new TotalAnalysisWindow(
            workspace, {}, [](TotalAnalysisWindow&) {}, &main);
        window->show();
        window->reassess();
    }
    /// Presses the window's OK: the question that it asks.
    Dialog* ok() {
        window->accept();
        return main.findChild<Dialog*>("TotalAnalys_Reset");
    }
};

}  // namespace

TEST(MeasureStateDialog, TheWindowsOkAfterAnAnalysisAsksBesideTheMainWindow) {
    AfterAnalysis given;
    TestWorkspace& workspace = given.workspace;
    auto* question = given.ok();
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->isVisible());
    EXPECT_FALSE(question->isModal());
    EXPECT_TRUE(question->windowTitle().isEmpty());
    click(*question, "ValAvByggnadDo0");  // the building before the analysis
    EXPECT_THAT(workspace.actions, testing::Contains("Totalanalys Reset 2"));
}

// The question goes with the project it was asked about: another project opened meanwhile gets no building
// of the first, and its file stays as it was.
TEST(MeasureStateDialog, TheQuestionClosesWithItsProject) {
    AfterAnalysis given;
    TestWorkspace& workspace = given.workspace;
    const QPointer question = given.ok();
    ASSERT_TRUE(question);
    // Another project is opened, as the main window does it.
    workspace.change([](Project& project) { project.building.Bv_Totalyta = 1100; });
    workspace.saveAndOpen();
    const QByteArray file = readFile(workspace.path);
    closeWindowsBeside(&given.main);
    EXPECT_FALSE(question && question->isVisible());
    if (question && question->isVisible()) click(*question, "ValAvByggnadDo0");  // the building before
    workspace.saveProjectTo(workspace.path);
    EXPECT_EQ(readFile(workspace.path), file);
    EXPECT_EQ(workspace.project().building.Bv_Totalyta, 1100);
}

// The question stands beside the main window, which stays in use: a change made there before it is answered
// stays, whichever building is chosen, and so does the package as the analysis left it. Only what the chosen
// building differs in from the project as the question found it goes in: here the attic insulation put in
// while the analysis window stood goes again.
TEST(MeasureStateDialog, AChangeMadeWhileTheQuestionStandsIsKept) {
    const std::vector<std::vector<QString>> answers = {{"ValAvByggnadDo0"}, {"ValAvByggnadDo2", "ok"}};
    for (const std::vector<QString>& answer : answers) {
        SCOPED_TRACE(answer.front().toStdString());
        AfterAnalysis given;
        TestWorkspace& workspace = given.workspace;
        Project before = workspace.project();
        given.window->putIntoBuilding(1, false);  // the attic insulation
        ASSERT_NE(workspace.project().building, before.building);
        auto* question = given.ok();
        ASSERT_TRUE(question);
        const TotalAnalysClass analysed = workspace.project().measurePackage;
        workspace.change([](Project& project) { project.building.Bv_Totalyta = 1100; });  // meanwhile
        for (const QString& button : answer) click(*question, button);

        EXPECT_EQ(workspace.project().building.Bv_Totalyta, 1100);
        EXPECT_EQ(workspace.project().measurePackage, analysed);
        EXPECT_FALSE(question->isVisible());
        if (answer.size() == 1) {  // "Orginal": the building before the analysis, with the change
            before.building.Bv_Totalyta = 1100;
            EXPECT_EQ(workspace.project().building, before.building);
        }
    }
}

TEST(MeasureStateDialog, ThePickingPanelsCancelAndTheFolderLabelAreSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    MeasureStateDialog question(workspace, fiveMeasures(), {.before = workspace.project()}, true, nullptr);
    EXPECT_EQ(shownText(question, "Cancel"), "Avbryt");
    TemplateMeasuresDialog template_(workspace, nullptr);
    EXPECT_EQ(shownText(template_, "Dir_Label"), "Mapp");
    EXPECT_EQ(shownText(template_, "cancel"), "Avbryt");
}

TEST(TotalAnalysisWindow, TheRoofAloneGivesTheSolarAreaWhichStaysWhenUnticked) {
    AnalysisWindow given;
    click(*given.window, "Option_Command");
    const float roof = given.workspace.project().building.Bv_Roof.area;
    ASSERT_GT(roof, 0);
    click(*given.window, "SolfångarAreaRoof");
    EXPECT_EQ(given.window->package().SolarArea, roof);
    EXPECT_FALSE(control(*given.window, "SolfångarArea").isEnabled());
    click(*given.window, "SolfångarAreaRoof");
    EXPECT_TRUE(control(*given.window, "SolfångarArea").isEnabled());
    EXPECT_EQ(given.window->package().SolarArea, roof);
    EXPECT_TRUE(captionsIn(*given.window).contains("m2"));
}

TEST(TotalAnalysisWindow, TheSolarAreaTakesNoAreaBelowNothing) {
    AnalysisWindow given;
    click(*given.window, "Option_Command");
    type(*given.window, "SolfångarArea", "120");
    EXPECT_EQ(given.window->package().SolarArea, 120);
    type(*given.window, "SolfångarArea", "-10");
    EXPECT_EQ(given.window->package().SolarArea, 120)
        << "a negative area would price and yield below nothing";
}

TEST(TotalAnalysisWindow, AssessingAgainKeepsTheBuildingAsItStandsThenToGoBackTo) {
    AnalysisWindow given;
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    given.workspace.change([](Project& project) { project.building.Bv_Totalyta += 10; });
    given.window->reassess();
    ASSERT_TRUE(given.window->analysedBuilding());
    EXPECT_EQ(given.window->analysedBuilding()->building.Bv_Totalyta,
              given.workspace.project().building.Bv_Totalyta);
}

TEST(TotalAnalysisWindow, ComingBackToTheFrontDropsTheResultsAndPicksTheFirstMeasure) {
    AnalysisWindow given;
    TotalAnalysisWindow& window = *given.window;
    auto* results = new QDialog(&window);
    results->setObjectName("TotalAnalysResultat");
    results->setAttribute(Qt::WA_DeleteOnClose);
    results->show();
    QPointer<QDialog> watched(results);
    auto& list = control<QListWidget>(window, "MeasureList");
    list.setCurrentRow(3);
    const QSize room = window.screen()->availableSize();
    window.resize(room.width() + 200, room.height() / 2);
    QApplication::setActiveWindow(results);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitFor([&] { return window.isActiveWindow(); }, 2000));
    EXPECT_TRUE(waitFor([&] { return watched.isNull(); }, 2000)) << "the results are built anew when shown";
    EXPECT_LE(window.width(), room.width());
    EXPECT_TRUE(waitFor([&] { return list.currentRow() == 0; }, 2000));
}

TEST(TotalAnalysisWindow, CopiesTheChartsOfARunAndPrintsTheReportFromItsMenus) {
    AnalysisWindow given;
    TotalAnalysisWindow& window = *given.window;
    const QList<QAction*> menus = window.findChild<QMenuBar*>()->actions();
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus[1]->menu()->objectName(), "MNUEdit") << "Edit follows the file menu";
    // The file menu: the package's files, the text import, the report, the settings and Exit, each set
    // between lines.
    QStringList file;
    for (const QAction* entry : menus[0]->menu()->actions())
        file << (entry->isSeparator() ? "-" : entry->objectName());
    EXPECT_EQ(file,
              (QStringList{"MNULoad", "MNUSaveAs", "MNUSave", "-", "MNUImportText", "-", "MNU_Print_Report",
                           "-", "MNUOptions", "MNUPriser", "MNUBrukstioder", "-", "MNUExit"}));
    {
        // Exit asks as the close box does; Cancel keeps the window.
        User user;
        user.answers("&Avbryt");
        window.findChild<QAction*>("MNUExit")->trigger();
        EXPECT_THAT(user.messages, testing::ElementsAre("Vill du spara värden?"));
        EXPECT_TRUE(window.isVisible());
    }

    auto* copy = window.findChild<QAction*>("MNU_Copy_Total");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled()) << "the charts are copied before a run too";
    click(window, "UseAllMeasures");
    click(window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    EXPECT_TRUE(copy->isEnabled());
    QApplication::clipboard()->setText("earlier");
    copy->trigger();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "the picture replaces what was there";
}

// The total analysis speaks its own Swedish in every language.
TEST(TotalAnalysisWindow, ItsTextsAreSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    TotalAnalysisWindow window(
        workspace, {}, [](TotalAnalysisWindow&) {}, nullptr);
    window.show();
    EXPECT_EQ(dynamic_cast<QPushButton&>(control(window, "Option_Command")).text(), "Förutsättningar");
    EXPECT_EQ(dynamic_cast<QPushButton&>(control(window, "CommandCancel")).text(),
              "Avbryt");   // of the sorting
    QStringList commands;  // the window's own OK and Cancel
    for (const QAbstractButton* button : window.buttonBox()->buttons()) commands << button->text();
    EXPECT_EQ(commands, (QStringList{"Ok", "Avbryt"}));
}

// The progress line and the summary are the analysis's own Swedish, in German as well.
TEST(TotalAnalysisWindow, ItsProgressLineAndSummaryAreSwedishInEveryLanguage) {
    const InLanguage german(germanLanguage, ',');
    AnalysisWindow given;
    click(*given.window, "UseAllMeasures");
    click(*given.window, "AutoAnalyse0");
    ASSERT_TRUE(given.finished());
    const std::string status = control<QLabel>(*given.window, "RunindicSiffX").text().toStdString();
    EXPECT_THAT(status, testing::StartsWith("Genomförd analys: 100%."));
    EXPECT_THAT(status, testing::HasSubstr("sek Totalt "));
    EXPECT_THAT(status, testing::HasSubstr("st. årssimuleringar"));
    const std::string summary = control<QLabel>(*given.window, "ResCoop").text().toStdString();
    EXPECT_THAT(summary, testing::StartsWith("Totalt antal åtgärder 5 Energibesparing = "));
    EXPECT_THAT(summary, testing::HasSubstr(" kWh Internränta = "));
}
