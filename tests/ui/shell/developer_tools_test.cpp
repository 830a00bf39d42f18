/*
 * Drives the developer's panel and the tools behind it as a user would: a test starts the program,
 * opens the panel, presses a key and examines the window, message, file or project change that
 * follows. The scripted user gets its answers before the press, since a modal dialog returns
 * control only when it is closed. Windows standing beside the main window are instead looked up
 * among the widgets afterwards and closed by the test. Some cases leave the panel out and test the
 * command words, the locality list and the debug window directly.
 */
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include "core/language.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/project_file.h"
#include "project/project.h"
#include "results/run.h"
#include "running_program.h"
#include "support/gui/beside.h"
#include "support/gui/gallery.h"
#include "support/gui/test_workspace.h"
#include "ui/exchange/older_curve_dialog.h"
#include "ui/hvac/ventilation/unbalanced_flow_dialog.h"
#include "ui/kit/language_file_tool.h"
#include "ui/loads/person_solar_summary.h"
#include "ui/measures/charts/measure_charts_window.h"
#include "ui/measures/editor/measure_editor.h"
#include "ui/measures/profitability_window.h"
#include "ui/reports/report_window.h"
#include "ui/results/calculation_notice.h"
#include "ui/rules/legacy_rule_texts.h"
#include "ui/runs/auto_calc_window.h"
#include "ui/runs/co_run_session.h"
#include "ui/shell/devtools/command_window.h"
#include "ui/shell/devtools/debug_window.h"
#include "ui/shell/devtools/locality_list.h"
#include "ui/shell/devtools/test_menu.h"
#include "ui/shell/devtools/translation_window.h"
#include "ui/shell/dialogs/manual_save_dialog.h"
#include "ui/shell/dialogs/project_search_dialog.h"
#include "ui/shell/dialogs/terminology_dialog.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/tools/authority_texts.h"
#include "ui/shell/welcome_panel.h"
#include "ui/supply/prices/tariff_dialog.h"

namespace {

/// The developer's panel, open beside the main window.
class TestPanel : public RunningProgram {
protected:
    // The reference lasts only as long as the panel. A key may close it, so tests open the panel
    // anew for the next key unless the key is known to leave it open. The cast relies on the
    // object name TestFunctionForm belonging to a TestMenu.
    TestMenu& openPanel() {
        control<QAction>(program->window(), "testMenu").trigger();
        // The one shown: one that was closed may wait to go.
        for (QWidget* panel : program->window().findChildren<QWidget*>("TestFunctionForm"))
            if (panel->isVisible()) return static_cast<TestMenu&>(*panel);
        // A helper that returns a reference cannot use ASSERT, which returns nothing; the
        // exception ends the test and is reported as its failure.
        throw std::runtime_error("The panel did not open");
    }

    // Carries out the pending deletions first, so that a closed panel is gone and not found by its
    // name. findChild gives a single match, and a dead panel could otherwise hide a visible one.
    // Pointers to other closed windows may also become invalid here.
    bool panelOpen() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* panel = program->window().findChild<QWidget*>("TestFunctionForm");
        return panel && panel->isVisible();
    }

    // The buttons are named Meny0, Meny1 and so on, after the position of their key in
    // testMenuKeys().
    QPushButton& button(TestMenu& panel, int index) {
        return control<QPushButton>(panel, "Meny" + QString::number(index));
    }
};

// A single row comes back as its text, none or several as a count such as "0 lines", so that a
// failed comparison tells what the list held.
QString resultOf(const QWidget& window) {
    const auto& list = control<QListWidget>(window, "Result");
    return list.count() == 1 ? list.item(0)->text() : QString("%1 lines").arg(list.count());
}

/// The visible window of that kind, or null.
template <class Window>
Window* shownWindow() {
    // Searches the widgets of the whole application, so the window is found whatever its parent
    // is. The visibility check passes over closed windows that still wait to be deleted.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = dynamic_cast<Window*>(widget); found && found->isVisible()) return found;
    return nullptr;
}

// sendEvent delivers the press at once, so its effect can be checked on the next line. No release
// follows: what the window does has to hang on the press alone.
void rightClick(QWidget& window) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)),
                      Qt::RightButton, Qt::RightButton, {});
    QApplication::sendEvent(&window, &press);
}

}  // namespace

TEST_F(TestPanel, ShowsEveryButtonByItsKeyAndNumberedKeysAsTheirTexts) {
    startWith("new1");
    TestMenu& panel = openPanel();
    ASSERT_EQ(testMenuKeys().size(), 47);
    EXPECT_EQ(panel.findChildren<QPushButton*>().size(), 48 + extraTestKeys().size())
        << "47, the locality tool and the windows and actions that nothing else reaches";
    // A key made up of digits alone is the number of a text, so the button of key "33" shows
    // Strings(33).
    EXPECT_EQ(button(panel, 1).text(), Strings(33));
    EXPECT_EQ(button(panel, 6).text(), "Skriv ut alla resultattabeller");
    EXPECT_EQ(button(panel, 27).text(), Strings(76));
    // Captions that only end in a number keep their text.
    EXPECT_EQ(button(panel, 43).text(), "SOLARCELLS 2");
    EXPECT_EQ(button(panel, 31).text(), "BBR 5");
    // Functions not yet made have enabled buttons too; they answer with a message when pressed.
    for (int index = 0; index < testMenuKeys().size(); ++index)
        EXPECT_TRUE(button(panel, index).isEnabled()) << index;
}

TEST_F(TestPanel, SaysWhatIsNotYetMadeAndStaysOpenButClosesOnKeysWithoutAction) {
    startWith("new1");
    TestMenu& panel = openPanel();
    // The panel is opened once and the same reference pressed for each key, which works only
    // because these keys leave it open.
    for (const QString key : {"103", "Parametriska studier", "Byggnaden", "Uppvärmningsenheter", "76"}) {
        // Cleared for each key, so that comparing with a list of one message also proves that the
        // key speaks exactly once.
        user.messages.clear();
        user.acknowledges();
        panel.press(key);
        EXPECT_EQ(user.messages, QStringList{Strings(18092)}) << key.toStdString();
        EXPECT_TRUE(panelOpen()) << key.toStdString();
    }
    panel.close();
    // The answer is not wanted here: the call carries out the deferred deletion, so that the next
    // openPanel() starts without the old panel.
    panelOpen();
    for (const QString key :
         {"Sankey", "BBR 5", "Skuggmodell 5", "NUMERICAL PRESENTATION", "BEN (Under utveckling, internt)"}) {
        user.messages.clear();
        // These keys close the panel, so each turn of the loop opens it again.
        openPanel().press(key);
        EXPECT_TRUE(user.messages.isEmpty()) << key.toStdString();
        EXPECT_FALSE(panelOpen()) << key.toStdString();
    }
}

// The rule texts of BBR 2006:12, whose button in the building dialog is hidden, open beside the panel once.
TEST_F(TestPanel, OpensTheRuleTextsOnceAndBesideTheWindows) {
    startWith("new1");
    openPanel().press("BBR 2006:12");
    // The second press must find the window that the first one opened. Visible windows alone are
    // counted below, so a closed one waiting for deletion would not disturb the count.
    openPanel().press("BBR 2006:12");
    QList<LegacyRuleTextWindow*> texts;
    for (LegacyRuleTextWindow* shown : program->window().findChildren<LegacyRuleTextWindow*>())
        if (shown->isVisible()) texts << shown;
    ASSERT_EQ(texts.size(), 1);
    EXPECT_FALSE(texts[0]->isModal());
    for (const QPushButton* button : texts[0]->findChildren<QPushButton*>())
        EXPECT_FALSE(button->isVisible()) << button->text().toStdString() << ": it closes by its frame";
    texts[0]->close();
}

TEST_F(TestPanel, OpensTheBrowsingDialogsThatNothingElseOpens) {
    startWith("new1");
    const std::pair<QString, QString> cases[]{
        {"DirSelect", "Form1"}, {"FileFetcher", "Form1"}, {"Filesearch", ""}};  // the last asks in the window
    for (const auto& [key, caption] : cases) {
        QString shown;
        // Registered before the press, the handler serves both ways of opening: a modal dialog is
        // met inside press(), one standing beside the main window by handleShownBeside(). Without
        // reject() a modal dialog would never return.
        user.inDialog([&](QDialog& dialog) {
            shown = dialog.windowTitle();
            dialog.reject();
        });
        openPanel().press(key);
        user.handleShownBeside();  // the file fetcher and the folder search stand beside the main window
        EXPECT_EQ(shown, caption) << key.toStdString();
    }
}

TEST_F(TestPanel, ChoosesTheLanguageAsAtInstallationAndEndsTheProgramOnCancel) {
    startWith("new1");
    // Noted beforehand, because the choice may change the language but must leave the folder
    // setting alone.
    const QString folder = workspace().settings().folders.DirName(FileKind::Language);
    QStringList listed;
    user.inDialog([&](QDialog& dialog) {
        auto& list = control<QListWidget>(dialog, "LanguageList");
        for (int row = 0; row < list.count(); ++row) listed << list.item(row)->text();
        const QList<QListWidgetItem*> english = list.findItems("English", Qt::MatchExactly);
        ASSERT_EQ(english.size(), 1);
        list.setCurrentItem(english.front());
        click(dialog, "ok");
    });
    openPanel().press("StartSelectLanguage");
    EXPECT_TRUE(listed.contains("Svenska"));
    EXPECT_EQ(currentLanguage(), "English");
    EXPECT_EQ(workspace().settings().folders.DirName(FileKind::Language), folder);
    // Swedish is restored for the second half, where the question is answered by the Swedish
    // caption "Avbryt".
    ASSERT_TRUE(workspace().changeLanguage("Svenska"));

    // Cancel ends the program, after the question about what is unsaved.
    Project changed = project();
    // The area is raised by 1 only to make the project count as changed; without that there would
    // be no question to cancel.
    changed.building.Bv_Totalyta += 1;
    workspace().commit(changed, "Area");
    user.inDialog([](QDialog& dialog) { click(dialog, "endkn"); });
    user.answers("Avbryt");
    openPanel().press("StartSelectLanguage");
    EXPECT_TRUE(program->window().isVisible()) << "the question was cancelled, so nothing was lost";
}

TEST_F(TestPanel, OpensTheMeasureEditorOnTheFirstMeasureAndItsOkChangesTheProject) {
    startWith("new1");
    openPanel().press("Åtgärd");
    MeasureEditor* editor = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<MeasureEditor*>(widget); found && found->isVisible()) editor = found;
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->isModal()) << "the main window stays usable";
    type(*editor, "Namn", "Bättre fasad");
    ASSERT_TRUE(pressOk(*editor));
    // Measures are numbered from 1, so Åtgärd(1) is the first in the package.
    EXPECT_EQ(project().measurePackage.Åtgärd(1).Namn, "Bättre fasad");

    // Its OK would write the package it opened with into whatever project is open: it goes with its own.
    openPanel().press("Åtgärd");
    // A QPointer becomes null when its object is deleted, so the check after the new project holds
    // whether the editor was deleted or only hidden.
    QPointer<MeasureEditor> second;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<MeasureEditor*>(widget); found && found->isVisible()) second = found;
    ASSERT_TRUE(second);
    type(*second, "Namn", "Annan fasad");
    user.answers("Nej");  // not to save the first
    newProject(nullptr, workspace(), DefaultBuilding::School);
    EXPECT_TRUE(!second || !second->isVisible());
    EXPECT_NE(project().measurePackage.Åtgärd(1).Namn, "Annan fasad");
}

TEST_F(TestPanel, FillsThePackageByTheFillsThatNoWindowOffers) {
    startWith("new1");
    openPanel().press("Testpaket");
    const TotalAnalysClass& test = project().measurePackage;
    ASSERT_EQ(test.AntalÅtgärder(), 2);
    EXPECT_EQ(test.Åtgärd(1).Namn, "Tilläggsisolering fasader");
    // The measure keeps its value as text with a decimal comma, so the comparison is with "0,3"
    // and not with a number.
    EXPECT_EQ(test.Åtgärd(2).Data(1), "0,3");
    openPanel().press("Paket NNE");
    // Fifteen and not 2 + 15: a fill replaces the package and does not add to it.
    ASSERT_EQ(project().measurePackage.AntalÅtgärder(), 15);
    EXPECT_EQ(project().measurePackage.Åtgärd(15).Namn, "Fastighetselåtgärder (belysning och SFP)");
}

TEST_F(TestPanel, ShowsTheChartsOfAnAnalysisOnTheDefaultOfficeWithoutWaitingForIt) {
    startWith("new1");
    openPanel().press("Åtgärdsdiagram");
    const auto charts = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = dynamic_cast<MeasureChartsWindow*>(widget); found && found->isVisible())
                return found;
        // The cast gives both returns the same type, which a lambda without a stated return type
        // requires.
        return static_cast<MeasureChartsWindow*>(nullptr);
    };
    // The analysis goes on after press() has returned, so events are processed until the window
    // appears, for at most 60 seconds. Running out of time ends the loop quietly, and the
    // assertion after it reports the failure.
    QElapsedTimer waited;
    waited.start();
    while (!charts() && waited.elapsed() < 60'000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(charts());
    charts()->close();
}

TEST_F(TestPanel, DrawsTheProfitabilityDiagramsOfAnAnalysisOfTheProjectsMeasures) {
    startWith("new1");
    openPanel().press("Lönsamhetsdiagram");
    ProfitabilityWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<ProfitabilityWindow*>(widget); found && found->isVisible())
            window = found;
    ASSERT_TRUE(window);
    // Nro holds the number of measures as text and must agree with the list that is drawn.
    EXPECT_EQ(window->diagramForm().Nro, QString::number(window->diagramForm().measures.size()));
    for (const ProfitabilityMeasure& measure : window->diagramForm().measures)
        EXPECT_FALSE(measure.MyName.isEmpty()) << "each step by its measure's name";
    window->close();
}

TEST_F(TestPanel, ExitClosesThePanelAndChangesNothing) {
    startWith("new1");
    TestMenu& panel = openPanel();
    // Copied after the panel has opened, so that a difference can only come from Exit.
    const Project before = project();
    click(panel, "Meny16");  // Exit
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(project(), before);
}

TEST_F(TestPanel, WorksOutTheEfficiencyOfTheLargerFlowBesideTheMainWindow) {
    startWith("new1");
    click(openPanel(), "Meny35");  // Balans flöde
    QDialog* calculator = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<DimensionedFlowDialog*>(window); found && found->isVisible())
            calculator = found;
    ASSERT_TRUE(calculator);
    EXPECT_FALSE(calculator->isModal());
    // The patterns take a point or a comma, so the check does not depend on the decimal sign in
    // use.
    EXPECT_THAT(shownText(*calculator, "reslab").toStdString(), testing::ContainsRegex("80[.,]0%"));
    // The result agrees with the counterflow formula. At equal flows 4 transfer units give 4 / (1
    // + 4) = 80 %. With 10 against 5 the smaller flow has 8 units and reaches (1 - e^-4) / (1 -
    // 0.5 e^-4) = 99.1 %; the larger flow has twice the capacity and gets half of that, 49.5 %.
    type(*calculator, "SF", "10");
    // Through the transfer units of the rating, 4 for 80 %, the larger flow gets 49.5 %.
    EXPECT_THAT(shownText(*calculator, "reslab").toStdString(),
                testing::AllOf(testing::ContainsRegex("49[.,]5%"), testing::EndsWith("Tilluft")));
    // The note names the flow that the exchanger is dimensioned for; the efficiency stays.
    EXPECT_THAT(shownText(*calculator, "Label3").toStdString(), testing::HasSubstr(" 10 "));
    click(*calculator, "Flowselect_Option1");
    EXPECT_THAT(shownText(*calculator, "Label3").toStdString(), testing::HasSubstr(" 5 "));
    EXPECT_THAT(shownText(*calculator, "reslab").toStdString(), testing::ContainsRegex("49[.,]5%"));
    // The largest rise carries its unit in its own caption.
    EXPECT_TRUE(captionsIn(*calculator).contains("Max effektivitetshöjning vid obalanserat flöde [%]"))
        << captionsIn(*calculator).join("|").toStdString();
    calculator->close();
}

TEST_F(TestPanel, OpensTheProjectSearchAndTheManualSaveBesideIt) {
    startWith("new1");
    EXPECT_TRUE(button(openPanel(), 1).isEnabled());
    for (const QString key : {"33", "Manuell Lagra / Spara"}) {
        openPanel().press(key);
        EXPECT_FALSE(panelOpen()) << key.toStdString();
        // Either class is accepted for either key, and for the second key the title tells which
        // one came. Each window is closed at the end of its turn, so that the search cannot be
        // taken for the manual save.
        QWidget* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if ((dynamic_cast<ProjectSearchDialog*>(window) || dynamic_cast<ManualSaveDialog*>(window)) &&
                window->isVisible())
                shown = window;
        ASSERT_NE(shown, nullptr) << key.toStdString();
        EXPECT_FALSE(shown->isModal()) << key.toStdString();
        if (key != "33") {
            EXPECT_EQ(shown->windowTitle(), "Manuell Lagra / Spara");
        }
        shown->close();
    }
}

TEST_F(TestPanel, ShowsThePersonAndSolarLoadsBesideTheMainWindow) {
    startWith("new1");
    openPanel().press("Sol och person värme");
    QWidget* shown = shownWindow<PersonSolarSummary>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(static_cast<QDialog*>(shown)->isModal());
    shown->close();
}

TEST_F(TestPanel, ShowsOneReportGeneratorBesideTheMainWindow) {
    startWith("new1");
    // The opening is handed over as a function for the helper to run. It includes openPanel(), so
    // that a run of it starts from an open panel.
    ReportWindow* report =
        openedOnceBeside<ReportWindow>(program->window(), [this] { openPanel().press("5103"); });
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), Strings(4321));  // Report generator
    report->close();
}

TEST_F(TestPanel, KeysWithoutAButtonShowTheTariffAndTheTemperaturesBesideTheMainWindow) {
    startWith("new1");
    openPanel().press("TAXA");
    EXPECT_FALSE(panelOpen());
    TariffDialog* tariff = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<TariffDialog*>(window); found && found->isVisible()) tariff = found;
    ASSERT_TRUE(tariff);
    EXPECT_FALSE(tariff->isModal());
    EXPECT_EQ(tariff->draft(), Taxesystem_Class{});  // the standard tariff
    tariff->close();

    openPanel().press("Importera temperaturer från EXCEL");
    // This dialog is found by its object name below the main window, so both the name and the
    // parent have to stay as they are.
    auto* temperatures = program->window().findChild<QDialog*>("SpecialTemperatureExcel");
    ASSERT_TRUE(temperatures && temperatures->isVisible());
    EXPECT_FALSE(temperatures->isModal());
    EXPECT_EQ(temperatures->windowTitle(), Strings(31975));
    temperatures->close();
}

TEST_F(TestPanel, AutoCalculationModeOpensMaximized) {
    startWith("new1");
    openPanel().press("Auto Calculation Mode");
    QWidget* autoCalc = shownWindow<AutoCalcWindow>();
    ASSERT_TRUE(autoCalc);
    EXPECT_TRUE(autoCalc->isMaximized());
    autoCalc->close();
}

// The watched folder's runs keep quiet, but only while its window stands: a project opened afterwards that
// cannot be read is told so, as at any other time.
TEST_F(TestPanel, AProjectOpenedAfterTheWatchedFolderIsClosedIsToldWhenItCannotBeRead) {
    startWith("new1");
    const QString saved = QFileInfo(saveAs("A.qh5")).absoluteFilePath();
    const QString damaged = freshFolder() + "/A.qh5";
    // Cut to its first 5000 bytes, the file begins as a real project and breaks off before it is
    // complete.
    writeFile(damaged, readFile(saved).left(5000));
    // The window is opened and closed only for what it might leave behind: a quiet mode not taken
    // back at closing would swallow the message expected below.
    openPanel().press("Auto Calculation Mode");
    QWidget* autoCalc = shownWindow<AutoCalcWindow>();
    ASSERT_TRUE(autoCalc);
    autoCalc->close();
    user.acknowledges();
    EXPECT_FALSE(workspace().open(damaged));
    ASSERT_FALSE(user.messages.isEmpty());
    EXPECT_TRUE(user.messages.last().contains(Strings(1462))) << user.messages.last().toStdString();
}

TEST_F(TestPanel, UnknownKeyIsNamed) {
    startWith("new1");
    user.acknowledges();
    openPanel().press("Sankey 2");
    EXPECT_EQ(user.messages, QStringList{"Can't find Sankey 2"});
    // Unlike the keys whose function is not yet made, an unknown key closes the panel after its
    // message.
    EXPECT_FALSE(panelOpen());
}

TEST_F(TestPanel, RestoresTheChosenBackupAndClosing) {
    startWith("new1");
    // A backup holds the project as it stands after the change, so the newest equals the current
    // area and the third holds the first area set.
    setFloorArea(701);
    setFloorArea(702);
    setFloorArea(703);  // backups: 1 holds 703, 2 holds 702, 3 holds 701
    // The oldest backup is restored first. If a restore made a backup of its own, the others would
    // move one place and the next two steps would find the wrong areas.
    openPanel().press("Återställ Bakup 3 (älsta)");
    EXPECT_EQ(floorArea(), 701);
    EXPECT_FALSE(panelOpen());
    // A restore makes no backup, so the others are still where they were.
    openPanel().press("Återställ Bakup 2");
    EXPECT_EQ(floorArea(), 702);
    openPanel().press("Återställ Bakup 1 (nyaste)");
    EXPECT_EQ(floorArea(), 703);
}

TEST_F(TestPanel, OpensItsWindowsAndPrintsTheResultTables) {
    startWith("new1");
    openPanel().press("Test_GoogleTranslate_Form");
    EXPECT_FALSE(panelOpen());
    auto* translation = program->window().findChild<QDialog*>("Test_GoogleTranslate_Form");
    ASSERT_TRUE(translation && translation->isVisible()) << "beside the main window, not blocking it";
    EXPECT_FALSE(translation->isModal());
    EXPECT_EQ(shownText(*translation, "Label1"), "Radiatorer");
    translation->close();

    openPanel().press("calculator");
    auto* calculator = program->window().findChild<QDialog*>("Calculator");
    ASSERT_TRUE(calculator && calculator->isVisible());
    EXPECT_FALSE(calculator->isModal());
    EXPECT_EQ(calculator->windowTitle(), "calculator");
    calculator->close();

    if (auto* names = openedOnceBeside<TerminologyDialog>(program->window(),
                                                          [this] { openPanel().press("Benämningar"); }))
        names->close();

    const QString pdf = freshFolder() + "/tabeller.pdf";
    // The path answers the file dialog, and whatever dialog comes after it is cancelled, so that
    // printing cannot stop to wait for a user.
    user.picksFile(pdf).cancelsTheRest();
    openPanel().press("3541");
    // Looking for a word in the PDF's text shows that tables were printed, which the mere
    // existence of the file would not.
    EXPECT_THAT(textOfPdf(pdf).toStdString(), testing::HasSubstr("Göteborg"));
}

TEST_F(TestPanel, OpensTheMeasurePackage) {
    startWith("new1");
    // Filled while the dialog is open, since the list and its items go with it. If no dialog came,
    // the text stays empty and the check at the end fails.
    QString rows;
    user.inDialog([&](QDialog& package) {
        rows = control<QListWidget>(package, "MeasureList").item(0)->text();
        package.reject();
    });
    openPanel().press("Åtgärdspaket");
    EXPECT_THAT(rows.toStdString(), testing::StartsWith("1 - "));
}

// Three measures added: the window stands over the main window, so no other project can be opened under it,
// and its close box asks whether to keep them. Kept, they are a change that opening another project asks
// about.
TEST_F(TestPanel, TheMeasurePackageAsksBeforeTheMeasuresAddedGo) {
    startWith("new1");
    // Builds a handler that adds three measures, closes the package window and hands out the
    // question it asked. The answer is captured by value because the handler runs only later,
    // during the press; asked is captured by reference and must outlive that press.
    const auto addThreeAndClose = [](const QString& answer, QStringList& asked) {
        return [answer, &asked](QDialog& package) {
            EXPECT_TRUE(package.isModal());
            for (int added = 0; added < 3; ++added) {
                // The editor is opened from inside a handler, so it gets a user of its own. It is
                // dealt with by handleShownBeside() once the click has returned.
                User editing;
                editing.inDialog([](QDialog& editor) { EXPECT_TRUE(pressOk(editor)); });
                click(package, "Add");
                editing.handleShownBeside();
            }
            // Another separate user, so that its messages hold the question of this closing and
            // nothing from before.
            User closing;
            closing.answers(answer);
            package.close();
            asked = closing.messages;
            EXPECT_FALSE(package.isVisible());
        };
    };
    QStringList asked;
    user.inDialog(addThreeAndClose("Nej", asked));
    openPanel().press("Åtgärdspaket");
    EXPECT_EQ(asked, QStringList("Vill du spara värden?"));
    // The package starts with five measures: No leaves 5, and Yes further down makes it 5 + 3 = 8.
    EXPECT_EQ(project().measurePackage.AntalÅtgärder(), 5);
    EXPECT_FALSE(workspace().isChanged());

    user.inDialog(addThreeAndClose("Ja", asked));
    openPanel().press("Åtgärdspaket");
    EXPECT_EQ(project().measurePackage.AntalÅtgärder(), 8);
    EXPECT_TRUE(workspace().isChanged());
    // Cancelling the question makes chooseAndOpenProject return false and keeps the measures.
    user.answers("Avbryt");
    EXPECT_FALSE(chooseAndOpenProject(nullptr, workspace()));
    EXPECT_EQ(user.messages.value(0), Strings(1742));  // The project has changed: save it?
}

TEST_F(TestPanel, OpensTheProfitabilityDiagramsOfTheAnalysedPackage) {
    startWith("new1");
    // Counted inside the handler while the window stands. The 0 remains if no dialog comes, and
    // the check then fails.
    int tabs = 0;
    user.inDialog([&](QDialog& diagrams) {
        tabs = diagrams.findChild<QTabWidget*>()->count();
        diagrams.reject();
    });
    openPanel().press("Räntenivådiagram");
    EXPECT_EQ(tabs, 4);
}

TEST_F(TestPanel, NumericInputLeavesTheGraphicModel) {
    startWith("new1");
    Project graphic = project();
    // The flag is set first, as the check after the press would otherwise pass without the key
    // doing anything.
    graphic.BL_ArchFileUsed = true;
    workspace().commit(graphic, "Graphic");
    openPanel().press("7101");
    EXPECT_FALSE(project().BL_ArchFileUsed);
    EXPECT_TRUE(workspace().isChanged()) << "so that the switch is saved with the project";
}

TEST_F(TestPanel, CommandInterpreterSwitchesAtTheLastLetterAndRecalculatesOnClose) {
    startWith("new1");
    ProgramSettings& settings = workspace().settings();
    int shown = 0;
    // Wraps the callback that is already set: each change is counted and then passed on, so the
    // program still follows its workspace. The old callback is copied into the lambda before the
    // new one takes its place.
    workspace().onChange = [&shown, show = workspace().onChange](ProgramWorkspace::Change change) {
        ++shown;
        if (show) show(change);
    };
    user.inDialog([&](QDialog& window) {
        EXPECT_FALSE(control<QComboBox>(window, "Help").isVisible());
        // Each change of the text is run as a command without any Enter, so a command takes effect
        // at its last letter: "debu" is not understood, and one letter more sets the flag. Small
        // letters do in this box, unlike in the help box below.
        type(window, "Kommando", "debu");
        EXPECT_EQ(resultOf(window), "Do not understand");
        EXPECT_EQ(settings.DebugFlag, 0);
        type(window, "Kommando", "debug");
        EXPECT_EQ(resultOf(window), "DebugFlag is set");
        type(window, "Kommando", "debug ");
        EXPECT_EQ(resultOf(window), "Do not understand");
        EXPECT_EQ(settings.DebugFlag, -1) << "the flag stays from the keystroke before";
        type(window, "Kommando", "show primheat outdoor temp");
        EXPECT_EQ(settings.ShowPrimHeatTemp, 2);

        rightClick(window);
        auto& help = control<QComboBox>(window, "Help");
        ASSERT_TRUE(help.isVisible());
        QStringList offered;
        for (int i = 0; i < help.count(); ++i) offered << help.itemText(i);
        // The list offers the first five developer commands, fewer than the words that RunCommand
        // understands.
        EXPECT_EQ(offered, developerCommands().mid(0, 5));
        // The help box takes its words as typed.
        type(window, "HelpText", "dont show primheat");
        EXPECT_EQ(settings.ShowPrimHeatTemp, 2);
        type(window, "HelpText", "DONT SHOW PRIMHEAT");
        EXPECT_EQ(settings.ShowPrimHeatTemp, 0);
        help.setCurrentIndex(1);  // NO DEBUG
        EXPECT_EQ(settings.DebugFlag, -1) << "choosing from the list runs nothing";
        // The result line still tells of the last command that was run, which confirms that the
        // choice from the list ran none.
        EXPECT_EQ(resultOf(window), "ShowPrimHeatTemp is unset");
        rightClick(window);
        EXPECT_FALSE(help.isVisible());
        click(window, "Cancel");
    });
    openPanel().press("Kommandotolk");
    // A count of exactly 1 also shows that none of the commands typed above caused a change of the
    // workspace by itself.
    EXPECT_EQ(shown, 1) << "closing with the button calculates the year";
    EXPECT_FALSE(panelOpen());
}

TEST(CommandInterpreter, EachWordSetsItsSwitch) {
    struct Case {
        QString command;
        QString confirmation;
        // DebugFlag is -1 when set. ShowPrimHeatTemp is 1 for the duration, 2 for the outdoor
        // temperature and 0 for neither.
        std::int16_t DebugFlag, ShowPrimHeatTemp;
        bool numbers;
    };
    // One settings object goes through the whole table, so the order of the rows matters: each
    // states the switches as they stand after its command and those before it. "NO DEBUG", for
    // instance, clears DebugFlag but leaves ShowPrimHeatTemp at the 1 set three rows earlier.
    ProgramSettings settings;
    for (const Case& c : std::initializer_list<Case>{
             {"DEBUG", "DebugFlag is set", -1, 0, false},
             {"SHOW PRIMHEAT DURATION", "ShowPrimHeatTemp is set to DURATION", -1, 1, false},
             {"NUMERICAL PRESENTATION", "popt.NumericalPresentation = 1", -1, 1, true},
             {"", "Do not understand", -1, 1, true},
             {"NO DEBUG", "DebugFlag is unset", 0, 1, true},
             {"SHOW PRIMHEAT OUTDOOR TEMP", "ShowPrimHeatTemp is set to OUTDOOR TEMP", 0, 2, true},
             {"DONT SHOW PRIMHEAT", "ShowPrimHeatTemp is unset", 0, 0, true},
             {" DEBUG", "Do not understand", 0, 0, true},
             {"NORMAL PRESENTATION", "popt.NumericalPresentation = 0", 0, 0, false},
         }) {
        EXPECT_EQ(RunCommand(c.command, settings), c.confirmation) << c.command.toStdString();
        EXPECT_EQ(settings.DebugFlag, c.DebugFlag) << c.command.toStdString();
        EXPECT_EQ(settings.ShowPrimHeatTemp, c.ShowPrimHeatTemp) << c.command.toStdString();
        EXPECT_EQ(viewTextCodes(), c.numbers) << c.command.toStdString();
    }
    // The switch for numbers is kept outside the settings object and affects Strings() itself. The
    // last row turns it off again, and this line proves that texts come back as words for the
    // tests that follow.
    EXPECT_EQ(Strings(33), "Leta efter fil");
}

TEST(LocalityList, TakesThePlaceOrItsCountyOr999) {
    // The fields are parted by tabs and the numbers have a decimal comma, which comes out as a
    // point: 1,05 is appended as 1.05.
    const QStringList table{"Stockholm\t1,05\tx", "Uppsala län\t0,98", "Södermanland\t1,10", "Kiruna"};
    const QStringList localities{
        R"("1","Stockholm","a","b","Stockholms län")",  // the place itself
        R"("2","Knivsta","a","b","Uppsala län")",       // "Uppsala län" has no "s län" to drop
        R"("3","Flen","a","b","Södermanlands län")",    // the county by its short name
        R"("4","Kiruna","a","b","Norrbottens län")",    // a line of one field does not count
        R"("5","Ödsmål")",                              // too few fields: left out
        R"("6","Ånge","a")",                            // not found, and no county
    };
    // A place is looked up by its name and, failing that, by its county, whose ending "s län" may
    // be dropped. Flen is not in the table, but "Södermanlands län" becomes "Södermanland" and
    // gives 1.10. Where nothing matches, 999 is appended, so a line with enough fields is kept
    // even without a value.
    EXPECT_EQ(localityValues(localities, table),
              (QStringList{R"("1","Stockholm","a","b","Stockholms län",1.05)",
                           R"("2","Knivsta","a","b","Uppsala län",0.98)",
                           R"("3","Flen","a","b","Södermanlands län",1.10)",
                           R"("4","Kiruna","a","b","Norrbottens län",999)", R"("6","Ånge","a",999)"}));
    // An empty name matches the first line of two fields.
    EXPECT_EQ(localityValues({R"(1,"",a)"}, table), QStringList{R"(1,"",a,1.05)"});
}

TEST_F(RunningProgram, DumpOfTheVariablesIsWrittenToTheTemporaryFolderWithoutAQuestion) {
    startWith("new1");
    saveAs("Hus A.qh5");
    const QString dump = ProgramTempFolder() + "/prfil.txt";
    // A dump left from an earlier run would satisfy the check for existence, so it is removed
    // first.
    QFile::remove(dump);
    entry(24464).trigger();
    ASSERT_TRUE(QFileInfo::exists(dump));
    const QByteArray written = readFile(dump);
    EXPECT_TRUE(written.startsWith("v= 201621 \r\nPs_AktuelProjectFile =")) << written.left(40).toStdString();
    EXPECT_TRUE(written.endsWith("\r\nv= 201621 \r\n"));
    // A second dump appended to the first would double the file; equal contents show that it was
    // replaced.
    entry(24464).trigger();
    EXPECT_EQ(readFile(dump), written) << "rewritten whole, the same for an unchanged project";
}

TEST(DebugWindow, StoresTheFlagsAndReadsTheShadingWithAPoint) {
    TestWorkspace workspace;
    const MovableShade before = workspace.project().building.shading.roof;
    DebugWindow window(workspace, nullptr);
    // The box shows its number with a space in front, and accept() reads the text back, so the
    // limits left untouched must survive that round trip.
    EXPECT_EQ(shownText(window, "shon0"), " " + QString::number(before.Bv_ShadeOnTemp.winter));
    click(window, "debug_flagg0");
    type(window, "sueff0", "0,5");  // the number ends at the comma
    // The leading space is passed over and the reading stops at the x, which leaves 0.25.
    type(window, "sueff3", " 0.25x");
    window.accept();
    const MovableShade& after = workspace.project().building.shading.roof;
    EXPECT_EQ(workspace.settings().DebugFlags(0), 1);
    EXPECT_EQ(workspace.settings().DebugFlags(1), 0);
    // The box sueff0 fills the direct factor for winter and sueff3 the diffuse one for summer.
    // "0,5" was cut at its comma, hence the 0.
    EXPECT_EQ(after.Bv_ShadeFaktorDir.winter, 0);
    EXPECT_EQ(after.Bv_ShadeFaktorDiff.summer, 0.25F);
    EXPECT_EQ(after.Bv_ShadeOnTemp, before.Bv_ShadeOnTemp) << "unchanged through the boxes";
}

TEST(DebugWindow, ItsCaptionsAreSpeltRight) {
    TestWorkspace workspace;
    DebugWindow window(workspace, nullptr);
    const QStringList captions = captionsIn(window);
    for (const QString word :
         {"färglinje i diagram", "Shading effektivitet vid direkt", "Shading effektivitet vid diffus"})
        EXPECT_TRUE(captions.contains(word)) << word.toStdString();
}

TEST(DebugWindow, TraceCoversTheClimateAndOneClassEachSide) {
    const QStringList none = balanceTraceLines(nullptr);
    // Without a run both class limits count as 0. The trace then has two heading lines and the
    // classes -1, 0 and 1, five lines in all.
    ASSERT_EQ(none.size(), 5);
    EXPECT_EQ(none[0], Strings(184) + "\t1       10       20       30       40       50       60       70");
    EXPECT_EQ(none[1].section('\t', 1), QString("1234567890").repeated(7));
    // Each of the 70 columns takes two characters, so a row is 140 characters long after its label
    // and tab.
    EXPECT_EQ(none[2], "-1 \t" + QString(" 0").repeated(70));
    EXPECT_EQ(none[3].section('\t', 0, 0), " 0 ");
    EXPECT_EQ(none[4].section('\t', 1).size(), 140);

    TestWorkspace workspace;
    const ClassStatistics& statistics = workspace.run()->statistics;
    const int low = statistics.Kl_LowClass(DayPart::WholeDay),
              high = statistics.Kl_HighClass(DayPart::WholeDay);
    const QStringList lines = balanceTraceLines(workspace.run());
    // Two heading lines, then the classes from low - 1 to high + 1, which are high - low + 3
    // lines. With classes 5 to 20 that makes 2 + 18 = 20.
    EXPECT_EQ(lines.size(), 2 + high - low + 3);
    EXPECT_EQ(lines[2].section('\t', 0, 0), QString("%1 ").arg(low - 1));
}

TEST_F(TestPanel, OpensTheWindowsThatNothingElseOpens) {
    startWith("new1");
    // Collects the kinds in the order of the keys, so a window that is missing, doubled or
    // exchanged shows in a single comparison.
    QStringList opened;
    for (const QString key : {"Myndighetstexter", "Formhandler"}) {
        user.inDialog([&opened](QDialog& window) {
            if (dynamic_cast<AuthorityTexts*>(&window)) opened << "authority";
            if (auto* tool = dynamic_cast<LanguageFileTool*>(&window); tool && &tool->client() == tool)
                opened << "language";
            window.reject();
        });
        click(openPanel(), key);
        user.handleShownBeside();
    }
    EXPECT_EQ(opened, QStringList({"authority", "language"}));
    click(openPanel(), "Välkomstpanel");
    auto* welcome = program->window().findChild<QWidget*>("welcome");
    ASSERT_TRUE(welcome && welcome->isVisible());
    // The menus are shut off while the welcome panel stands. Choosing a presentation applies it
    // and gives the menus back.
    EXPECT_FALSE(program->window().menuBar()->isEnabled());
    click(*welcome, "PrecentationMode0");
    EXPECT_TRUE(program->window().menuBar()->isEnabled());
    EXPECT_EQ(presentationOf(workspace().settings().results), Presentation::Duration);

    // With the choice kept for the next start the panel applies it and does not show.
    workspace().settings().Precentation_Mode_Select = true;
    click(openPanel(), "Välkomstpanel");
    // No panel at all and a hidden one both count as not shown, since the panel closed above may
    // still be waiting for its deletion.
    const auto* kept = program->window().findChild<QWidget*>("welcome");
    EXPECT_FALSE(kept && kept->isVisible());
    EXPECT_TRUE(program->window().menuBar()->isEnabled());
    EXPECT_EQ(presentationOf(workspace().settings().results), Presentation::Duration);

    // The calculation notice goes through the climate's classes and goes away at the last.
    click(openPanel(), "Beräkning pågår");
    // The notice may be deleted while the loop below processes events. A QPointer then turns null,
    // where a plain pointer would dangle.
    const QPointer<CalculationNotice> notice = shownWindow<CalculationNotice>();
    ASSERT_TRUE(notice);
    QElapsedTimer waited;
    waited.start();
    while (notice && notice->isVisible() && waited.elapsed() < 20'000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(notice && notice->isVisible());
}

TEST_F(TestPanel, TheOlderCurveExportKeepsTheMainWindowWaitingWhileItIsOpen) {
    startWith("new1");
    // Set only for a window of the right class that is also modal, so another dialog in its place
    // makes the test fail as well.
    bool modal = false;
    user.inDialog([&modal](QDialog& window) {
        modal = dynamic_cast<OlderCurveDialog*>(&window) && window.isModal();
        window.reject();
    });
    click(openPanel(), "Äldre kurvexport");
    EXPECT_TRUE(modal);
}

TEST_F(RunningProgram, TheEditMenuOpensOneWindowOfSpecialCharactersBesideTheMainWindow) {
    startWith("new1");
    entry(18043).trigger();
    entry(18043).trigger();
    const auto windows = program->window().findChildren<QDialog*>("specialCharacters");
    // Hidden windows are counted here too, so the second trigger may not even leave a closed one
    // behind.
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[0]->isModal());
    windows[0]->close();
}

TEST_F(TestPanel, WritesTheSettingsDumpElsewhereThanTheSettingsFile) {
    startWith("new1");
    const QString folder = freshFolder();
    // The user picks a folder and not a file: the dump is put there under the fixed name QH5.INI.
    user.picksFile(folder);
    click(openPanel(), "Inställningsdump");
    EXPECT_TRUE(readFile(folder + "/QH5.INI").startsWith(" 20031 \r\n 5 \r\n"));
    // A dump that is read-only is asked about, and No keeps it.
    QFile::setPermissions(folder + "/QH5.INI", QFile::ReadOwner);
    user.picksFile(folder).answers("Nej");
    click(openPanel(), "Inställningsdump");
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].endsWith("\\QH5.INI is Readonly! do You want to change this?"))
        << user.messages[0].toStdString();
    // Emptied so that the next part can count its own single message.
    user.messages.clear();

    // Choosing the folder of the settings file itself is answered with a message. A dump begins
    // with 20031, so the last check tells whether one was written there all the same.
    const QString ini = workspace().settings().folders.DirName(FileKind::Ini);
    user.picksFile(ini).acknowledges();
    click(openPanel(), "Inställningsdump");
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].startsWith(Strings(1738))) << user.messages[0].toStdString();
    // The folder need not hold a settings file in a test, and only one that exists can be
    // examined.
    if (QFileInfo::exists(ini + "/QH5.INI")) {
        EXPECT_FALSE(readFile(ini + "/QH5.INI").startsWith(" 20031"));
    }
}

TEST_F(TestPanel, ReadsNothingFromAnImageThatEndsEarly) {
    startWith("new1");
    const QString path = freshFolder() + "/QH5.INI";
    writeFile(path, QByteArray::fromHex("8625ffff"));  // version 9606, then one value of seven
    // The whole settings are copied and compared after both keys, so even a single value taken
    // over before the end of the image was noticed would show.
    const ProgramSettings before = workspace().settings();
    for (const QString key : {"Läs inställningsbild", "Läs äldsta inställningsbild"}) {
        user.picksFile(path).acknowledges();
        click(openPanel(), key);
        EXPECT_FALSE(panelOpen());
    }
    // The messages are not cleared between the keys, so two means one for each.
    EXPECT_EQ(user.messages.size(), 2);
    EXPECT_TRUE(workspace().settings() == before);
}

TEST_F(TestPanel, TakesThePackageThroughTheEarlierLayout) {
    startWith("new1");
    openPanel().press("Paket NNE");
    const QString path = freshFolder() + "/Äldre.tot";
    user.picksFile(path);
    click(openPanel(), "Spara äldre paket");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(readFile(path).left(4), QByteArray::fromHex("407c4448")) << "the version code 201201";
    // The two measures of this fill replace the package first, so the fifteen found below must
    // have come from the file.
    openPanel().press("Testpaket");
    user.picksFile(path);
    click(openPanel(), "Läs äldre paket");
    ASSERT_EQ(project().measurePackage.AntalÅtgärder(), 15);
    EXPECT_EQ(project().measurePackage.Åtgärd(15).Namn, "Fastighetselåtgärder (belysning och SFP)");
}

TEST_F(TestPanel, StartsTheSecondStartFormWithItsYear) {
    startWith("new1");
    QString caption;
    // The caption is copied inside the handler, because the menu is gone once it has been
    // rejected.
    user.inDialog([&caption](QDialog& menu) {
            caption = menu.windowTitle();
            menu.reject();
        })
        .cancelsTheRest();
    const Project before = project();
    click(openPanel(), "Start 2017");
    EXPECT_THAT(caption.toStdString(), testing::HasSubstr("2017"));
    // Ending the second start ends that start alone: the running program stays with its project.
    EXPECT_TRUE(program->window().isVisible());
    EXPECT_TRUE(project() == before);
}

TEST_F(TestPanel, RunsTheCoRunIntoTheResultsWindowAndLeavesItsLastZoneFileOpen) {
    startWith("new1");
    // Reads the total heat of the run that is current at each call, since opening a file, the
    // co-run and a commit each put another run in its place.
    const auto heat = [this] { return workspace().run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay); };
    const QString folder = freshFolder();
    const QString plain = folder + "/Vardag.qh5", moreGlass = folder + "/Helg.qh5";
    Project stamped = project();
    // Gives this zone file a known time of change. The other one keeps none, so the two kinds of
    // FileId can be told apart at the end.
    stamped.Pv_ChangeTime = 261230001500;
    WriteProjectFile(stamped, plain);
    Project glazed = project();
    // Twice the window area gives the second file another heat demand; with equal files a weighted
    // mean could not be told from either zone alone.
    for (Facade facade : facades) glazed.building.windows.Bv_Window(facade).area *= 2;
    WriteProjectFile(glazed, moreGlass);
    ASSERT_TRUE(workspace().open(plain));
    const float plainHeat = heat();
    ASSERT_TRUE(workspace().open(moreGlass));
    const float glazedHeat = heat();
    ASSERT_GT(std::abs(glazedHeat - plainHeat), 1) << "the two zone files must differ";

    // Two time zones: the glazed file five days a week, the plain one the other two.
    CoRunLayout& layout = CoRunSession::of(program->window(), workspace()).layout;
    // The layout belongs to the session, so what is set here is what the panel's key runs. Zones
    // count from 1, and entry() takes the time zone first: (1, 1) and (2, 1) are the two time
    // zones of the single area zone.
    layout.Bv_ZonAntalArea = 1;
    layout.Bv_ZonAntalTime = 2;
    layout.timeZone(1) = {.TimeSort = 0, .Time = 5};
    layout.timeZone(2) = {.TimeSort = 0, .Time = 2};
    layout.entry(1, 1).Filname = moreGlass;
    layout.entry(2, 1).Filname = plain;

    // A changed project is asked about first: Cancel starts nothing and keeps the changes, No goes on.
    Project unsaved = project();
    unsaved.building.Bv_Totalyta += 1;
    workspace().commit(unsaved, "Yta");
    user.messages.clear();
    user.answers("Avbryt");
    openPanel().press("Samkörning i resultatfönstret");
    ASSERT_EQ(user.messages, QStringList{Strings(1742)});  // The project has changed: save it?
    // Lets pending events run before the checks, so that a co-run started in spite of the
    // cancelled question gets a chance to show.
    QApplication::processEvents();
    EXPECT_TRUE(workspace().runHeading().isEmpty());
    EXPECT_EQ(QFileInfo(workspace().projectPath()), QFileInfo(moreGlass));
    EXPECT_TRUE(workspace().isChanged());
    EXPECT_EQ(project().building.Bv_Totalyta, unsaved.building.Bv_Totalyta);
    user.answers("Nej");
    openPanel().press("Samkörning i resultatfönstret");
    // The messages have not been cleared since the cancelled attempt, so two means that each press
    // asked once.
    EXPECT_EQ(user.messages.size(), 2);
    QElapsedTimer waited;
    waited.start();
    // The heading is empty for an ordinary run and is filled when the combined result arrives,
    // which makes it the sign that the co-run is done. The wait ends after 120 seconds at the
    // latest.
    while (workspace().runHeading().isEmpty() && waited.elapsed() < 120'000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    ASSERT_EQ(workspace().runHeading(), Strings(3239));  // a building in several time zones
    const auto resultsTitle = [this] {
        return control<QMdiSubWindow>(program->window(), "resultsChild").windowTitle();
    };
    EXPECT_EQ(resultsTitle(), Strings(3239)) << "the caption says what was combined";
    EXPECT_EQ(QFileInfo(workspace().projectPath()), QFileInfo(plain)) << "the last zone file is open";
    // Each time zone weighs by its share of the week. Heats of 140 for the glazed file and 70 for
    // the plain one would give 100 + 20 = 120.
    EXPECT_NEAR(heat(), 5.0 / 7 * glazedHeat + 2.0 / 7 * plainHeat, 0.01 * plainHeat);
    EXPECT_EQ(control<QLabel>(program->window(), "projectFile").text(), "Vardag.qh5")
        << "the results name the file that is open";
    EXPECT_EQ(layout.entry(1, 1).FileId, Strings(2470));  // Never changed
    EXPECT_EQ(layout.entry(2, 1).FileId, " 261230001500") << "a stamp as a number's text";
    EXPECT_FALSE(QDir(userFolder()).entryList({"*&Res 4.qhb"}).isEmpty()) << "the opening is backed up";
    // Each zone as it was combined and run again; with one area zone no zone is run for its area.
    EXPECT_FALSE(QDir(userFolder()).entryList({"*&Helg&Res 3.qhb"}).isEmpty());
    EXPECT_FALSE(QDir(userFolder()).entryList({"*&Helg&Res 4.qhb"}).isEmpty());
    EXPECT_FALSE(QDir(userFolder()).entryList({"*&Vardag&Res 3.qhb"}).isEmpty());
    EXPECT_TRUE(QDir(userFolder()).entryList({"*&Res 2.qhb"}).isEmpty());

    // The next change calculates the open zone file alone.
    Project edited = project();
    edited.building.Bv_Totalyta += 1;
    workspace().commit(edited, "Yta");
    EXPECT_TRUE(workspace().runHeading().isEmpty());
    EXPECT_EQ(resultsTitle(), workspace().title());
    // The area has grown by 1, so the heat is near plainHeat and not equal to it; the glazed
    // file's share must be gone.
    EXPECT_NEAR(heat(), plainHeat, 0.01 * plainHeat);
}

TEST_F(TestPanel, ListsTheMonthlyTablesTermValuesThatNoWindowAsksFor) {
    startWith("new1");
    user.messages.clear();
    user.acknowledges();
    openPanel().press("Månadstabellens termvärden");
    ASSERT_EQ(user.messages.size(), 1);
    // The whole table arrives as one message with a line for each row, so it is split before the
    // rows are checked.
    const QStringList lines = user.messages.front().split('\n');
    // The heading, then rows 0 to 23, the persons, the sun and the fifth supply unit.
    ASSERT_EQ(lines.size(), 1 + 24 + 3) << user.messages.front().toStdString();
    // The radiators' year is the run's own; the fifth unit has no month value.
    const float radiators = workspace().run()->RunResult[Term::HeatRad].Ene(DayPart::WholeDay);
    EXPECT_TRUE(lines[1].startsWith("Kod 0: år " + formatFixed(radiators, 1) + ","))
        << lines[1].toStdString();
    EXPECT_TRUE(lines.back().startsWith("Kod 2000:")) << lines.back().toStdString();
    // A missing month value is written as -999 in the same format as the real ones, so anyone
    // reading the list has to know that number.
    EXPECT_TRUE(lines.back().endsWith("januari " + formatFixed(-999, 1))) << lines.back().toStdString();
}
