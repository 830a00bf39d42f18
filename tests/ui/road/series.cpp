/*
 * Walks an open school project through the runs and outputs that follow its description, from the
 * analysis of measures to the filled-in report. Each step drives the real windows, then checks
 * what they give against the run in the workspace, a hand calculation or the file written. The
 * steps share one program and one user, so a step that changes the building also takes the change
 * back. Answers to dialogs are queued on the user before the action that opens them. The school
 * must be the open project, and both files must already be saved.
 */
#include "ui/road/series.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "exchange/report_document.h"
#include "exchange/workbook_reader.h"
#include "results/term_names.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "ui/economy/alternatives_window.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/total_analysis/analysis_window.h"
#include "ui/printing/print_selection_dialog.h"
#include "ui/reports/report_window.h"
#include "ui/road/menu_texts.h"
#include "ui/runs/co_run_editor.h"
#include "ui/runs/co_run_result_window.h"
#include "ui/runs/co_run_session.h"
#include "ui/runs/parameter_study_windows.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/start/program.h"

namespace {

// Menu actions are found by object name, so MenuText::Print, which is 38, is looked up as
// "menu38".
QAction& entry(Program& program, MenuText text) {
    return control<QAction>(program.window(), "menu" + QString::number(static_cast<int>(text)));
}

// The step is queued before the trigger, because a modal dialog runs inside it. A window shown
// beside the main one is not handled here; the callers deal with it.
void use(Program& program, User& user, MenuText text, const Step& step) {
    user.inDialog(step);
    entry(program, text).trigger();
}

/// A number as the user types it, with the decimal sign of the language.
QString typed(const char* number) { return QString(number).replace('.', decimalSign()); }

// Runs the event loop in slices of about 20 ms, so that the program can work on while the test
// waits. The condition is read once more at the end, so one that comes true in the last slice
// still counts.
bool waitFor(const std::function<bool()>& done, int ms = 120'000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

/// The menu entry or button of a window with this caption.
QAction& captioned(QWidget& window, const QString& caption) {
    for (QAction* action : window.findChildren<QAction*>())
        if (plainText(action->text()) == plainText(caption)) return *action;
    // A reference cannot be empty, so a missing entry ends the test with its caption.
    throw std::runtime_error("No entry " + caption.toStdString());
}

/// kWh/m² a year.
double yearly(const Run& run, Term term) { return run.RunResult[term].Ene(DayPart::WholeDay) / 1000; }

/// The window of that kind which is open over `parent`. Most windows have no meta-object of their own, so
/// they are told apart by their type.
template <class Window>
Window* shown(const QObject& parent, const QString& name = {}) {
    // Hidden windows are passed over, since one closed earlier may still be a child of the parent.
    for (QWidget* child : parent.findChildren<QWidget*>(name))
        if (auto* window = dynamic_cast<Window*>(child); window && window->isVisible()) return window;
    return nullptr;
}

int pagesOf(const QString& pdf) {
    QProcess info;
    // Needs the pdfinfo tool on the path. A line "Pages:   12" gives 12; output without such a
    // line gives 0, which matches no real print.
    info.start("pdfinfo", {pdf});
    EXPECT_TRUE(info.waitForFinished());
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

}  // namespace

// Runs the built-in package of ten measures and then keeps the original building, so the energy
// figure must come back exactly.
void analyseTenMeasures(Program& program, User& user) {
    ProgramWorkspace& workspace = program.workspace();
    const float before = workspace.run()->ruleCheck->SpecifikEnergi_ÄrVärde;
    // Two answers are queued in the order the dialogs come: the analysis itself, then the question
    // of which building to keep.
    user.inDialog([&](QDialog& dialog) {
            auto& analysis = dynamic_cast<TotalAnalysisWindow&>(dialog);
            captioned(analysis, Strings(10105)).trigger();  // Standard analysis, older schools
            const TotalAnalysClass& package = analysis.package();
            ASSERT_EQ(package.AntalÅtgärder(), 10);
            // The built-in package steps from the most to the least profitable by itself.
            EXPECT_TRUE(control<QAbstractButton>(analysis, "Combine0").isChecked());
            click(analysis, "AutoAnalyse0");
            // The click only starts the analysis. Processing events lets it end before the state
            // and the tables are read.
            ASSERT_TRUE(waitFor([&] { return !analysis.isRunning(); })) << "the analysis never ended";
            EXPECT_FALSE(control(analysis, "Runindic").isVisible()) << "the run has ended";

            const AnalysisState& state = analysis.state();
            const int steps = state.AntalÅtgärderValda;
            EXPECT_GE(steps, 2) << "a school in Luleå has measures that pay";
            EXPECT_LE(steps, 10);
            // Each step that the window lists lasts one of the package's lifetimes.
            const auto& chosen = control<QTableWidget>(analysis, "Resultatlista");
            // In a shorter table item() would return null in the loop below, so a failure here
            // must stop the step.
            ASSERT_GE(chosen.rowCount(), steps);
            std::set<int> lifetimes;
            // Lifetimes are numbered from 1. Both sides are rounded to whole years, because the
            // table holds formatted text.
            for (int n = 1; n <= package.AntalBrukstider; ++n)
                lifetimes.insert(roundToInt(package.lifetimes(n).BrukstidsTid));
            for (int row = 0; row < steps; ++row)
                EXPECT_TRUE(lifetimes.contains(roundToInt(numberIn(chosen.item(row, 2)->text()))))
                    << chosen.item(row, 1)->text().toStdString();

            // The results open by themselves, with a row for the building, each step and the package.
            auto* results = shown<AnalysisResultWindow>(analysis);
            ASSERT_TRUE(results && results->isVisible()) << "no window of the results";
            const AnalysisTables& tables = results->tables();
            // A row for the building without measures, one a step, and a separator and a row for the package.
            EXPECT_EQ(std::ssize(tables.steps), 1 + tables.simulationPoints + (steps > 1 ? 2 : 0));
            // Each measure is either taken in or left out, so the two counts make up the ten.
            EXPECT_EQ(std::ssize(tables.leftOut) + std::ranges::count(tables.included, true), 10);
            expectNoPlaceholder(results->tables().steps.front()[0]);
            results->close();
            EXPECT_TRUE(pressOk(analysis));
        })
        .inDialog([](QDialog& keep) { click(keep, "ValAvByggnadDo0"); });  // the building as it was
    entry(program, MenuText::TotalAnalysis).trigger();
    user.handleShownBeside();  // the question of which building to keep stands beside the main window
    EXPECT_EQ(workspace.run()->ruleCheck->SpecifikEnergi_ÄrVärde, before);
}

void compareTwoAlternatives(Program& program, User& user) {
    ProgramWorkspace& workspace = program.workspace();
    // The economy menu is among those that few need.
    if (QAction& all = entry(program, MenuText::ShowAllMenus); !all.isChecked()) all.trigger();
    const double area = workspace.project().building.Bv_Totalyta;
    const double heat = yearly(*workspace.run(), Term::TotalHeat) * area;  // kWh
    // The building's own life-cycle cost is not on the menu: the developer panel opens it.
    control<QAction>(program.window(), "testMenu").trigger();
    auto* panel = shown<QDialog>(program.window(), "TestFunctionForm");
    ASSERT_TRUE(panel);
    user.inDialog(confirmed([&](QDialog& economy) {
        type(economy, "Kalkylränta", "3");
        type(economy, "Kalkylperiod", "20");
        const double running = numberIn(shownText(economy, "summakostnad"));
        EXPECT_GT(running, heat / 10) << "heat costs more than a krona for each ten kWh";
        // The present value of a yearly cost at 3 % over 20 years: the factor is (1 - 1.03^-20) /
        // 0.03 = 14.88, so 100 000 a year gives about 1 488 000. The tolerance takes up the
        // rounding of the shown figures.
        EXPECT_NEAR(numberIn(shownText(economy, "nuvärde")), running * (1 - std::pow(1.03, -20)) / 0.03,
                    running * 0.001);
    }));
    click(*panel, "Ekonomi");

    entry(program, MenuText::LifeCycleCost).trigger();
    auto* comparison = shown<AlternativesWindow>(program.window());
    ASSERT_TRUE(comparison);
    // The alternative takes the building as it stands at the click, so the exchanger is changed
    // between this one and SetData1.
    click(*comparison, "SetData0");
    // A better heat exchanger, which a building drawn or typed in has alike.
    use(program, user, MenuText::ClimateControl, confirmed([](QDialog& system) {
            open(system, "WorkMode", confirmed([](QDialog& mode) { type(mode, "efficiency", "90"); }));
        }));
    click(*comparison, "SetData1");
    const Alternative& entered = comparison->Calk().alternatives(0);
    const Alternative& better = comparison->Calk().alternatives(1);
    EXPECT_LT(better.energivh, entered.energivh);
    EXPECT_EQ(better.energivE, entered.energivE) << "the exchanger changes only the heat";
    EXPECT_LT(comparison->results()(1).NuvärdeTotalt, comparison->results()(0).NuvärdeTotalt);
    EXPECT_TRUE(control(*comparison, "SetReference1").isVisible());
    EXPECT_FALSE(control(*comparison, "SetReference2").isVisible()) << "two are compared";
    pressCancel(*comparison);
    // Takes back the exchanger's 90 %, so that the later steps meet the building as entered.
    entry(program, MenuText::Undo).trigger();
}

void studyTheInsulation(Program& program, User& user) {
    ProgramWorkspace& workspace = program.workspace();
    // Kept for its address too: the last check compares pointers, and a run put in its place would
    // have another.
    const Run& run = *workspace.run();
    const double radiators = yearly(run, Term::HeatRad) * workspace.project().building.Bv_Totalyta;
    control<QAction>(program.window(), "testMenu").trigger();
    auto* panel = shown<QDialog>(program.window(), "TestFunctionForm");
    ASSERT_TRUE(panel);
    user.inDialog([&](QDialog& dialog) {
        auto& study = dynamic_cast<BuildingStudyWindow&>(dialog);
        // Each box that offers this text is set to it; findText gives -1 for the others, which
        // stay as they are.
        for (QComboBox* box : study.findChildren<QComboBox*>())
            if (const int found = box->findText(Strings(32629)); found >= 0) box->setCurrentIndex(found);
        study.setQuantity(StudyQuantity::UValue);
        // Factors on the entered U-values: 0.5, 0.75, 1, 1.25 and 1.5, hence five rows, with the
        // unchanged building at index 2.
        study.setRange(typed("0.5"), typed("1.5"), typed("0.25"));
        click(study, Strings(32632));  // Draw
        ASSERT_TRUE(waitFor([&] { return !study.busy(); }));
        const auto& table = study.table();
        ASSERT_EQ(table.size(), 5u);
        // An empty cell counts as 0, so a figure missing after the first row breaks the rise.
        for (std::size_t step = 1; step < table.size(); ++step)
            EXPECT_GT(table[step][1].value_or(0), table[step - 1][1].value_or(0))
                << "radiator heat, " << step;
        EXPECT_NEAR(table[2][1].value_or(0), radiators, radiators * 0.005) << "at the entered U-values";
        click(study, Strings(3361));  // Cancel
    });
    click(*panel, "Parameterstudie byggnad");
    EXPECT_EQ(workspace.run(), &run) << "the study leaves the project alone";
}

void coRunTheZones(Program& program, User&, const SeriesFiles& files) {
    ProgramWorkspace& workspace = program.workspace();
    // The zones are read from files, and the school's zone is later compared with the open run, so
    // the two must agree.
    if (workspace.isChanged()) entry(program, MenuText::Save).trigger();
    // The editor stands beside the main window.
    entry(program, MenuText::CoRun).trigger();
    auto* editor = shown<CoRunEditor>(program.window());
    ASSERT_TRUE(editor) << "no co-run editor";
    editor->chooseAreaZones(2);
    editor->chooseTimeZones(1);
    {
        // The zone's panel opens inside editAreaZone, so its answer is queued first, by a user who
        // lives only for this block.
        User panel;
        panel.inDialog(confirmed([](QDialog& zone) { click(zone, Strings(23364)); }));  // each file's area
        editor->editAreaZone(1);
    }
    editor->confirmCell(1, 1, files.school);
    editor->confirmCell(1, 2, files.gymHall);
    EXPECT_TRUE(pressOk(*editor));
    CoRunResultWindow* results = nullptr;
    // The assignment in the condition keeps hold of the window that ended the wait.
    ASSERT_TRUE(waitFor([&] { return (results = shown<CoRunResultWindow>(program.window())) != nullptr; }))
        << "no results of the co-run";
    const CoRunSession& session = CoRunSession::of(program.window(), workspace);
    ASSERT_TRUE(session.result);
    const CoRunLayout& layout = session.layout;
    EXPECT_NEAR(layout.totalArea(), layout.entry(1, 1).TotArea + layout.entry(1, 2).TotArea, 0.5);
    // Per m² of the whole, the heat is the mean of the two zones' by their floor areas, and the school's zone
    // has the year of the school.
    const auto& school = session.result->zones(1, 1);
    const auto& hall = session.result->zones(1, 2);
    ASSERT_TRUE(school && hall);
    const auto heat = [](const ResultatClass& year) { return year[Term::TotalHeat].Ene(DayPart::WholeDay); };
    EXPECT_NEAR(heat(school->RunResult), heat(workspace.run()->RunResult), heat(school->RunResult) * 0.001);
    // Weighted by floor area: 2700 m² at 50 and 720 m² at 100 kWh/m² give about 60.5, where a
    // plain mean would give 75.
    const double mean =
        (heat(school->RunResult) * school->fileArea + heat(hall->RunResult) * hall->fileArea) /
        (school->fileArea + hall->fileArea);
    EXPECT_NEAR(heat(session.result->RunResult), mean, mean * 0.001);
    // Were both zones the same building, the mean above would hold whatever the weights.
    EXPECT_NE(heat(hall->RunResult), heat(school->RunResult)) << "the gym hall is another building";
    EXPECT_THAT(session.result->warnings, testing::IsEmpty());
    results->close();
}

// The selection dialog's own page count is carried out of the step and compared with the finished
// PDF.
void printTheWholeProject(Program& program, User& user, const SeriesFiles& files) {
    const QString pdf = files.folder + "/project.pdf";
    int pages = 0;
    user.inDialog([&](QDialog& dialog) {
            auto& selection = dynamic_cast<PrintSelectionDialog&>(dialog);
            click(selection, "Sätt alla");  // the same in every language, as the selection draws it
            // A click toggles, so sheets already chosen are skipped, as are those that are
            // disabled.
            for (const int box : {4, 6, 13, 9, 16}) {
                auto& sheet = control<QAbstractButton>(selection, QString("Qption%1").arg(box));
                if (sheet.isEnabled() && !sheet.isChecked()) sheet.click();
            }
            // One document for the whole project.
            auto& together = control<QAbstractButton>(selection, "Allsides");
            if (!together.isChecked()) together.click();
            pages = selection.Totalpage();
            EXPECT_GT(pages, 10);
            EXPECT_TRUE(shownText(selection, "ToBeWr").endsWith(" " + QString::number(pages)));
            EXPECT_TRUE(pressOk(selection));
        })
        .picksFile(pdf);
    entry(program, MenuText::Print).trigger();
    EXPECT_EQ(pagesOf(pdf), pages) << "every page";
    const QString text = textOfPdf(pdf);
    expectNoPlaceholder(text);
    EXPECT_TRUE(text.contains("Luleå"));
}

void exportTheResults(Program& program, User& user, const SeriesFiles& files) {
    const QString path = files.folder + "/results.xlsx";
    user.picksFile(path);
    entry(program, MenuText::ResultsToWorkbook).trigger();
    const ReadWorkbook workbook = readWorkbook(path);
    ASSERT_FALSE(workbook.sheets.isEmpty());
    const ReadSheet& sheet = workbook.sheets.front();
    // The radiators' heat of the run, per m² of floor and by day, night and whole day.
    const Run& run = *program.workspace().run();
    bool found = false;
    // Rows and columns count from 1, and column 4 holds the whole day. A row with the right name
    // but another value does not end the search, since the name may stand more than once.
    for (int row = 1; row <= sheet.lastRow() && !found; ++row)
        if (sheet.text(row, 1) == sNamn(Term::HeatRad) && sheet.number(row, 4))
            found = std::abs(*sheet.number(row, 4) - yearly(run, Term::HeatRad)) < 0.01;
    EXPECT_TRUE(found) << "the workbook holds the radiators' heat of the run";
}

void fillTheReportTemplate(Program& program, User& user, const SeriesFiles& files) {
    // The report reads the saved file.
    if (program.workspace().isChanged()) {
        user.picksFile(files.school);
        entry(program, MenuText::Save).trigger();
    }
    control<QAction>(program.window(), "testMenu").trigger();
    auto* panel = shown<QDialog>(program.window(), "TestFunctionForm");
    ASSERT_TRUE(panel);
    click(*panel, "Meny5");  // the report generator
    auto* reports = shown<ReportWindow>(program.window());
    ASSERT_TRUE(reports);
    const bool swedish = currentLanguage().compare("Svenska", Qt::CaseInsensitive) == 0;
    // Any language but Swedish takes the English definition.
    reports->selectDefinition(swedish ? "Energirapport" : "Energy report");
    // It asks where, and offers a name in the chosen language beside the project.
    const QString proposal = reports->reportPath();
    EXPECT_EQ(QFileInfo(proposal).dir(), QFileInfo(program.workspace().projectPath()).dir());
    // arg("") empties the text's place marker and trimmed() drops the space it leaves, so the bare
    // title is compared.
    EXPECT_TRUE(
        QFileInfo(proposal).fileName().startsWith(Strings(20402).arg("").trimmed() + ' '))  // Energy report
        << proposal.toStdString();
    user.picksFile(proposal);
    const QString path = reports->GenerateWordReport();
    ASSERT_EQ(path, proposal);
    const QStringList paragraphs = ReportDocument(path).paragraphs();
    const QString text = paragraphs.join('\n');
    // Fields of the template stand in square brackets, so a bracketed text that remains was not
    // filled in.
    EXPECT_FALSE(text.contains(QRegularExpression(R"(\[[^\]]+\])"))) << text.toStdString();
    expectNoPlaceholder(text);
    reports->close();
}

// The first three steps leave the building as it was, so the later ones co-run, print and export
// the school as entered. The co-run and the report work from the saved file and save any open
// change first.
void walkTheSeries(Program& program, User& user, const SeriesFiles& files) {
    analyseTenMeasures(program, user);
    compareTwoAlternatives(program, user);
    studyTheInsulation(program, user);
    coRunTheZones(program, user, files);
    printTheWholeProject(program, user, files);
    exportTheResults(program, user, files);
    fillTheReportTemplate(program, user, files);
}
