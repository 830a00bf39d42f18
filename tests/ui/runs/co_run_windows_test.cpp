#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "printing/runs/co_run_sheets.h"
#include "project/file/project_file.h"
#include "project/file/template_file.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "runs/co_run_table.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/economy/economy_window.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/file_choice.h"
#include "ui/results/distribution/energy_distribution_window.h"
#include "ui/results/window/bar_view.h"
#include "ui/results/window/results_window.h"
#include "ui/rules/report_window.h"
#include "ui/runs/co_run_editor.h"
#include "ui/runs/co_run_output.h"
#include "ui/runs/co_run_result_window.h"
#include "ui/runs/co_run_session.h"
#include "ui/runs/co_run_supply_window.h"
#include "ui/runs/co_run_workspace.h"
#include "ui/runs/result_figures_window.h"
#include "ui/runs/zone_result_editor.h"

namespace {

/// A school of a teaching part and a sports hall, each with working days and weekends: four copies of the
/// workspace's project in a folder of their own.
CoRunLayout schoolLayout(TestWorkspace& workspace, const QString& folder) {
    CoRunLayout layout;
    layout.Bv_ZonAntalArea = 2;
    layout.Bv_ZonAntalTime = 2;
    layout.entry(0, 0).TotArea = 2000;
    layout.areaZone(1) = {.AreaSort = 1, .Area = 1500};
    layout.areaZone(2) = {.AreaSort = 1, .Area = 500};
    layout.timeZone(1) = {.TimeSort = 0, .Time = 5};
    layout.timeZone(2) = {.TimeSort = 0, .Time = 2};
    for (int t = 1; t <= 2; ++t)
        for (int a = 1; a <= 2; ++a) {
            const QString path = folder + QString("/zon%1%2.qh5").arg(t).arg(a);
            if (!QFile::exists(path)) WriteProjectFile(workspace.project(), path);
            layout.entry(t, a).Filname = path;
            layout.entry(t, a).TotArea = workspace.project().building.Bv_Totalyta;
        }
    return layout;
}

/// The school's co-run layout in the session of a window of its own.
struct SchoolSession {
    TestWorkspace workspace;
    const QTemporaryDir folder;
    QWidget host;
    CoRunSession& session = CoRunSession::of(host, workspace);
    SchoolSession() { session.layout = schoolLayout(workspace, folder.path()); }
};

/// A session on the window `host`, with a co-run that has been calculated.
CoRunSession& calculatedSession(TestWorkspace& workspace, QWidget& host) {
    static QTemporaryDir folder;
    CoRunSession& session = CoRunSession::of(host, workspace);
    session.layout = schoolLayout(workspace, folder.path());
    // The main window's commands, which the result window offers too
    const auto none = [](QWidget*) {};
    session.mainCommands = {.about = none, .options = none, .exit = none};
    session.result = runCoRun(session.layout, session.inputs(), QDateTime({2026, 12, 28}, {10, 0}));
    return session;
}

/// The window that `open` makes on a calculated session. The session goes when the window goes.
QWidget* onCalculatedSession(TestWorkspace& workspace, const std::function<QWidget*(CoRunSession&)>& open) {
    auto* host = new QWidget;
    QWidget* window = open(calculatedSession(workspace, *host));
    host->setParent(window);
    return window;
}

/// The last button of the window that reads `text`.
QPushButton* buttonReading(const QWidget& window, const QString& text) {
    QPushButton* found = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text) found = button;
    return found;
}

TEST(CoRunEditor, CancelLeavesTheSessionsLayoutAsItWas) {
    TestWorkspace workspace;
    QWidget host;
    new QObject(&host);  // the window has other children too
    CoRunSession& session = CoRunSession::of(host, workspace);
    EXPECT_EQ(&CoRunSession::of(host, workspace), &session);  // one session for the main window
    session.layout.Bv_ZonAntalArea = 2;
    session.layout.Bv_ZonAntalTime = 1;
    const CoRunLayout before = session.layout;
    CoRunEditor editor(session, CoRunEditor::Mode::RunAtOk, nullptr);
    editor.chooseTimeZones(3);
    editor.confirmCell(1, 1, "");
    EXPECT_EQ(editor.draft().timeZones(), 3);
    editor.reject();
    EXPECT_EQ(session.layout, before);
}

// Weeks of 5 and 3 days do not add up: the notice says so until the time check is answered, with a
// correction or with "No change", and comes back when the grid is drawn anew while they still do not.
TEST(CoRunEditor, AnAnswerToTheTimeCheckTakesItsNoticeAwayUntilTheGridIsDrawnAgain) {
    SchoolSession school;
    school.session.layout.timeZone(2).Time = 3;
    CoRunEditor editor(school.session, CoRunEditor::Mode::RunAtOk, nullptr);
    editor.show();
    QWidget& notice = control(editor, "Timeno");
    EXPECT_TRUE(notice.isVisible());
    {
        User user;
        user.answers(Strings(306));     // No change
        click(editor, Strings(23383));  // Check the time shares
    }
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(editor.draft().timeZone(1).Time, 5);
    EXPECT_EQ(editor.draft().timeZone(2).Time, 3);
    editor.chooseTimeZones(2);  // the grid drawn anew
    EXPECT_TRUE(notice.isVisible());
    {
        User user;
        user.inDialog([](QDialog& question) { question.reject(); });  // closed without an answer
        click(editor, Strings(23383));
    }
    EXPECT_FALSE(notice.isVisible()) << "a question closed is one of no change";
    EXPECT_EQ(editor.draft().timeZone(1).Time, 5);
    editor.chooseTimeZones(2);
    EXPECT_TRUE(notice.isVisible());
    {
        User user;
        // zone 1 from 5 to 4 days, so that 8/7 becomes one week
        user.answers(Strings(307) + "1" + Strings(304) + "5" + Strings(290) + Strings(305) +
                     formatFixed(4, 1) + Strings(290));
        click(editor, Strings(23383));
    }
    EXPECT_FLOAT_EQ(editor.draft().timeZone(1).Time, 4);
    EXPECT_FALSE(notice.isVisible());
    // The corrected zone's button tells its days per week with one decimal until the grid is drawn anew.
    QApplication::processEvents();
    QStringList captions;
    for (const QPushButton* button : editor.findChildren<QPushButton*>())
        if (button->isVisible()) captions << button->text();
    EXPECT_TRUE(captions.contains(formatFixed(4, 1) + Strings(255))) << captions.join(", ").toStdString();
}

// The counts are option buttons 1 to 10 and 1 to 7; one zone of a kind is offered only beside several of the
// other. A layout of one zone of each kind opens as it is, with the buttons that add a second zone in place
// of the options.
TEST(CoRunEditor, ZoneCountsAreOptionsAndOneZoneNeedsSeveralOfTheOther) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = CoRunSession::of(host, workspace);
    session.layout.Bv_ZonAntalArea = 2;
    session.layout.Bv_ZonAntalTime = 1;
    CoRunEditor editor(session, CoRunEditor::Mode::RunAtOk, nullptr);
    editor.show();
    // Each option's number is a label beside it.
    const auto number = [&](const char* option) {
        for (const QLabel* label : editor.findChildren<QLabel*>())
            if (label->buddy() == editor.findChild<QRadioButton*>(option)) return label->text();
        return QString("#none");
    };
    EXPECT_EQ(number("aran9"), "10");
    EXPECT_TRUE(editor.findChild<QRadioButton*>("aran1")->isChecked());
    EXPECT_FALSE(editor.findChild<QRadioButton*>("aran0")->isEnabled());  // beside one time zone
    EXPECT_FALSE(editor.findChild<QRadioButton*>("tran0")->isVisible());  // one time zone: its frame hidden

    click(editor, Strings(22904));  // change the time shares
    EXPECT_EQ(editor.draft().timeZones(), 2);
    EXPECT_EQ(number("tran6"), "7");
    EXPECT_TRUE(editor.findChild<QRadioButton*>("tran0")->isEnabled());  // beside two area zones
    EXPECT_TRUE(editor.findChild<QRadioButton*>("aran0")->isEnabled());
    editor.findChild<QRadioButton*>("aran0")->click();
    EXPECT_EQ(editor.draft().areaZones(), 1);
    EXPECT_FALSE(editor.findChild<QRadioButton*>("tran0")->isEnabled());  // beside one area zone
    editor.findChild<QRadioButton*>("tran2")->click();
    EXPECT_EQ(editor.draft().timeZones(), 3);

    session.layout.Bv_ZonAntalArea = 1;
    CoRunEditor single(session, CoRunEditor::Mode::RunAtOk, nullptr);
    single.show();
    EXPECT_EQ(single.draft().areaZones(), 1);
    EXPECT_EQ(single.draft().timeZones(), 1);
    for (const int change : {22903, 22904}) {  // change the area shares, the time shares
        const QPushButton* button = buttonReading(single, Strings(change));
        ASSERT_TRUE(button) << change;
        EXPECT_TRUE(button->isVisible()) << change;
    }
    EXPECT_FALSE(single.findChild<QRadioButton*>("aran0")->isVisible());
    click(single, Strings(22903));
    EXPECT_EQ(single.draft().areaZones(), 2);
    EXPECT_EQ(single.draft().timeZones(), 1);
}

// "Save as" writes the project that the results belong to with the area typed in the editor: as a project
// for a name ending in ".qh5", else as a template; never in the whole-house view. The open project stays.
TEST(ZoneResultEditor, SavesTheProjectWithTheAreaTypedThere) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    const QTemporaryDir folder;
    ZoneResultEditor editor({workspace.run()->RunResult, 1500}, nullptr,
                            ResultSaving{workspace.settings().folders, [&] { return workspace.project(); }});
    editor.show();
    editor.draft().area = 1234;
    User user;
    user.picksFile(folder.path() + "/kopia.qh5");
    click(editor, Strings(23221));  // Save as
    const Project saved =
        ReadProjectFile(folder.path() + "/kopia.qh5", workspace.libraries().EnergyCatalogue);
    EXPECT_EQ(saved.building.Bv_Totalyta, 1234);
    EXPECT_EQ(workspace.project(), before);

    user.picksFile(folder.path() + "/kopia.mal");
    editor.saveAs();
    QStringList notices;
    const Project fromTemplate =
        withTemplate(before, readFile(folder.path() + "/kopia.mal"), DayType::Workday, notices);
    EXPECT_EQ(fromTemplate.building.Bv_Totalyta, 1234);

    click(editor, Strings(23356));  // the whole house
    user.acknowledges();
    editor.saveAs();
    EXPECT_EQ(user.messages.value(0), Strings(23357));  // choose the per-m² view first
}

// A project that cannot be written is told as not saved, by the file's name.
TEST(ZoneResultEditor, ASaveThatCannotBeWrittenIsTold) {
    TestWorkspace workspace;
    ZoneResultEditor editor({workspace.run()->RunResult, 1500}, nullptr,
                            ResultSaving{workspace.settings().folders, [&] { return workspace.project(); }});
    editor.show();
    const QString path = freshFolder() + "/no such folder/kopia.qh5";
    User user;
    user.picksFile(path).acknowledges();
    click(editor, Strings(23221));  // Save as
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("kopia.qh5"));
}

// Each of the eighteen rows names its energies' unit after them and its powers' unit after those: per m²
// and, for the whole house, in MWh and kW.
TEST(ZoneResultEditor, EachRowNamesTheUnitsOfItsEnergiesAndOfItsPowers) {
    TestWorkspace workspace;
    ZoneResultEditor editor({workspace.run()->RunResult, 1500}, nullptr);
    editor.show();
    const auto shown = [&editor] {
        QStringList texts;
        for (const QLabel* label : editor.findChildren<QLabel*>())
            if (label->isVisible()) texts << label->text();
        return texts;
    };
    QStringList texts = shown();
    EXPECT_EQ(texts.count("kWh/m2"), 18);
    EXPECT_EQ(texts.count("W/m2"), 18);
    click(editor, Strings(23356));  // the whole house
    texts = shown();
    EXPECT_EQ(texts.count("MWh"), 18);
    EXPECT_EQ(texts.count("kW"), 18);
    EXPECT_EQ(texts.count("kWh/m2"), 0);
}

TEST(CoRunSession, SavesAndLoadsTheLayoutThroughTheFileDialogs) {
    SchoolSession school;
    const QTemporaryDir& folder = school.folder;
    CoRunSession& session = school.session;
    const QString path = folder.filePath("skola.qhs");
    auto* distribution = new EnergyDistributionWindow(school.workspace, &school.host);
    distribution->show();
    {
        User user;
        user.picksFile(path);
        session.saveLayout();
    }
    EXPECT_FALSE(distribution->isVisible());  // the distribution of the losses closes first
    const CoRunLayout saved = session.layout;
    session.layout = {};
    User user;
    user.picksFile(path);
    session.loadLayout();
    EXPECT_EQ(session.layout, saved);
    // The layout is read, and the editor opens on it.
    CoRunEditor* editor = nullptr;
    for (QDialog* window : school.host.findChildren<QDialog*>())
        if (auto* shown = dynamic_cast<CoRunEditor*>(window); shown && shown->isVisible()) editor = shown;
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->draft().areaZones(), saved.areaZones());
    EXPECT_EQ(editor->draft().entry(1, 1).Filname, saved.entry(1, 1).Filname);
    editor->reject();
    EXPECT_EQ(session.layout, saved);
    // Read for the analysis, with no editor open, the file becomes the layout and opens no editor.
    session.layout = {};
    EXPECT_FALSE(session.readLayout(path));
    EXPECT_EQ(session.layout, saved);
    for (QDialog* window : school.host.findChildren<QDialog*>())
        EXPECT_FALSE(dynamic_cast<CoRunEditor*>(window) && window->isVisible());
}

TEST(CoRunSession, TheLayoutsFilterNamesItsEndingOnce) {
    EXPECT_EQ(CoRunSession::layoutFiles().filter, "QH5 samkörningslayout (*.qhs);;Alla filer (*)");
}

TEST(CoRunSession, LeavesAnEmptyLogInTheTemporaryFolder) {
    SchoolSession school;
    makeFolder(ProgramTempFolder());
    QFile log(resolvePath(ProgramTempFolder(), "QH5_Multi.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("an earlier co-run");
    log.close();
    school.session.run(school.session.layout);
    QElapsedTimer clock;
    clock.start();
    while (school.session.running() && clock.elapsed() < 120'000) QCoreApplication::processEvents();
    ASSERT_FALSE(school.session.running());
    ASSERT_TRUE(school.session.result);
    EXPECT_TRUE(log.exists());
    EXPECT_EQ(log.size(), 0);
}

// A zone file in another climate than the first zone's is told as its file is opened, while the co-run goes
// on: each time zone opens it once to sum the areas and once to combine it.
TEST(CoRunSession, AZoneInAnotherClimateIsToldWhileTheRunGoesOn) {
    SchoolSession school;
    Project stockholm = school.workspace.project();
    stockholm.site.climate.Kl_SiteNr = 37416;
    const QString there = school.folder.filePath("stockholm.qh5");
    WriteProjectFile(stockholm, there);
    CoRunLayout& layout = school.session.layout;
    layout.entry(1, 2).Filname = layout.entry(2, 2).Filname = there;
    std::vector<bool> running;
    // The run holds its end until the first box has been answered, so that a busy machine cannot end it
    // between the box's showing and its answer; were the boxes shown only at the end, it would wait in vain.
    std::atomic<bool> answered = false;
    school.session.calculation = [&answered](CoRunLayout& ran, const CoRunInputs& inputs,
                                             const QDateTime& at) {
        CoRunResult result = runCoRun(ran, inputs, at);
        QElapsedTimer waited;
        waited.start();
        while (!answered && waited.elapsed() < 20'000) QThread::msleep(5);
        return result;
    };
    User user;
    for (int k = 0; k < 4; ++k)
        user.inDialog([&](QDialog& box) {
            running.push_back(school.session.running());
            answered = true;
            box.accept();
        });
    school.session.run(layout);
    QElapsedTimer clock;
    clock.start();
    while ((school.session.running() || running.size() < 4) && clock.elapsed() < 120'000)
        QCoreApplication::processEvents();
    EXPECT_EQ(user.messages, QStringList(4, Strings(23302)));
    EXPECT_EQ(user.icons, QList<QMessageBox::Icon>(4, QMessageBox::NoIcon)) << "OK boxes without a sign";
    ASSERT_FALSE(running.empty());
    EXPECT_TRUE(running.front()) << "told only once the run had ended";
    ASSERT_TRUE(school.session.result);
    EXPECT_TRUE(school.session.result->warnings.isEmpty()) << "told twice";
    for (CoRunResultWindow* results : school.host.findChildren<CoRunResultWindow*>()) results->close();
}

// A layout made while a co-run goes on is newer than the run's and stays when it ends; a second start says
// that one is running.
TEST(CoRunSession, TheRunsEndKeepsALayoutMadeMeanwhile) {
    SchoolSession school;
    school.session.run(school.session.layout);
    CoRunLayout fresh = school.session.layout;
    startCoRunAfresh(fresh, mostTimeZones);  // as a new project does
    school.session.layout = fresh;
    User user;
    user.answers();
    school.session.run(school.session.layout);
    EXPECT_EQ(user.messages, QStringList{Strings(23322)});
    QElapsedTimer clock;
    clock.start();
    while (school.session.running() && clock.elapsed() < 120'000) QCoreApplication::processEvents();
    ASSERT_FALSE(school.session.running());
    EXPECT_TRUE(school.session.layout == fresh);
}

// The co-run's results stand beside the main window, which stays shown with the open project and its latest
// run as they were.
TEST(CoRunSession, TheResultsStandBesideTheMainWindowAndItsProject) {
    SchoolSession school;
    school.host.show();
    const Project before = school.workspace.project();
    const ::Run* latest = school.workspace.run();
    school.session.run(school.session.layout);
    QElapsedTimer clock;
    clock.start();
    while (school.session.running() && clock.elapsed() < 120'000) QCoreApplication::processEvents();
    ASSERT_FALSE(school.session.running());
    QCoreApplication::processEvents();
    CoRunResultWindow* results = school.host.findChild<CoRunResultWindow*>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_TRUE(school.host.isVisible()) << "the main window is not hidden";
    EXPECT_EQ(school.workspace.project(), before);
    EXPECT_EQ(school.workspace.run(), latest);
    results->close();
}

TEST(CoRunSession, TheEditorStandsBesideTheMainWindowAndShowsALayoutLoadedMeanwhile) {
    SchoolSession school;
    CoRunSession& session = school.session;
    const CoRunLayout fromFile = session.layout;
    const QString path = school.folder.filePath("skola.qhs");
    WriteCoRunLayout(fromFile, path);
    CoRunLayout before;
    before.Bv_ZonAntalArea = 3;
    before.Bv_ZonAntalTime = 1;
    session.layout = before;
    const auto editors = [&] {
        QList<CoRunEditor*> found;
        for (QDialog* dialog : school.host.findChildren<QDialog*>())
            if (auto* editor = dynamic_cast<CoRunEditor*>(dialog); editor && editor->isVisible())
                found << editor;
        return found;
    };
    session.edit();
    session.edit();  // brings the open one forward
    ASSERT_EQ(editors().size(), 1);
    CoRunEditor& editor = *editors()[0];
    EXPECT_FALSE(editor.isModal());
    {
        User user;
        user.picksFile(path);
        session.loadLayout();
    }
    EXPECT_EQ(editors().size(), 1);
    // The editor shows what was loaded.
    EXPECT_EQ(editor.draft().areaZones(), 2);
    EXPECT_EQ(editor.draft().timeZones(), 2);
    EXPECT_EQ(editor.draft().entry(2, 2).Filname, fromFile.entry(2, 2).Filname);
    EXPECT_EQ(session.layout, before);
    editor.reject();  // and its Cancel goes back to the layout before the loading
    EXPECT_EQ(session.layout, before);
}

TEST(CoRunStatusWindow, ListsTheZonesAndEveryCellWithItsFile) {
    SchoolSession school;
    CoRunLayout layout = school.session.layout;
    layout.entry(2, 1).Filname.clear();
    std::unique_ptr<Dialog> window(coRunStatusWindow(layout, nullptr));
    EXPECT_EQ(window->windowTitle(), "Samkörnings-Status");
    window->refresh();
    QStringList cells;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->text().startsWith(" Tid=")) cells << label->text();
    ASSERT_EQ(cells.size(), 4);
    // Area zone 1 with its time zones first; the cell without a file says so.
    EXPECT_EQ(cells[1], " Tid=2 Area=1 Ingen Fil:");
    EXPECT_EQ(cells[2], " Tid=1 Area=2 Fil: " + layout.entry(1, 2).Filname);
    // The three headings are plain lines, like those under them.
    QStringList bold;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->font().bold()) bold << label->text();
    EXPECT_EQ(bold, QStringList());
}

// A zone's file is chosen among the projects alone, under the project dialog's title.
TEST(CoRunEditor, AZonesFileIsChosenAmongTheProjects) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = CoRunSession::of(host, workspace);
    CoRunEditor editor(session, CoRunEditor::Mode::RunAtOk, nullptr);
    QStringList filters;
    QString title;
    User user;
    user.inDialog([](QDialog& box) {
            click(box, Strings(23373));  // Choose file
            pressCancel(box);
        })
        .inDialog([&](QDialog& files) {
            filters = dynamic_cast<QFileDialog&>(files).nameFilters();
            title = files.windowTitle();
            files.reject();
        });
    editor.editCell(1, 1);
    EXPECT_EQ(filters, QStringList{"QH5-projekt (*.qh5)"});
    EXPECT_EQ(title, "Öppna projekt");
}

TEST(CoRunEditor, OkRefusesACellWithoutAFile) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = CoRunSession::of(host, workspace);
    CoRunEditor editor(session, CoRunEditor::Mode::RunAtOk, nullptr);
    User user;
    user.answers();
    editor.accept();
    EXPECT_FALSE(editor.result() == QDialog::Accepted);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0], Strings(23306).arg(1).arg(1));
    EXPECT_EQ(user.icons, QList{QMessageBox::NoIcon}) << "an OK box without a sign";
}

TEST(CoRunEditor, OkNamesTheAreaZoneThatHasNoShareAndStaysOpen) {
    SchoolSession school;
    CoRunSession& session = school.session;
    for (int a = 1; a <= 2; ++a) session.layout.areaZone(a) = {.AreaSort = 0, .Area = 0};  // percent, 0 %
    session.layout.entry(0, 0).TotArea = 1500;
    CoRunEditor editor(session, CoRunEditor::Mode::RunAtOk, nullptr);
    User user;
    user.answers();
    editor.accept();
    EXPECT_FALSE(editor.result() == QDialog::Accepted);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0], Strings(20400).arg(1).arg("0%"));
    // The button that the message names is there under that caption.
    QStringList captions;
    for (const QPushButton* button : editor.findChildren<QPushButton*>()) captions << button->text();
    EXPECT_TRUE(captions.contains("0%"));
    EXPECT_TRUE(user.messages[0].contains("\"0%\""));
}

// The share panels close by the words they were drawn with, in every language.
TEST(CoRunEditor, TheSharePanelsCloseByOkAndAvbryt) {
    const InEnglish english;
    SchoolSession school;
    for (int a = 1; a <= 2; ++a) school.session.layout.areaZone(a) = {.AreaSort = 0, .Area = 50};  // 50 %
    CoRunEditor editor(school.session, CoRunEditor::Mode::RunAtOk, nullptr);
    editor.show();
    QPushButton* areaButton = buttonReading(editor, "50%");
    ASSERT_NE(areaButton, nullptr);
    QStringList captions;
    User user;
    user.inDialog([&](QDialog& panel) {
        captions = captionsIn(panel);
        panel.reject();
    });
    areaButton->click();
    EXPECT_TRUE(captions.contains("ok") && captions.contains("avbryt")) << captions.join(", ").toStdString();
    EXPECT_FALSE(captions.contains(Strings(23365)));  // the share's box has no caption of its own
}

TEST(CoRunEditor, TheTimeBarDrawsSharesOfMoreThanTheWeekPastItsEnd) {
    SchoolSession school;
    school.session.layout.timeZone(2) = {.TimeSort = 1, .Time = 50};  // 5 days and 50 %: 121 % together
    CoRunEditor editor(school.session, CoRunEditor::Mode::RunAtOk, nullptr);
    editor.show();
    QPushButton* zoneButton = buttonReading(editor, "50%");
    ASSERT_NE(zoneButton, nullptr);
    QImage bar;
    User user;
    user.inDialog([&](QDialog& panel) {
        QWidget& shares = control(panel, "TSg");
        bar = shares.grab().toImage();
        panel.reject();
    });
    zoneButton->click();
    ASSERT_FALSE(bar.isNull());
    // The whole week is two thirds of the bar; zone 2, red, runs from 71 % to 121 % of it.
    const double week = bar.width() / 1.5;
    const int y = bar.height() / 2;
    EXPECT_EQ(bar.pixelColor(static_cast<int>(0.9 * week), y), QColor(255, 0, 0));
    EXPECT_EQ(bar.pixelColor(static_cast<int>(1.15 * week), y), QColor(255, 0, 0));
    EXPECT_NE(bar.pixelColor(static_cast<int>(1.3 * week), y), QColor(255, 0, 0));
    EXPECT_EQ(bar.pixelColor(static_cast<int>(0.5 * week), y), QColor(Qt::white));  // zone 1
}

// The status of the most zones that a layout holds keeps the editor within the smallest screen, 1366 × 768.
TEST(CoRunEditor, TheStatusKeepsTheEditorWithinTheSmallestScreen) {
    for (const auto& [times, areas] : {std::pair{1, 10}, std::pair{7, 1}, std::pair{2, 2}}) {
        SchoolSession school;
        CoRunEditor editor(school.session, CoRunEditor::Mode::RunAtOk, nullptr);
        editor.show();
        if (times != 2) editor.chooseTimeZones(times);
        if (areas != 2) editor.chooseAreaZones(areas);
        click(editor, Strings(23386));  // Status
        // Below a title bar of 30 px, and with room for all it holds
        EXPECT_LE(editor.height(), 768 - 30) << times << " × " << areas;
        EXPECT_LE(editor.minimumSizeHint().height(), editor.height()) << times << " × " << areas;
        EXPECT_LE(editor.width(), 1366) << times << " × " << areas;
        // The list holds the part calculations, and scrolls.
        EXPECT_EQ(control<QListWidget>(editor, "status").count(), times * areas);
    }
}

// The time zones stand in the left column and the area zones beside them, or in the left column where there
// is no time line; the list's last entry stays selected.
TEST(CoRunEditor, TheStatusSetsTheAreaZonesBesideTheTimeZones) {
    for (int times : {2, 1}) {
        SchoolSession school;
        CoRunEditor editor(school.session, CoRunEditor::Mode::RunAtOk, nullptr);
        editor.show();
        if (times != 2) editor.chooseTimeZones(times);
        click(editor, Strings(23386));  // Status
        const auto place = [&](const QString& start) {
            for (const QLabel* label : editor.findChildren<QLabel*>())
                if (label->isVisibleTo(&editor) && label->text().startsWith(start))
                    return label->mapTo(&editor, QPoint());
            ADD_FAILURE() << start.toStdString();
            return QPoint();
        };
        const QPoint left = place("Delberäkningar");
        const QPoint area = place("Areazoner, Antal = ");
        EXPECT_GT(place("Delberäkningar").y(), place("Areazon 2 Area = ").y());
        if (times == 2) {
            const QPoint time = place("Tidszoner, Antal = ");
            EXPECT_NEAR(time.x(), left.x(), 2);
            EXPECT_EQ(time.y(), area.y());
            EXPECT_GT(area.x(), time.x() + 100);
        } else {
            EXPECT_NEAR(area.x(), left.x(), 2);
        }
        const auto& list = control<QListWidget>(editor, "status");
        EXPECT_EQ(list.currentRow(), list.count() - 1) << times;
    }
}

TEST(CoRunEditor, AFileWhoseAreaCannotBeReadWeighsAsMuchAsTheOpenProject) {
    SchoolSession school;
    CoRunSession& session = school.session;
    const float open = school.workspace.project().building.Bv_Totalyta;
    const QString damaged = school.folder.path() + "/trasig.qh5";
    writeFile(damaged, "QH5");
    for (const QString& path : {school.folder.path() + "/saknas.qh5", damaged}) {
        session.layout.entry(1, 1).TotArea = session.layout.areaZone(1).TotArea = 777;
        CoRunEditor editor(session, CoRunEditor::Mode::RunAtOk, nullptr);
        User user;
        if (path != damaged) user.acknowledges();  // No file: …; a damaged one is read without a word
        editor.confirmCell(1, 1, path);
        EXPECT_EQ(editor.draft().entry(1, 1).TotArea, open) << path.toStdString();
        EXPECT_EQ(editor.draft().areaZone(1).TotArea, open);
    }
}

// Choosing a zone file, reading its area, running it and combining the zones leave the open project as it
// was: its floor area, its file and its latest run are not the zone file's.
TEST(CoRunEditor, ChoosingAndRunningZoneFilesLeavesTheOpenProjectAlone) {
    SchoolSession school;
    TestWorkspace& workspace = school.workspace;
    CoRunSession& session = school.session;
    Project zone = workspace.project();
    zone.building.Bv_Totalyta = 321;
    const QString path = school.folder.path() + "/liten.qh5";
    WriteProjectFile(zone, path);
    const Project before = workspace.project();
    const QString file = workspace.projectPath();
    const ::Run* latest = workspace.run();
    const ResultatClass results = latest->RunResult;
    for (const CoRunEditor::Mode mode : {CoRunEditor::Mode::RunAtOk, CoRunEditor::Mode::ZoneByZone}) {
        CoRunEditor editor(session, mode, nullptr);
        editor.show();
        editor.confirmCell(1, 1, path);
        EXPECT_EQ(editor.draft().entry(1, 1).TotArea, 321);
        if (mode == CoRunEditor::Mode::ZoneByZone) {
            for (int a = 1; a <= 2; ++a)
                for (int t = 1; t <= 2; ++t)
                    if (t + a > 2) editor.confirmCell(t, a, session.layout.entry(t, a).Filname);
            editor.combine();
            ASSERT_NE(editor.findChild<ZoneResultEditor*>(), nullptr);
        }
        EXPECT_EQ(workspace.project(), before);
        EXPECT_EQ(workspace.projectPath(), file);
        ASSERT_EQ(workspace.run(), latest);
        EXPECT_EQ(workspace.run()->RunResult, results);
    }
}

TEST(CoRunEditor, ZoneByZoneCalculatesEachFileAsItIsChosen) {
    SchoolSession school;
    TestWorkspace& workspace = school.workspace;
    CoRunSession& session = school.session;
    CoRunEditor editor(session, CoRunEditor::Mode::ZoneByZone, nullptr);
    editor.confirmCell(1, 1, session.layout.entry(1, 1).Filname);
    EXPECT_EQ(editor.draft().entry(1, 1).TotArea, workspace.project().building.Bv_Totalyta);
    EXPECT_FALSE(editor.draft().entry(1, 1).FileId.isEmpty());
    // The open project is left alone.
    EXPECT_EQ(workspace.project().building.Bv_Totalyta, TestWorkspace().project().building.Bv_Totalyta);
}

// The combined figures stand beside the zone-by-zone editor, which stays in use; their OK gives the session
// the area typed there.
TEST(CoRunEditor, TheCombinedResultsStandBesideTheZoneByZoneEditor) {
    SchoolSession school;
    CoRunSession& session = school.session;
    CoRunEditor editor(session, CoRunEditor::Mode::ZoneByZone, nullptr);
    editor.show();
    for (int a = 1; a <= session.layout.areaZones(); ++a)
        for (int t = 1; t <= session.layout.timeZones(); ++t)
            editor.confirmCell(t, a, session.layout.entry(t, a).Filname);
    session.workspace().settings().coRun.Batch_minne = false;
    editor.combine();
    EXPECT_TRUE(session.workspace().settings().coRun.Batch_minne) << "RUN keeps the co-run's table";
    auto* results = editor.findChild<ZoneResultEditor*>();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->isModal());
    EXPECT_TRUE(results->isVisible());
    editor.chooseTimeZones(2);
    EXPECT_EQ(editor.draft().timeZones(), 2) << "the editor takes input meanwhile";
    // The combined set lives in its window alone: its OK leaves the co-run's results and the open project.
    const bool hadResult = session.result.has_value();
    const float area = session.workspace().project().building.Bv_Totalyta;
    results->draft().area = 4321;
    pressOk(*results);
    EXPECT_EQ(session.result.has_value(), hadResult);
    EXPECT_EQ(session.workspace().project().building.Bv_Totalyta, area);
}

// Asked for a second cell's figures, the result editor shows that cell's, and its OK goes to that cell alone.
TEST(CoRunEditor, ASecondCellsFiguresOpenTheResultEditorOnThatCell) {
    SchoolSession school;
    CoRunSession& session = school.session;
    CoRunEditor editor(session, CoRunEditor::Mode::ZoneByZone, nullptr);
    editor.show();
    for (int t = 1; t <= 2; ++t) editor.confirmCell(t, 1, session.layout.entry(t, 1).Filname);
    const auto shown = [&editor]() -> ZoneResultEditor* {
        for (ZoneResultEditor* open : editor.findChildren<ZoneResultEditor*>())
            if (open->isVisible()) return open;
        return nullptr;
    };
    const float first = editor.draft().entry(1, 1).TotArea;
    editor.showCellResults(1, 1);
    ASSERT_NE(shown(), nullptr);
    shown()->draft().area = 111;  // typed, not taken
    editor.showCellResults(2, 1);
    ZoneResultEditor* second = shown();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->draft().area, editor.draft().entry(2, 1).TotArea) << "the second cell's area";
    second->draft().area = 222;
    pressOk(*second);
    EXPECT_EQ(editor.draft().entry(2, 1).TotArea, 222);
    EXPECT_EQ(editor.draft().entry(1, 1).TotArea, first);
}

/// With one time zone each area zone's row tells its share and file: in Swedish in the zone-by-zone editor,
/// in the language in force in the other.
TEST(CoRunEditor, TheZoneByZoneEditorTellsTheAreaSharesInSwedish) {
    const InEnglish english;
    SchoolSession school;
    school.session.layout.Bv_ZonAntalTime = 1;
    const auto rowOf = [&school](CoRunEditor::Mode mode) {
        const CoRunEditor editor(school.session, mode, nullptr);
        const QStringList captions = captionsIn(editor);
        const auto row =
            std::ranges::find_if(captions, [](const QString& text) { return text.contains("zon11"); });
        return row == captions.end() ? QString() : *row;
    };
    EXPECT_TRUE(
        rowOf(CoRunEditor::Mode::ZoneByZone).startsWith("Areaandel = 75% Filnamn = zon11.qh5 (area="));
    EXPECT_TRUE(rowOf(CoRunEditor::Mode::RunAtOk).startsWith(Strings(6997) + " = 75% " + Strings(6995)));
}

// The fixed words of the co-run's windows in Swedish, each as it should be spelt.
TEST(CoRunTexts, TheWindowsWordsAreSpeltRight) {
    const struct {
        int number;
        const char* text;
    } texts[] = {
        {23388, "Olika areor ger fel värde!"},
        {23389, "Hela tiden representeras ej av indata"},
        {2881, "Uttryckt i värde/m²"},
        {2884, "Uttryckt i värde för hela huset"},
        {376, "Total byggnadsarea [m²]"},
        {23402, "Klimatfil för : "},
        {23336, "El kylmaskiner allmänt"},
        {23346, "Byggnadens nettobehov värmebehov"},
        {23357, "välj först att visa per m²"},
        {4330, "Producerad värme (Byggnadens behov inom parentes)"},
        {4342, "Bränslekostnad för uppvärmning"},
        {4335, "Värmeproduktion ej tillräcklig!"},
    };
    for (const auto& [number, text] : texts) EXPECT_EQ(Strings(number), QString(text)) << number;
}

TEST(CoRunResultWindow, CopiesBothTablesAsTheWindowShowsThem) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    CoRunResultWindow window(session, nullptr);
    const QStringList lines = window.clipboardText().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3 + 16 + 2 + 16);
    // The head line ends with the last zone file's change stamp as a number; these files were never changed.
    EXPECT_TRUE(lines[0].endsWith(Strings(2914) + QString::number(neverChanged, 'f', 0)))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[3].startsWith(Strings(1531) + '\t'));  // radiators come first
    // The head, the energies' line and the first column's head are the copy's own Swedish.
    EXPECT_TRUE(lines[0].startsWith("Samkörning av filer  \t"));
    EXPECT_EQ(lines[1], "Energier");
    EXPECT_TRUE(lines[2].startsWith("Typ\t") && lines[2].endsWith("\tTotalt")) << lines[2].toStdString();
    // Every copy of one project: the building's energies per m² are the project's.
    const float heat = session.result->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay);
    EXPECT_NEAR(heat, workspace.run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay), heat * 0.001);
    window.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), window.clipboardText());
    // The export fills the first sheet of a new workbook, which keeps its own name.
    const Sheet sheet = coRunWorkbookSheet(session.result->RunResult, window.format(), {});
    EXPECT_EQ(sheet.name, "Sheet1");
}

// While the export writes its sheet the main window's results window shows red, and its own colour
// afterwards; the co-run's own window keeps its colour.
TEST(CoRunResultWindow, TheMainResultsWindowIsRedWhileTheSheetIsWritten) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    auto* results = new ResultsWindow(workspace, &host);
    const QColor normal = results->palette().color(QPalette::Window);
    CoRunResultWindow window(session, &host);
    window.show();
    QColor whileWritten;
    bool windowFilled = true;
    User user;
    user.inDialog([&](QDialog& save) {
        whileWritten = results->palette().color(QPalette::Window);
        windowFilled = window.autoFillBackground();
        save.reject();
    });
    window.exportToWorkbook();
    EXPECT_EQ(whileWritten, QColor(255, 0, 0));
    EXPECT_FALSE(windowFilled) << "the co-run's window keeps its colour";
    EXPECT_EQ(results->palette().color(QPalette::Window), normal);
    EXPECT_FALSE(results->autoFillBackground());
}

TEST(CoRunResultWindow, WhileItStandsOpenTheRuleReportIsOfTheCombinedZones) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    CoRunResultWindow window(session, &host);
    EXPECT_FALSE(showVisibleCoRunRuleReport(&host)) << "a hidden window leaves the report to the project";
    window.show();
    EXPECT_TRUE(showVisibleCoRunRuleReport(&host));
    const QList<RuleReportWindow*> reports = childrenOfKind<RuleReportWindow>(&window);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0]->isVisible());
}

// The report of the specific energy use shows the combined zones under BBR 25 only: the older versions'
// report is of the open project's own check, whatever stands open.
TEST(CoRunResultWindow, TheSpecificEnergyIsOfTheCombinedZonesUnderBBR25Only) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    CoRunResultWindow window(session, &host);
    window.show();
    workspace.change([](Project& p) { p.rules.Version = 24; });
    showSpecificEnergyReport(&host, workspace);
    EXPECT_EQ(childrenOfKind<RuleReportWindow>(&host, Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_TRUE(childrenOfKind<RuleReportWindow>(&window).isEmpty());
    workspace.change([](Project& p) { p.rules.Version = 25; });
    showSpecificEnergyReport(&host, workspace);
    EXPECT_EQ(childrenOfKind<RuleReportWindow>(&window).size(), 1);
}

// The economy of the co-run's results prices the whole building's year: 2 000 m² of the school, not the
// open project's own run. Its prices are the open project's, which keeps what OK confirms.
TEST(CoRunResultWindow, EconomyPricesTheWholeBuilding) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    workspace.change([](Project& p) { p.economy.KalkylInst.EnergyCost(CostRow::Heat) = 1.1f; });
    ASSERT_NE(workspace.project().building.Bv_Totalyta, 2000);
    CoRunResultWindow window(session, nullptr);
    const auto wholeYear = [](const ResultatClass& year, Term term) {
        return double(year[term].Ene(DayPart::Day)) + year[term].Ene(DayPart::Night);
    };
    const double heatMwh = wholeYear(session.result->RunResult, Term::TotalHeat) * 2000 / 1e6;
    const double electricityMwh = wholeYear(session.result->RunResult, Term::ElTotal) * 2000 / 1e6;
    User user;
    user.inDialog([&](QDialog& dialog) {
        const EconomyComparison& figures = dynamic_cast<EconomyWindow&>(dialog).figures();
        EXPECT_NEAR(figures.energyMWh(CostRow::Heat), heatMwh, 0.011);
        EXPECT_NEAR(figures.energyMWh(CostRow::Electricity), electricityMwh, 0.011);
        EXPECT_NEAR(figures.costs(CostRow::Heat), 1.1 * heatMwh * 1000, 0.011 * 1100);
        dynamic_cast<EconomyWindow&>(dialog).draft().building.kostnadt = 2500;
        dynamic_cast<EconomyWindow&>(dialog).accept();
    });
    for (QAction* entry : window.findChild<QMenuBar*>()->actions())
        if (entry->text() == Strings(54)) entry->trigger();
    EXPECT_EQ(workspace.project().economy.KalkylInst.kostnadt, 2500);
}

// The energy supply's figures per m² are on the total area typed in the result window: 4 000 m² halve the
// school's 2 000.
TEST(CoRunResultWindow, TheEnergySupplyIsPerSquareMetreOfTheAreaTyped) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    CoRunResultWindow window(session, nullptr);
    window.show();
    const auto firstUnitBought = [&](float area) {
        ::Run run = coRunAsRun(*session.result);
        Project building = *run.inputs;
        building.building.Bv_Totalyta = area;
        run.inputs = std::make_shared<const Project>(building);
        CoRunWorkspace onArea(workspace, run);
        return coRunSupplyTables(onArea).rows[1][0][3];
    };
    ASSERT_NE(firstUnitBought(2000), firstUnitBought(4000));
    type(window, "TArea", "4000");
    QStringList texts;
    for (const QLabel* label : window.supplyWindow()->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(firstUnitBought(4000))) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains(firstUnitBought(2000)));
}

TEST(CoRunResultWindow, OffersItsCommandsInTheMenuBarAndTheRowsTheirHelp) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    CoRunResultWindow window(session, nullptr);
    QStringList captions;
    for (QAction* entry : window.findChild<QMenuBar*>()->actions()) captions << entry->text();
    EXPECT_EQ(captions,
              (QStringList{Strings(38), Strings(48), Strings(3540), Strings(54), Strings(312), Strings(314),
                           Strings(210), Strings(7329), Strings(7450), Strings(3225)}));
    {
        // The headings over the energies and the menu follow the language.
        const InEnglish english;
        CoRunResultWindow translated(session, nullptr);
        const QStringList shown = captionsIn(translated);
        EXPECT_TRUE(shown.contains("Energy"));
        EXPECT_FALSE(shown.contains("Energier"));
        EXPECT_TRUE(shown.contains("Total")) << "the energies' total column and the totals' rows";
        QStringList entries;
        for (QAction* entry : translated.findChild<QMenuBar*>()->actions()) entries << entry->text();
        EXPECT_TRUE(entries.contains("About QH5"));
        EXPECT_TRUE(entries.contains("Exit"));
    }

    // The radiators' help goes on to the peak power; the water circuit's energies have no help of their own.
    const auto rowOf = [](Term term) {
        for (const CoRunTableGroup& group : coRunTableGroups())
            for (const CoRunTableRow& row : group.rows)
                if (row.term == term) return row;
        throw std::logic_error("no row");
    };
    EXPECT_EQ(rowHelp(rowOf(Term::HeatRad), true), Strings(2907) + '\n' + Strings(3230));
    EXPECT_EQ(rowHelp(rowOf(Term::HotWater), false), Strings(2912));
    EXPECT_EQ(rowHelp(rowOf(Term::CoolMachWaterEl), true), Strings(302));
    EXPECT_EQ(rowHelp(rowOf(Term::CoolMachWaterEl), false), Strings(2908));
    EXPECT_EQ(rowHelp(rowOf(Term::CoolMachWater), true), Strings(302));
    EXPECT_EQ(rowHelp(rowOf(Term::CoolMachWater), false), Strings(2909));
}

// The text copy: the head line, the powers and the energies in the order of the copy (thirteen rows each,
// the water circuit's only with water-borne cooling), then the net needs; the spreadsheet copy: fifteen rows
// of seven columns, the figures as numbers.
TEST(ResultFiguresWindow, CopiesItsTablesAsTextAndForASpreadsheet) {
    TestWorkspace workspace;
    ASSERT_EQ(workspace.project().control(DayType::Workday).Bv_Systemval, SystemType::WaterBorneCooling);
    const QString year = Strings(735);
    workspace.settings().results.ResPer_m2 = false;  // per m², not for the whole building
    {
        ResultFiguresWindow window(workspace, nullptr);
        const QStringList lines = window.clipboardText().split("\r\n");
        ASSERT_EQ(lines.size(), 1 + 2 * (2 + 13) + 2 * (2 + 2) + 1) << window.clipboardText().toStdString();
        EXPECT_EQ(lines[0], Strings(2913) + Strings(2893) + '\t' + Strings(2914) + "999999999999");
        EXPECT_EQ(lines[1], '\t' + Strings(2875) + " [W/m²]");
        EXPECT_EQ(lines[2], '\t' + Strings(481) + '\t' + Strings(480) + '\t' + "Dim");
        EXPECT_TRUE(lines[3].startsWith(Strings(2892) + '\t'));  // Radiator
        EXPECT_TRUE(lines[7].startsWith(Strings(2885) + '\t'));  // the water circuit's chillers
        EXPECT_EQ(lines[16], '\t' + QString("Energier") + " [kWh/m²," + year + "]");
        // Per m² without decimals: the whole-day heat of the radiators, in kWh/m².
        const float radiators = workspace.run()->RunResult[Term::HeatRad].Ene(DayPart::WholeDay) / 1000;
        EXPECT_EQ(lines[18].section('\t', 3, 3), QString::number(std::round(radiators)));
        EXPECT_EQ(lines[31], '\t' + Strings(2917) + "[W/m²]");
        EXPECT_EQ(lines[35], '\t' + Strings(2918) + "[kWh/m²," + year + "]");
        EXPECT_TRUE(lines[38].startsWith("Kylbehov\t"));  // the net need of cooling

        const QStringList sheet = window.spreadsheetText().split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(sheet.size(), 15);
        EXPECT_EQ(sheet[2].split('\t').size(), 7);
        EXPECT_TRUE(sheet[2].startsWith(Strings(2872) + '\t'));  // the heat's total first
        EXPECT_EQ(sheet[12].split('\t')[6].trimmed(), QString::number(std::round(radiators)));
    }
    // For the whole building the units are those of the figures, kW and MWh, from the opening on.
    workspace.settings().results.ResPer_m2 = true;
    {
        const QStringList lines = ResultFiguresWindow(workspace, nullptr).clipboardText().split("\r\n");
        EXPECT_EQ(lines.value(1), '\t' + Strings(2875) + " [kW]");
        EXPECT_EQ(lines.value(16), '\t' + QString("Energier") + " [MWh/" + year + "]");
    }
    workspace.settings().results.ResPer_m2 = false;
    // Without water-borne cooling its four rows are left out, or stand as bare line feeds where the
    // presentation keeps the tables of the systems alike.
    Project variable = workspace.project();
    variable.control(DayType::Workday).Bv_Systemval = SystemType::VariableAirVolume;
    workspace.amend(variable);
    workspace.settings().diagrams.DiagOption_m2(10) = false;
    EXPECT_EQ(ResultFiguresWindow(workspace, nullptr).clipboardText().count("\r\n"), 35);
    workspace.settings().diagrams.DiagOption_m2(10) = true;
    const QString symmetric = ResultFiguresWindow(workspace, nullptr).clipboardText();
    EXPECT_EQ(symmetric.count("\r\n"), 35);
    EXPECT_EQ(symmetric.count('\n') - 35, 4);
}

// Each section's name and its unit stand apart, the unit after the column headings.
TEST(ResultFiguresWindow, HeadsEachSectionWithItsNameAndItsUnitApart) {
    TestWorkspace workspace;
    workspace.settings().results.ResPer_m2 = false;
    ResultFiguresWindow window(workspace, nullptr);
    window.show();
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible()) texts << label->text();
    EXPECT_EQ(texts.count(Strings(2875)), 1);  // Peak powers
    EXPECT_EQ(texts.count("Energier"), 1);
    EXPECT_EQ(texts.count("[W/m²]"), 1);
    EXPECT_EQ(texts.count("[kWh/m²," + Strings(735) + "]"), 1);
    // The hot water's power row and its energy row are described apart, with and without a full stop.
    EXPECT_EQ(texts.count("Tappvarmv."), 1);
    EXPECT_EQ(texts.count("Tappvarmv"), 1);
}

// The close button reads "&Avbryt", with its Alt key.
TEST(ResultFiguresWindow, ItsCancelButtonHasItsAltKey) {
    TestWorkspace workspace;
    const ResultFiguresWindow window(workspace, nullptr);
    QStringList captions;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) captions << button->text();
    EXPECT_EQ(captions.count("&Avbryt"), 1);
}

// Which rows each climate-control system shows: constant and variable flows both hide the water circuit, a
// type without a rule leaves the rows as the window opens them (the water circuit's chillers hidden), and a
// cooling factor of exactly 1 hides the chillers under any system.
TEST(ResultFiguresWindow, ShowsTheRowsOfItsSystem) {
    TestWorkspace workspace;
    const auto shownRows = [&](SystemType type, float coolFactor) {
        Project project = workspace.project();
        project.control(DayType::Workday).Bv_Systemval = type;
        project.control(DayType::Workday).cooling.Bv_CoolFactor = coolFactor;
        workspace.amend(project);
        ResultFiguresWindow window(workspace, nullptr);
        window.show();
        QStringList names;
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible()) names << label->text();
        return names;
    };
    const QStringList all = shownRows(SystemType::WaterBorneCooling, 0.5F);
    EXPECT_EQ(all.count(Strings(2885)), 4);  // both chillers' electricity, powers and energies
    EXPECT_EQ(all.count(Strings(2883)), 2);  // the water circuit
    const QStringList constant = shownRows(SystemType::ConstantAirVolume, 0.5F);
    EXPECT_EQ(constant.count(Strings(2885)), 2);
    EXPECT_EQ(constant.count(Strings(2883)), 0);
    const QStringList exhaust = shownRows(SystemType::ExhaustAir, 0.5F);
    EXPECT_EQ(exhaust.count(Strings(2885)), 2);
    EXPECT_EQ(exhaust.count(Strings(2883)), 2);
    EXPECT_EQ(exhaust.count(Strings(2889)), 2);  // the heating coil stays
    EXPECT_EQ(shownRows(SystemType::WaterBorneCooling, 1.0F).count(Strings(2885)), 0);
    EXPECT_EQ(shownRows(SystemType::None, 0.5F).count(Strings(2889)), 0);
}

// The figures take their group's colours: white on dark red, dark green and dark blue, the totals in the
// group's colour on white, the recovered heat and cold on red and blue, the net needs on grey.
TEST(ResultFiguresWindow, ColoursTheFiguresByTheirGroup) {
    TestWorkspace workspace;
    ResultFiguresWindow window(workspace, nullptr);
    const auto coloursOf = [&](const QString& name) {
        // The figures stand beside their caption, in the same row of the form's grid
        QSet<QPair<QRgb, QRgb>> found;
        for (QLabel* caption : window.findChildren<QLabel*>()) {
            auto* grid = caption->parentWidget()
                             ? qobject_cast<QGridLayout*>(caption->parentWidget()->layout())
                             : nullptr;
            if (caption->text() != name || !grid || grid->indexOf(caption) < 0) continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(caption), &row, &column, &rows, &columns);
            const QLayoutItem* cells = grid->itemAtPosition(row, column + 1);
            if (!cells || !cells->widget()) continue;
            for (const QLabel* figure : cells->widget()->findChildren<QLabel*>())
                found << qMakePair(figure->palette().color(QPalette::WindowText).rgb(),
                                   figure->palette().color(QPalette::Window).rgb());
        }
        return found;
    };
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(192, 192, 192);
    const std::pair<int, QSet<QPair<QRgb, QRgb>>> cases[]{
        {2892, {{white, qRgb(64, 0, 0)}}},                             // Radiator
        {879, {{white, qRgb(0, 64, 0)}}},                              // Lighting
        {2890, {{white, qRgb(0, 0, 64)}}},                             // Cooling coil
        {2891, {{white, qRgb(192, 0, 0)}, {white, qRgb(0, 0, 192)}}},  // Heat and cold recovered
        {2872, {{qRgb(64, 0, 0), white}, {qRgb(0, 64, 0), white}, {qRgb(0, 0, 64), white}}},  // Totals
        {1500, {{qRgb(128, 0, 0), grey}}},                                                    // Heat need
        {1497, {{qRgb(0, 0, 128), grey}}},                                                    // Cooling need
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(coloursOf(plainText(Strings(text))), expected) << text;
}

// The energy-supply window's number texts, with the user's decimal comma.
TEST(CoRunSupplyFigures, WordsItsNumbersByTheirSize) {
    using namespace coRunSupply;
    const std::pair<double, const char*> money[]{{0.004, "0"},           {7.5, "7,50"},
                                                 {950.27, "950,3"},      {12345.6, "12 346"},
                                                 {1234567, "1 234 000"}, {1234567890, "1 234 000 000"}};
    for (const auto& [amount, text] : money) EXPECT_EQ(FstrKr(amount), text) << amount;
    EXPECT_EQ(FstrKr(2.5e12), "2,5E+12");
    const std::pair<double, const char*> energies[]{
        {0.05, "0"}, {0.456, "0,46"}, {3.21, "3,2"}, {45.6, "46"}, {2.5e6, "2,5E+06"}};
    for (const auto& [energy, text] : energies) EXPECT_EQ(Fstr(energy), text) << energy;
    EXPECT_EQ(FstrX(0.456), "0,456");
    EXPECT_EQ(AFstr(1234, 1234), "1234 Wh/m²");
    EXPECT_EQ(AFstr(1234, 1500), "1234 (1500) Wh/m²");
    EXPECT_EQ(AFstr(0, 1500), "- - -");
    EXPECT_EQ(DFstr(80, 95), "80 (-95) Wh/m²");
    EXPECT_EQ(DFstr(0, 95), "- - - (-95) Wh/m²");
    EXPECT_EQ(DFstr(0, 0), "- - -");
}

// Two units of two fuel sorts on 100 m²: a heat pump that buys electricity and a boiler that buys oil. Their
// bought fuel does not add up, so its sum row is not shown and its chart option is grey; the heat and the
// cost add up. A need left uncovered shows the whole need beside the sum, its sign turned.
// A catalogue that lacks the sort of the units that buy no fuel, as one never read, lets no sort stand for
// none: the figures are still made.
TEST(CoRunSupplyFigures, ACatalogueWithoutTheNoFuelSortStillGivesTheFigures) {
    TestWorkspace workspace;
    workspace.libraries().EnergyCatalogue = PrimEnergyData{};
    CoRunWorkspace building(workspace, *workspace.run());
    CoRunSupplyTables tables;
    ASSERT_NO_THROW(tables = coRunSupplyTables(building));
    EXPECT_EQ(tables.names.size(), std::ssize(workspace.project().HeatingSystem.units));
}

TEST(CoRunSupplyFigures, AddsUpWhatMeansSomethingAndTellsAShortfall) {
    TestWorkspace workspace;
    ::Run run = *workspace.run();
    Project project = *run.inputs;
    project.building.Bv_Totalyta = 100;
    project.HeatingSystem.units.resize(2, project.HeatingSystem.units.front());
    project.HeatingSystem.units[0].Name = "VP";
    project.HeatingSystem.units[0].sort = "kWh";
    project.HeatingSystem.units[0].Price.Value = 2;
    project.HeatingSystem.units[1].Name = "Panna";
    project.HeatingSystem.units[1].sort = "m³";
    project.HeatingSystem.units[1].Price.Value = 10;
    run.inputs = std::make_shared<const Project>(project);
    run.supply.units.resize(2);
    for (UnitResults& unit : run.supply.units) unit = UnitResults{};
    const auto set = [&](int unit, EnergyStep step, float radiators) {
        run.supply.units[static_cast<std::size_t>(unit)].Energy(DayPart::WholeDay, HeatConsumer::Radiators,
                                                                step) = radiators;
        run.supply.units[static_cast<std::size_t>(unit)].Energy(DayPart::WholeDay, HeatConsumer::All, step) =
            radiators;
    };
    set(0, EnergyStep::Need, 9.5F);  // kWh: 95 Wh/m²
    set(0, EnergyStep::Produced, 5);
    set(0, EnergyStep::Bought, 200);  // kWh: 2 kWh/m², 4 kr/m²
    set(1, EnergyStep::Need, 4.5F);
    set(1, EnergyStep::Produced, 3);
    set(1, EnergyStep::Bought, 10);  // m³: 0.1 m³/m², 1 kr/m²
    run.supply.OkCalc = false;
    CoRunWorkspace building(workspace, run);

    const CoRunSupplyTables tables = coRunSupplyTables(building);
    ASSERT_EQ(tables.names, QStringList({"VP", "Panna"}));
    EXPECT_EQ(tables.rows[0][0][0], "50 (95) Wh/m²");
    EXPECT_EQ(tables.rows[1][0][0], "2,00 kWh/m² " + project.HeatingSystem.units[0].Fuel.NameShort);
    EXPECT_EQ(tables.rows[2][1][0], "1,00 kr/m²");
    EXPECT_EQ(tables.rows[0][0][1], "- - -");  // nothing for the ventilation
    EXPECT_FALSE(tables.oneSort);
    EXPECT_FALSE(tables.covered);
    EXPECT_EQ(tables.sums[0][0], "80 (-95) Wh/m²");
    EXPECT_EQ(tables.sums[2][0], "5,00 kr/m²");

    building.settings().results.Precentation_Mode_PE = 3;  // the cost charted
    Dialog* window = coRunSupplyWindow(building, nullptr);
    window->show();
    EXPECT_FALSE(window->findChild<QRadioButton*>("Graf2")->isEnabled());
    EXPECT_TRUE(window->findChild<QRadioButton*>("Graf3")->isChecked()) << "the option of what is charted";
    EXPECT_EQ(window->findChild<QLabel*>("PrimEnergyMessage")->text(), Strings(4335));  // falls short
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    EXPECT_EQ(texts.count(Strings(4387)), 2);  // the sum rows of heat and cost, not of the fuel bought
    EXPECT_EQ(texts.count(Strings(4350)), 3);  // a shortfall notice under each table
    EXPECT_FALSE(window->findChild<BarView*>("ChartEP")->chart().y.scale) << "the axis scales itself";
    window->close();
    // Without automatic scaling the axis is the bar charts' energy axis.
    BarChartSettings& bars = building.settings().bars;
    bars.StaplesPropEAuto = false;
    bars.StaplesPropEMin = 10;
    bars.StaplesPropEMax = 500;
    bars.StaplesPropELab = 7;
    Dialog* fixed = coRunSupplyWindow(building, nullptr);
    fixed->show();
    const std::optional<AxisScale> scale = fixed->findChild<BarView*>("ChartEP")->chart().y.scale;
    ASSERT_TRUE(scale.has_value());
    EXPECT_EQ(scale->min, 10);
    EXPECT_EQ(scale->max, 500);
    EXPECT_EQ(scale->divisions, 7);
    fixed->close();
}

TEST(CoRunTableUnits, APowerIsNotPerYear) {
    const QString year = Strings(23400);
    for (const bool autoPrefix : {false, true}) {
        const CoRunTableFormat perM2{.autoPrefix = autoPrefix},
            whole{.wholeBuilding = true, .autoPrefix = autoPrefix};
        EXPECT_TRUE(energyUnit(perM2).contains("m²," + year)) << energyUnit(perM2).toStdString();
        EXPECT_TRUE(energyUnit(whole).contains("Wh/" + year)) << energyUnit(whole).toStdString();
        EXPECT_EQ(powerUnit(perM2), autoPrefix ? "[?W/m²]" : "[W/m²]");
        EXPECT_EQ(powerUnit(whole), autoPrefix ? "[?W]" : "[kW]");
    }
}

TEST(CoRunSheet, HoldsARowForEveryZoneFile) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    const QString text = printedText(workspace, [&](PrintJob& job) {
        PrintBatchResultSheet(job, {session.layout, session.result->ZoneAreas, session.result->RunLabel},
                              workspace.project(), workspace.settings());
    });
    for (const QString file : {"zon11.qh5", "zon12.qh5", "zon21.qh5", "zon22.qh5"})
        EXPECT_EQ(text.count(file), 1) << file.toStdString();
    EXPECT_TRUE(text.contains(Strings(2487)));
    ASSERT_FALSE(session.result->RunLabel.isEmpty());
    EXPECT_FALSE(text.contains(session.result->RunLabel))
        << "the description says which run; the title does not";
    // The description's cells are labelled by their fields, and the fields of a new project print nothing,
    // but the date, which is the printout's.
    EXPECT_FALSE(text.contains("Head ")) << text.toStdString();
    for (const char* placeholder : {"ID1", "ID3"}) EXPECT_FALSE(text.contains(placeholder)) << placeholder;
    for (int label : {832, 833, 2476, 835, 836, 983, 2475})
        EXPECT_TRUE(text.contains(Strings(label))) << label;
    EXPECT_TRUE(text.contains(QDate::currentDate().toString("yyyy-MM-dd")));
}

// On a sheet of several pages the system cell names the co-run with the page's part straight after it.
TEST(CoRunSheet, TheSystemCellTellsWhichPageOfSeveral) {
    TestWorkspace workspace;
    for (const auto& [part, system] : {std::pair{Strings(2454), Strings(2456) + Strings(2454)},
                                       {Strings(2455), Strings(2456) + Strings(2455)},
                                       {QString(), Strings(2456)}})
        EXPECT_EQ(coRunLetterhead({}, {}, workspace.project(), workspace.settings(), part).system, system);
}

// The column headings stand apart, each ending before the next one's text begins: "Enhet" and "Tid" read as
// two words, not as "EnhetTid".
TEST(CoRunSheet, TheColumnHeadingsStandApart) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
        PrintBatchResultSheet(job, {session.layout, session.result->ZoneAreas, session.result->RunLabel},
                              workspace.project(), workspace.settings());
    });
    const auto first = std::ranges::find_if(words, [](const PrintedWord& word) {
        return word.page == 1 && word.text == Strings(2489).section(' ', 0, 0);
    });
    ASSERT_NE(first, words.end());
    QList<PrintedWord> headings;
    for (const PrintedWord& word : words)
        if (word.page == 1 && std::abs(word.top - first->top) < 0.2 && word.left >= first->left)
            headings << word;
    std::ranges::sort(headings, {}, &PrintedWord::left);
    QStringList texts;
    for (const PrintedWord& heading : headings) texts << heading.text;
    EXPECT_EQ(texts, (QStringList{Strings(2489).section(' ', 0, 0), Strings(2489).section(' ', 1),
                                  Strings(2490), Strings(2491), Strings(1048), Strings(2491)}));
    for (int i = 1; i < headings.size(); ++i)
        EXPECT_LT(headings[i - 1].right, headings[i].left) << texts[i - 1].toStdString();
}

// The line that tells what the co-run is made of names each zone's project file as the layout keeps it,
// folder and all, and closes each share's bracket after it.
TEST(CoRunSheet, TheCompositionClosesEveryBracket) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    for (const bool byArea : {true, false}) {
        CoRunLayout layout = session.layout;
        if (byArea)
            layout.Bv_ZonAntalTime = 1;
        else
            layout.Bv_ZonAntalArea = 1;
        const Printout sheet = [&](PrintJob& job) {
            PrintBatchResultSheet(job, {layout, session.result->ZoneAreas, session.result->RunLabel},
                                  workspace.project(), workspace.settings());
        };
        // The smaller label stands above the cell's middle, so the composition reads as a line of its own.
        const QStringList lines = printedText(workspace, sheet).split('\n');
        const auto composition = std::ranges::find_if(lines, [](const QString& line) {
            return line.contains(Strings(2463));  // and
        });
        ASSERT_NE(composition, lines.end());
        const QString& line = *composition;
        EXPECT_TRUE(line.contains(layout.entry(1, 1).Filname + ")" + Strings(2463))) << line.toStdString();
        EXPECT_TRUE(line.contains(layout.entry(byArea ? 1 : 2, byArea ? 2 : 1).Filname + ")"))
            << line.toStdString();
        EXPECT_EQ(line.count('('), line.count(')')) << line.toStdString();

        // The composition follows its label, "Sammansatt av:", a blank apart.
        const QList<PrintedWord> words = printedWords(workspace, sheet);
        const QString labelEnd = Strings(2462).section(' ', -1);
        const auto label = std::ranges::find_if(
            words, [&](const PrintedWord& word) { return word.page == 1 && word.text == labelEnd; });
        ASSERT_NE(label, words.end());
        double next = 99;
        for (const PrintedWord& word : words)
            if (word.page == 1 && std::abs(word.top - label->top) < 0.3 && word.left > label->left)
                next = std::min(next, word.left);
        EXPECT_GT(next - label->right, 0.02) << "a blank between the label and the composition";
    }
}

// Both print commands print the zone files and then the results summary, one per m², one for the whole
// building; the figures window prints the summary alone, as its choice stands.
TEST(CoRunPrintout, PrintsTheSummaryPerSquareMetreOrForTheWholeBuilding) {
    TestWorkspace workspace;
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    for (const bool perM2 : {true, false}) {
        workspace.settings().results.ResPer_m2 = !perM2;
        const QString text =
            printedText(workspace, coRunPrintout(session.layout, *session.result, workspace.settings()));
        EXPECT_TRUE(text.contains("zon11.qh5"));
        EXPECT_TRUE(text.contains(Strings(perM2 ? 2566 : 2564))) << text.toStdString();
        EXPECT_TRUE(text.contains(perM2 ? "[W/m²]" : "[MWh]"));
        // Each page names the co-run in its system cell and shows how the building was composed, the summary
        // too.
        EXPECT_EQ(text.count(Strings(2456)), 2) << text.toStdString();
        EXPECT_EQ(text.count(Strings(2461)), 2);
        const QString figures = printedText(workspace, resultSummaryPrintout(workspace));
        EXPECT_TRUE(figures.contains(Strings(perM2 ? 2566 : 2564)));
        EXPECT_FALSE(figures.contains("zon11.qh5"));
    }
}

GALLERY_WINDOW(CoRunEditor, onCalculatedSession(workspace, [](CoRunSession& session) {
                   session.layout.entry(2, 2).Filname.clear();
                   return new CoRunEditor(session, CoRunEditor::Mode::RunAtOk, nullptr);
               }))
GALLERY_WINDOW(CoRunEditorZoneByZone, onCalculatedSession(workspace, [](CoRunSession& session) {
                   session.layout.Bv_ZonAntalTime = 1;
                   return new CoRunEditor(session, CoRunEditor::Mode::ZoneByZone, nullptr);
               }))
GALLERY_WINDOW(CoRunEditorTenAreaZones, onCalculatedSession(workspace, [](CoRunSession& session) {
                   auto* editor = new CoRunEditor(session, CoRunEditor::Mode::RunAtOk, nullptr);
                   editor->chooseTimeZones(1);
                   editor->chooseAreaZones(10);
                   return editor;
               }))
GALLERY_WINDOW(CoRunEditorStatus, onCalculatedSession(workspace, [](CoRunSession& session) {
                   auto* editor = new CoRunEditor(session, CoRunEditor::Mode::RunAtOk, nullptr);
                   editor->chooseTimeZones(1);
                   editor->chooseAreaZones(10);
                   for (QPushButton* button : editor->findChildren<QPushButton*>())
                       if (button->text() == plainText(Strings(23386))) button->click();  // Status
                   return editor;
               }))
GALLERY_WINDOW(CoRunEditorStatusTwoByTwo, onCalculatedSession(workspace, [](CoRunSession& session) {
                   auto* editor = new CoRunEditor(session, CoRunEditor::Mode::RunAtOk, nullptr);
                   for (QPushButton* button : editor->findChildren<QPushButton*>())
                       if (button->text() == plainText(Strings(23386))) button->click();  // Status
                   return editor;
               }))
GALLERY_WINDOW(CoRunStatus, onCalculatedSession(workspace, [](CoRunSession& session) {
                   return coRunStatusWindow(session.layout, nullptr);
               }))
GALLERY_WINDOW(CoRunResults, onCalculatedSession(workspace, [](CoRunSession& session) {
                   return new CoRunResultWindow(session, nullptr);
               }))
// The supply window stands on its own, and takes the results window that it shows along.
GALLERY_WINDOW(CoRunSupply, onCalculatedSession(workspace, [](CoRunSession& session) {
                   auto* results = new CoRunResultWindow(session, nullptr);
                   Dialog* supply = results->supplyWindow();
                   supply->setParent(nullptr, supply->windowFlags());
                   results->setParent(supply);
                   results->hide();
                   return supply;
               }))
GALLERY_WINDOW(ResultFigures, new ResultFiguresWindow(workspace, nullptr))
GALLERY_WINDOW(ResultFiguresNetNeeds, [&workspace] {
    auto* window = new ResultFiguresWindow(workspace, nullptr);
    click(*window, Strings(2877));  // Show the building's net needs
    return window;
}())
GALLERY_WINDOW(ZoneResultEditor, new ZoneResultEditor({workspace.run()->RunResult, 1500}, nullptr,
                                                      ResultSaving{workspace.settings().folders,
                                                                   [&] { return workspace.project(); }}))
GALLERY_PRINTOUT(CoRunPrintout, (Strings(2487), "zon12", Strings(2566)), [&] {
    QWidget host;
    CoRunSession& session = calculatedSession(workspace, host);
    workspace.settings().results.ResPer_m2 = false;  // the summary per m²
    return coRunPrintout(session.layout, *session.result, workspace.settings());
}())
}  // namespace

namespace {

TEST(CoRunEditor, TheZoneButtonsAndSharesAreSpelledRight) {
    SchoolSession school;
    school.session.layout.Bv_ZonAntalTime = 1;
    const CoRunEditor editor(school.session, CoRunEditor::Mode::RunAtOk, nullptr);
    const QStringList captions = captionsIn(editor);
    for (const char* text : {"ändra tidsfördelning", "Areafördelning"})
        EXPECT_TRUE(captions.contains(text)) << text;
    EXPECT_EQ(Strings(22904), "ändra tidsfördelning");
    EXPECT_EQ(Strings(23362), "% av en given sammanslagen yta");
    EXPECT_EQ(Strings(23390), "Tidsfördelning");
    EXPECT_EQ(Strings(23391), "Areafördelning");
}

TEST(CoRunEditor, EachAreaZoneHasABandBehindItsRowAndALabelOnWhite) {
    SchoolSession school;
    school.session.layout.Bv_ZonAntalTime = 1;
    CoRunEditor editor(school.session, CoRunEditor::Mode::ZoneByZone, nullptr);
    editor.show();
    QApplication::processEvents();
    const QStringList captions = captionsIn(editor);
    EXPECT_TRUE(captions.contains("[m²]"));
    QPushButton* cell = nullptr;
    for (QPushButton* button : editor.findChildren<QPushButton*>()) {
        if (button->text() != Strings(289)) continue;
        EXPECT_FALSE(button->toolTip().contains(".qh5"))
            << button->toolTip().toStdString();  // no file's path
        if (!cell) cell = button;
    }
    ASSERT_NE(cell, nullptr);
    bool bandBehindTheCell = false;
    bool labelOnWhite = false;
    for (const QLabel* label : editor.findChildren<QLabel*>()) {
        if (label->text().startsWith("Areaandel = "))
            labelOnWhite = label->autoFillBackground() &&
                           label->palette().color(label->backgroundRole()) == QColor(Qt::white);
        if (label->text().isEmpty() && label->autoFillBackground() &&
            label->parentWidget() == cell->parentWidget() &&
            label->geometry().contains(cell->geometry().center()))
            bandBehindTheCell = true;
    }
    EXPECT_TRUE(labelOnWhite);
    EXPECT_TRUE(bandBehindTheCell);
}

TEST(CoRunEditor, TheTotalBoxNamesTheAreaZoneWithoutAreaInFileAreaMode) {
    SchoolSession school;
    school.session.layout.areaZone(1) = {.Area = 100, .TotArea = 120};  // each file's own area
    school.session.layout.areaZone(2) = {.Area = 100};                  // no file yet
    CoRunEditor editor(school.session, CoRunEditor::Mode::RunAtOk, nullptr);
    editor.show();
    const auto& box = control<QLineEdit>(editor, "SumAreaText");
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(box.text(), "ingen area i pos 2");

    // In percent, a total below 0.001 m², negative too, is taken as 1 m².
    school.session.layout.areaZone(1) = {.AreaSort = 0, .Area = 40};
    school.session.layout.areaZone(2) = {.AreaSort = 0, .Area = 60};
    CoRunEditor percent(school.session, CoRunEditor::Mode::RunAtOk, nullptr);
    percent.show();
    type(percent, "SumArea", "-5");
    EXPECT_EQ(control<QLineEdit>(percent, "SumArea").text(), "1");
}

TEST(CoRunEditor, OnlyTheOlderEditorShowsTheAreaUnitAndOpensACellForAnyMouseButton) {
    const InEnglish english;
    for (const CoRunEditor::Mode mode : {CoRunEditor::Mode::RunAtOk, CoRunEditor::Mode::ZoneByZone}) {
        SchoolSession school;
        for (int a = 1; a <= 2; ++a) school.session.layout.areaZone(a) = {.AreaSort = 0, .Area = 50};  // 50 %
        CoRunEditor editor(school.session, mode, nullptr);
        editor.show();
        const bool older = mode == CoRunEditor::Mode::RunAtOk;
        QPushButton* areaButton = nullptr;
        QPushButton* cell = nullptr;
        for (QPushButton* button : editor.findChildren<QPushButton*>()) {
            if (button->text() == "50%") areaButton = button;
            if (button->text() == "File chosen" && !cell) cell = button;
        }
        ASSERT_TRUE(areaButton && cell);
        User user;
        bool unitShown = false;
        user.inDialog([&](QDialog& panel) {
            for (const QLabel* label : panel.findChildren<QLabel*>())
                if (label->isVisible() && label->text() == "%") unitShown = true;
            panel.reject();
        });
        areaButton->click();
        EXPECT_EQ(unitShown, older);

        // The other mouse button: the file box in the older editor; a cell not yet calculated in the newer.
        QStringList captions;
        user.inDialog([&](QDialog& box) {
            captions = captionsIn(box);
            box.reject();
        });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &press);
        EXPECT_TRUE(captions.contains("Choose file")) << captions.join(", ").toStdString();
    }
}

}  // namespace
