#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/configured_export.h"
#include "exchange/spreadsheet_import.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/exchange/confirm_export_dialog.h"
#include "ui/exchange/curve_export_dialog.h"
#include "ui/exchange/exchange_session.h"
#include "ui/exchange/export_menu_dialog.h"
#include "ui/exchange/export_template_dialog.h"
#include "ui/exchange/import_window.h"
#include "ui/exchange/input_export_dialog.h"
#include "ui/exchange/older_curve_dialog.h"
#include "ui/exchange/variable_table_window.h"
#include "ui/results/balance/balance_detailed_day_window.h"
#include "ui/results/window/results_window.h"

namespace {

const QString fixtures = QStringLiteral(EXCHANGE_FIXTURES);

struct Exchange {
    TestWorkspace workspace;
    QWidget mainWindow;
    ExchangeSession& session = ExchangeSession::of(mainWindow, workspace);
};

// The input and curve exports hold the main window until they close; the other exports stand beside it.
TEST(ExchangeSession, TheInputAndCurveExportsHoldTheMainWindowWhileOpen) {
    Exchange exchange;
    exchange.mainWindow.show();
    exchange.session.openMenuSettings();
    exchange.session.openInputExport();
    exchange.session.openCurveExport();
    const auto open = [&]<class Window>(Window*) {
        for (QDialog* dialog : exchange.mainWindow.findChildren<QDialog*>())
            if (auto* window = dynamic_cast<Window*>(dialog)) return window;
        return static_cast<Window*>(nullptr);
    };
    auto* input = open(static_cast<InputExportDialog*>(nullptr));
    auto* curves = open(static_cast<CurveExportDialog*>(nullptr));
    auto* settings = open(static_cast<ExportMenuDialog*>(nullptr));
    ASSERT_TRUE(input && curves && settings);
    EXPECT_EQ(input->windowModality(), Qt::WindowModal);
    EXPECT_EQ(curves->windowModality(), Qt::WindowModal);
    EXPECT_EQ(settings->windowModality(), Qt::NonModal);
    input->reject();
    curves->reject();
    settings->reject();
}

TEST(ExportTemplateDialog, ClearingABlockRenumbersAndCancelAsks) {
    Exchange exchange;
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    click(dialog, "Group_0");  // Energibehov off
    EXPECT_EQ(dialog.draft().Energyneed, 0);
    EXPECT_EQ(dialog.draft().Powerneed, 1);
    EXPECT_EQ(dialog.draft().BuildingParam, 5);
    click(dialog, "Group_0");  // and on again, behind the others
    EXPECT_EQ(dialog.draft().Energyneed, 6);
    User user;
    user.answers("Nej");
    dialog.reject();
    EXPECT_THAT(user.messages.value(0).toStdString(), testing::HasSubstr("bl.a. har Energyneed ändrats!"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(exchange.session.exportTemplate.Energyneed, 1);  // the program's template is untouched
    pressOk(dialog);
    EXPECT_EQ(exchange.session.exportTemplate.Energyneed, 6);
}

// "Spara som..." whose dialog is cancelled writes nothing; a chosen name gets the working file's copy, and
// its folder becomes the project folder.
TEST(ExportTemplateDialog, SaveAsWritesOnlyWhenANameIsChosenAndKeepsItsFolder) {
    Exchange exchange;
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    const QString working = userFolder() + "/ExportTemplateFile.ETF";
    QFile::remove(working);
    auto* saveAs = dialog.findChild<QAction*>("MNUSaveAs");
    ASSERT_TRUE(saveAs);
    {
        User user;
        user.inDialog([](QDialog& save) { save.reject(); });
        saveAs->trigger();
    }
    EXPECT_FALSE(QFile::exists(working));
    const QTemporaryDir folder;
    User user;
    user.picksFile(folder.path() + "/mall.ETF");
    saveAs->trigger();
    EXPECT_TRUE(QFile::exists(working));
    EXPECT_TRUE(QFile::exists(folder.path() + "/mall.ETF"));
    EXPECT_EQ(QDir(exchange.workspace.settings().folders.DirName(FileKind::Project)).canonicalPath(),
              QDir(folder.path()).canonicalPath());
}

// The four file dialogs set no filter, ending or name. The two file buttons open in their file's folder; the
// templates' dialogs set none and open where a file button last opened.
TEST(ExportTemplateDialog, ItsFileDialogsSetNoFilterEndingOrName) {
    Exchange exchange;
    const QTemporaryDir folder, workbooks;
    exchange.session.exportTemplate.MakeExcelSheet = 1;
    exchange.session.exportTemplate.QH5Fil = folder.path() + "/hus.qh5";
    exchange.session.exportTemplate.Exceldok = workbooks.path() + "/serie.xlsx";
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    const auto entry = [&](const char* name) { dialog.findChild<QAction*>(name)->trigger(); };
    const auto button = [&](const char* name) { dialog.findChild<QToolButton*>(name)->click(); };
    const QString projectFolder = QDir(folder.path()).canonicalPath();
    const QString workbookFolder = QDir(workbooks.path()).canonicalPath();
    // Each command, and the folder it opens in ("" for any but the two named files' folders).
    const std::vector<std::tuple<const char*, std::function<void()>, QString>> commands{
        {"Hämta förlaga", [&] { entry("MNULoad"); }, ""},
        {"Spara som...", [&] { entry("MNUSaveAs"); }, ""},
        {"QH5 fil ...", [&] { button("GetFile_Command_0"); }, projectFolder},
        {"Hämta förlaga", [&] { entry("MNULoad"); }, projectFolder},
        {"EXCEL Dokument ...", [&] { button("GetFile_Command_1"); }, workbookFolder},
        {"Spara som...", [&] { entry("MNUSaveAs"); }, workbookFolder},
        {"Hämta förlaga", [&] { entry("MNULoad"); }, workbookFolder}};
    for (const auto& [command, open, expected] : commands) {
        QStringList filters;
        QString suffix = "none seen", name = "none seen", opensIn;
        User user;
        user.inDialog([&](QDialog& box) {
            auto& files = dynamic_cast<QFileDialog&>(box);
            filters = files.nameFilters();
            suffix = files.defaultSuffix();
            name = files.findChild<QLineEdit*>("fileNameEdit")->text();
            opensIn = files.directory().canonicalPath();
            files.reject();
        });
        open();
        EXPECT_TRUE(filters.filter(".").isEmpty()) << command << ": " << filters.join(";;").toStdString();
        EXPECT_EQ(suffix, "") << command;
        EXPECT_EQ(name, "") << command;
        if (expected.isEmpty()) {
            EXPECT_NE(opensIn, projectFolder) << command;
            EXPECT_NE(opensIn, workbookFolder) << command;
        } else {
            EXPECT_EQ(opensIn, expected) << command;
        }
    }
}

// "Copy for excel" with no calculation says there is none and closes; the project group shows in every
// project mode but 0.
TEST(ExportTemplateDialog, CopyForExcelClosesAndTheProjectGroupHidesOnlyAtNought) {
    Exchange exchange;
    exchange.workspace.forgetRun();
    {
        ExportTemplateDialog dialog(exchange.session, nullptr);
        dialog.show();
        User user;
        user.acknowledges();
        click(dialog, "DoExport");
        EXPECT_EQ(user.messages, QStringList{Strings(24500)});
        EXPECT_FALSE(dialog.isVisible());
    }
    for (const auto& [mode, shown] : {std::pair{0, false}, {1, true}, {-1, true}, {2, true}}) {
        exchange.session.exportTemplate.MakeExcelSheet = static_cast<std::int16_t>(mode);
        ExportTemplateDialog dialog(exchange.session, nullptr);
        dialog.show();
        EXPECT_EQ(control(dialog, "QH5Fil_Text").isVisible(), shown) << mode;
    }
    // Project mode's hint is the box's tip; its group has no title.
    ExportTemplateDialog dialog(exchange.session, nullptr);
    EXPECT_EQ(control(dialog, "MakeExcelSheet").toolTip(),
              "Varje export skall skapa en kolumn i samma excelblad.");
    EXPECT_FALSE(helpsIn(dialog).contains("Varje export skall skapa en kolumn i samma excelblad."));
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) EXPECT_NE(group->title(), "Projektläge");
}

// With no workbook named, a series says so with OK and Cancel and the dialog stays open; "Spara och Avsluta"
// has no command of its own.
TEST(ExportTemplateDialog, AMissingWorkbookIsToldAndSaveAndCloseDoesNothing) {
    Exchange exchange;
    exchange.session.exportTemplate.MakeExcelSheet = 1;
    exchange.session.exportTemplate.Exceldok.clear();
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    QPushButton* start = nullptr;
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == Strings(32431)) start = button;
    ASSERT_TRUE(start);
    QString title;
    QStringList captions;
    {
        User user;
        user.looksAt(title, captions);
        start->click();
    }
    EXPECT_EQ(title, Strings(32432));
    EXPECT_TRUE(captions.contains(Strings(32433)));
    EXPECT_TRUE(captions.contains("OK"));
    EXPECT_TRUE(captions.contains("Cancel"));
    EXPECT_TRUE(dialog.isVisible());
    for (auto* entry : dialog.findChildren<QAction*>())
        if (entry->text() == Strings(32450)) entry->trigger();
    EXPECT_TRUE(dialog.isVisible());
}

// Every chosen entry's order box is offered; where the click cannot move it (Auto on, or the last one) the
// order stays as it is. An entry not chosen shows "0" in a greyed box.
TEST(ExportTemplateDialog, AnOrderBoxIsOfferedForEveryChosenEntryAndMovesItWhileAutoIsOff) {
    Exchange exchange;
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    auto* first = dialog.findChild<QToolButton*>("Order_1_0");
    auto* last = dialog.findChild<QToolButton*>("Order_1_19");
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->isEnabled());  // Auto keeps the list order
    click(dialog, "Order_1_0");
    EXPECT_EQ(dialog.draft().items[0](0), 1);
    click(dialog, "OrdAuto_1");
    click(dialog, "Order_1_19");  // already last
    EXPECT_EQ(dialog.draft().items[0](19), 20);
    click(dialog, "Order_1_0");
    EXPECT_EQ(dialog.draft().items[0](0), 21);
    EXPECT_EQ(dialog.draft().items[0](1), 2);
    EXPECT_EQ(first->text(), "21");
    EXPECT_TRUE(first->isEnabled());
    click(dialog, "Group_1_1");  // not chosen any more: the numbers above its 2 move down
    auto* second = dialog.findChild<QToolButton*>("Order_1_1");
    EXPECT_EQ(second->text(), "0");
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(dialog.draft().items[0](19), 19);
    EXPECT_EQ(dialog.draft().items[0](0), 20);
}

// The template says how many items each tab has; the heat production's last row keeps its box.
TEST(ExportTemplateDialog, ATabOffersTheTemplatesItemsOnly) {
    Exchange exchange;
    exchange.session.exportTemplate.items[0](-1) = 5;
    exchange.session.exportTemplate.items[3](-1) = 0;
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    const auto hidden = [&](const QString& name) {
        auto* box = dialog.findChild<QCheckBox*>(name);
        return box ? box->isHidden() : false;
    };
    EXPECT_FALSE(hidden("Group_1_4"));
    EXPECT_TRUE(hidden("Group_1_5"));
    EXPECT_TRUE(dialog.findChild<QToolButton*>("Order_1_19")->isHidden());
    EXPECT_TRUE(hidden("Group_4_0"));
    EXPECT_FALSE(hidden("Group_3_18"));
    EXPECT_FALSE(hidden("Group_3_19"));  // one more row than a new template counts
    click(dialog, Strings(32445));       // Tick all on this tab: the items it offers
    EXPECT_EQ(dialog.draft().items[0](4), 5);
    EXPECT_EQ(dialog.draft().items[0](-1), 5);
}

// A block's tab shows while it is chosen, and the tabs while any block is; Save and the buttons that tick or
// untick a whole tab stay offered, also where they change nothing.
TEST(ExportTemplateDialog, TheTabsShowTheChosenBlocksAndHideWithNone) {
    Exchange exchange;
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>("Selection_Tabs");
    ASSERT_TRUE(tabs);
    click(dialog, "Save");          // as the program's template already is
    click(dialog, Strings(32446));  // Untick all on this tab
    EXPECT_EQ(dialog.draft().items[0](0), 0);
    click(dialog, Strings(32446));  // nothing left to untick: changes nothing
    EXPECT_EQ(dialog.draft().items[0](0), 0);
    click(dialog, "Save");
    EXPECT_EQ(exchange.session.exportTemplate.items[0](0), 0);
    for (int b = 0; b < exportBlockCount; ++b) {
        click(dialog, QString("Group_%1").arg(b));
        EXPECT_FALSE(tabs->isTabVisible(b)) << b;
        EXPECT_EQ(tabs->isVisible(), b + 1 < exportBlockCount) << b;
    }
    click(dialog, "Group_3");
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_TRUE(tabs->isTabVisible(3));
}

// The dialog speaks Swedish in every language, and its close box drops the draft without a question.
TEST(ExportTemplateDialog, ItsTextsAreSwedishInEveryLanguageAndItsCloseBoxAsksNothing) {
    InEnglish english;
    Exchange exchange;
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Kopiera resultat till excel");
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Avbryt");
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
    for (const QMenu* menu : dialog.findChildren<QMenu*>()) texts << menu->title();
    for (const char* text : {"Effektbehov", "Värmeproduktion", "Inkludera huvud", "Som övriga ",
                             "Data för en körning skrivs i ... ", "Lägg till körning", "Tidigare förlagor"})
        EXPECT_TRUE(texts.contains(QString(text))) << text;
    EXPECT_EQ(texts.count("Ordning"), 1 + exportBlockCount);  // over the blocks and on each tab
    QAction* preview = nullptr;
    for (QAction* entry : dialog.findChildren<QAction*>())
        if (entry->text() == "Förhandsvisning") preview = entry;
    ASSERT_TRUE(preview);
    preview->trigger();
    EXPECT_EQ(preview->text(), "Stäng förhandsvisning");
    preview->trigger();
    EXPECT_EQ(preview->text(), "Förhandsvisning");
    click(dialog, "Group_0");  // a change the program's template does not have
    User user;                 // a question would fail the test
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(exchange.session.exportTemplate.Energyneed, 1);
}

// However the template window closes, unchanged by Cancel or by its close box, the main menu's fast mark
// is set from the template's fast run, whatever set it before.
TEST(ExportTemplateDialog, EveryCloseSetsTheFastMarkFromTheTemplate) {
    Exchange exchange;
    for (const bool closeBox : {false, true}) {
        for (const std::int16_t fast : {0, 1}) {
            SCOPED_TRACE(QString("close box %1, fast run %2").arg(closeBox).arg(fast).toStdString());
            exchange.session.exportTemplate.FastRun = fast;
            exchange.session.resultsQuick = fast == 0;  // as the settings dialog left it
            ExportTemplateDialog dialog(exchange.session, nullptr);
            dialog.show();
            if (closeBox)
                dialog.close();
            else
                dialog.reject();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(exchange.session.resultsQuick, fast == 1);
        }
    }
}

// After a change the tab of the item last clicked is current again, or the first chosen block's while that
// one is hidden; "Lägg till körning" is offered only while a series is started.
TEST(ExportTemplateDialog, AChangeBringsBackTheTabOfTheLastItemClicked) {
    Exchange exchange;
    exchange.session.exportTemplate.NextFreeColumn = 3;
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>("Selection_Tabs");
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(3);    // the user chooses the losses' tab
    click(dialog, "Group_4_0");  // and clicks an item on it
    EXPECT_EQ(tabs->currentIndex(), 3);
    tabs->setCurrentIndex(5);  // then looks at another tab
    EXPECT_EQ(tabs->currentIndex(), 5);
    click(dialog, "Group_0");  // a block off
    EXPECT_EQ(tabs->currentIndex(), 3);
    click(dialog, "Group_3");  // the losses off: the first chosen block's tab
    EXPECT_EQ(tabs->currentIndex(), 1);

    QPushButton* add = nullptr;
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "Lägg till körning") add = button;
    ASSERT_TRUE(add);
    EXPECT_TRUE(add->isEnabled());
    User user;
    user.answers("Ja");
    for (auto* entry : dialog.findChildren<QAction*>())
        if (entry->text() == "Ny tom förlaga") entry->trigger();
    EXPECT_EQ(dialog.draft().NextFreeColumn, 0);
    EXPECT_FALSE(add->isEnabled());

    // A template read from a file offers the add while its series is started, and not before.
    const QString folder = freshFolder();
    for (const int next : {4, 0}) {
        ExcelResults_Class stored = dialog.draft();
        stored.NextFreeColumn = static_cast<std::int16_t>(next);
        const QString path = folder + QString("/Mall%1.ETF").arg(next);
        writeLines(path, stored.Save());
        user.picksFile(path);
        for (auto* entry : dialog.findChildren<QAction*>())
            if (entry->text() == "Hämta förlaga") entry->trigger();
        EXPECT_EQ(dialog.draft().NextFreeColumn, next);
        EXPECT_EQ(add->isEnabled(), next > 0) << next;
    }
}

TEST(ExportTemplateDialog, EachItemIsCaptionedByTheNameTheWorkbookGivesIt) {
    // The dialog shows the items in the chosen language, Swedish here, where its boxes must name the same
    // rows as the workbook writes.
    Exchange exchange;
    ExportTemplateDialog dialog(exchange.session, nullptr);
    dialog.show();
    for (int b = 0; b < exportBlockCount; ++b) {
        const QStringList labels = blockRowLabels(static_cast<ExportBlock>(b));
        for (int i = 0; i < labels.size(); ++i) {
            auto* box = dialog.findChild<QCheckBox*>(QString("Group_%1_%2").arg(b + 1).arg(i));
            ASSERT_TRUE(box) << b << " " << i;
            EXPECT_EQ(box->text(), labels[i]) << b << " " << i;
        }
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QString("Group_%1_%2").arg(b + 1).arg(labels.size())));
    }
    // Spelled right.
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Group_1_2")->text(), "Varmvatten värme");
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Group_2_9")->text(), "El Maskiner");
}

TEST(ExchangeSession, TheResultsEntryFollowsTheLayoutSettingAndItsCheckMark) {
    Exchange exchange;
    int copies = 0;
    exchange.session.copyResultsTable = [&copies] { ++copies; };
    const auto templateDialogs = [&] {
        int shown = 0;
        for (auto* dialog : exchange.mainWindow.findChildren<ExportTemplateDialog*>())
            shown += dialog->isVisible() ? 1 : 0;
        return shown;
    };
    exchange.workspace.settings().ExcelExportVersion = 1;
    exchange.session.exportResults();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(templateDialogs(), 0);
    exchange.workspace.settings().ExcelExportVersion = 2;
    exchange.session.exportResults();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(templateDialogs(), 1);
    exchange.session.resultsQuick = true;  // the entry's check mark
    exchange.session.exportResults();
    EXPECT_EQ(copies, 2);
}

// The single export entry speaks Swedish whatever the language.
TEST(ExchangeSession, TheSingleExportEntryIsCaptionedInSwedish) {
    Exchange exchange;
    InEnglish english;
    const QStringList captions{"Export", "Exportera indata", "Exportera kurvor", "Exportera resultat"};
    for (int single = 0; single < captions.size(); ++single) {
        exchange.session.ExportSettings[0] = static_cast<std::int16_t>(single);
        EXPECT_EQ(exchange.session.singleExportCaption(), captions[single]) << single;
    }
    exchange.session.ExportSettings[0] = 5;  // no export of its own: the caption stays as it was
    EXPECT_EQ(exchange.session.singleExportCaption(), "Exportera resultat");
}

TEST(ExchangeSession, TheSingleExportEntryDoesWhatItsCaptionSays) {
    Exchange exchange;
    int copies = 0;
    exchange.session.copyResultsTable = [&copies] { ++copies; };
    const auto shown = [&]<class Window>() {
        for (auto* window : exchange.mainWindow.findChildren<Window*>())
            if (window->isVisible()) return true;
        return false;
    };
    exchange.session.ExportSettings[0] = 1;
    exchange.session.runSingleExport();
    EXPECT_TRUE(shown.operator()<InputExportDialog>());
    exchange.session.ExportSettings[0] = 2;
    exchange.session.runSingleExport();
    EXPECT_TRUE(shown.operator()<CurveExportDialog>());
    EXPECT_EQ(copies, 0) << "neither hands over the results";
    exchange.session.ExportSettings[0] = 3;
    exchange.session.runSingleExport();
    EXPECT_EQ(copies, 1);
}

// The results window shows red while the full results sheet is written, and its own colour afterwards. In
// the main window other widgets come before it, as the menus do.
TEST(ExchangeSession, TheResultsWindowIsRedWhileTheFullSheetIsWritten) {
    Exchange exchange;
    auto* menus = new QWidget(&exchange.mainWindow);
    auto* results = new ResultsWindow(exchange.workspace, &exchange.mainWindow);
    const QColor normal = results->palette().color(QPalette::Window);
    QColor whileWritten;
    User user;
    user.inDialog([&](QDialog& save) {
        whileWritten = results->palette().color(QPalette::Window);
        EXPECT_TRUE(results->autoFillBackground());
        save.reject();
    });
    exchange.session.exportFullResults();
    EXPECT_EQ(whileWritten, QColor(255, 0, 0));
    EXPECT_EQ(results->palette().color(QPalette::Window), normal);
    EXPECT_FALSE(results->autoFillBackground());
    EXPECT_FALSE(menus->autoFillBackground()) << "nothing else turned red";
}

TEST(ConfirmExportDialog, SwitchingOffAddsNoRun) {
    Exchange exchange;
    exchange.session.exportTemplate.MakeExcelSheet = 1;
    exchange.session.exportTemplate.Act_NrOfRun = 2;
    exchange.session.exportTemplate.SetProjektFiles("QH5Fil", "/p/House.qh5");
    ConfirmExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    // The next run is named as the file it will be saved in.
    EXPECT_EQ(dialog.findChild<QLabel*>("FilnameNameLabel")->text(), "House_3.qh5");
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), "Ok");
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Cancel");
    {
        InEnglish english;  // the dialog speaks Swedish in every language
        ConfirmExportDialog other(exchange.session, nullptr);
        other.show();
        QStringList texts{other.windowTitle()};
        for (const QAbstractButton* button : other.findChildren<QAbstractButton*>()) texts << button->text();
        for (const QLabel* label : other.findChildren<QLabel*>()) texts << label->text();
        for (const char* text :
             {"Skriv resultat i excelblad", "Filnamn", "Kommentar", "Stäng av denna funktion"})
            EXPECT_TRUE(texts.contains(QString(text))) << text;
    }
    click(dialog, "ThisFunctionStop");
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(exchange.session.exportTemplate.MakeExcelSheet, 0);
    EXPECT_EQ(exchange.session.exportTemplate.Act_NrOfRun, 2);
}

// Without a calculation there is nothing to add: the user is told so, before anything else is asked, and the
// series gets no run.
TEST(ConfirmExportDialog, WithoutACalculationNoRunIsAdded) {
    Exchange exchange;
    exchange.workspace.forgetRun();
    const QString folder = freshFolder();
    ExcelResults_Class& series = exchange.session.exportTemplate;
    series.MakeExcelSheet = 1;
    series.Act_NrOfRun = 2;
    series.KörningsID = "Hus";
    series.SetProjektFiles("Exceldok", folder + "/Serie.xlsx");
    series.SetProjektFiles("QH5Fil", folder + "/House.qh5");
    ConfirmExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    User user;
    user.acknowledges().cancelsTheRest();
    pressOk(dialog);
    EXPECT_EQ(user.messages, QStringList{Strings(24500)});  // Nothing to export
    EXPECT_EQ(series.Act_NrOfRun, 2);
    EXPECT_FALSE(QFile::exists(series.Exceldok));
}

// The export menu's settings speak Swedish whatever the language, and only OK stores what they hold.
TEST(ExportMenuDialog, KeepsItsSwedishCaptionsAndStoresOnlyOnOk) {
    Exchange exchange;
    {
        InEnglish english;
        ExportMenuDialog dialog(exchange.session, nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Inställningar för export av data");
        EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), "Ok");
        EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), "Avbryt");
        dialog.show();
        click(dialog, "ShowCurves");
        dialog.reject();
        EXPECT_EQ(exchange.session.ExportSettings, ExchangeSession::defaultExportSettings);
    }
    ExportMenuDialog dialog(exchange.session, nullptr);
    dialog.show();
    click(dialog, "FastResult");
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(exchange.session.ExportSettings[6], 1);
    EXPECT_TRUE(exchange.session.resultsQuick);
}

// The split layouts of the loads grey the two boxes, the complete one offers them again, and no export of the
// loads leaves them as they were. A file export keeps its folder as the project folder.
TEST(InputExportDialog, GreysItsBoxesByTheLayoutOfTheLoadsAndKeepsTheFolder) {
    Exchange exchange;
    InputExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Exportera indata");
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), plainText(Strings(287)));
    const auto offered = [&] { return dialog.findChild<QCheckBox*>("sammanlagring")->isEnabled(); };
    click(dialog, "IVOption3");
    EXPECT_TRUE(offered()) << "after the complete layout";
    click(dialog, "IVOption1");
    EXPECT_FALSE(offered());
    click(dialog, "IVOption3");
    EXPECT_FALSE(offered()) << "after a split layout";
    click(dialog, "IVOption0");
    EXPECT_TRUE(offered());

    const QTemporaryDir folder;
    User user;
    user.picksFile(folder.path() + "/indata.txt");
    click(dialog, "ok");
    EXPECT_TRUE(QFile::exists(folder.path() + "/indata.txt"));
    EXPECT_EQ(exchange.workspace.settings().folders.DirName(FileKind::Project), folder.path());
}

// Loads averaged over room types that have no area cannot be exported: no file is made, the user is told
// why, and the dialog stays open.
TEST(InputExportDialog, AnExportThatCannotBeMadeWritesNoFileAndSaysWhy) {
    Exchange exchange;
    exchange.workspace.change([](Project& project) { project.loads.roomType(1).Lv_diff_area = 0; });
    InputExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    click(dialog, "Rumsfordelning");  // averaged, not room type by room type
    const QTemporaryDir folder;
    const QString path = folder.path() + "/indata.txt";
    User user;
    user.picksFile(path).acknowledges();
    click(dialog, "ok");
    EXPECT_FALSE(QFile::exists(path)) << "not even an empty one";
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
}

// Without a calculation the table of the class variables is as no run has filled it: empty names over zeros,
// on the screen and in its file, whose classes run from one below class 0 to one above it.
TEST(VariableTableWindow, WithoutACalculationHoldsZerosUnderEmptyNames) {
    Exchange exchange;
    exchange.workspace.forgetRun();
    const QString path = ProgramTempFolder() + "/QH5_VAR.TXT";
    QFile::remove(path);
    VariableTableWindow window(exchange.session, nullptr);
    window.show();
    const auto* grid = window.findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    for (int column = 1; column <= 6; ++column) {
        EXPECT_EQ(grid->item(0, column)->text(), "") << column;
        for (int row = 1; row <= 4; ++row) EXPECT_EQ(grid->item(row, column)->text(), "0") << row << column;
    }
    EXPECT_EQ(grid->item(1, 0)->text(), "0") << "the first class shown is class 0";
    click(window, "File");
    const QString zeros = QString("0\t").repeated(40);
    const QString half = QString("0.5").replace('.', decimalSign());
    EXPECT_EQ(readLines(path), QStringList({"Utetemperatur\t" + QString("\t").repeated(40),
                                            "-" + half + "\t" + zeros, "0\t" + zeros, half + "\t" + zeros}));
}

// The older curve export starts from the choices that the curve export remembers, leaves its own there after
// an export, and offers its separators as options.
TEST(OlderCurveDialog, SharesTheRememberedChoicesOfTheCurveExport) {
    Exchange exchange;
    CurveChoice remembered;
    remembered.reference = 1;
    remembered.columns[0] = 3;
    remembered.columns[1] = 9999;  // a position that the list does not have
    remembered.referenceWeek = 2;
    OlderCurveDialog dialog(exchange.workspace, nullptr, &remembered);
    dialog.show();
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Close)->text(), plainText(Strings(1002)));
    EXPECT_EQ(dialog.findChild<QComboBox*>("Kolumnval_0")->currentIndex(), 3);
    EXPECT_EQ(dialog.findChild<QComboBox*>("Kolumnval_1")->currentIndex(), 0);
    const QList<QRadioButton*> separators =
        dialog.findChildren<QRadioButton*>(QRegularExpression("^ValAvTEck"));
    ASSERT_EQ(separators.size(), 9);
    EXPECT_EQ(separators.last()->text(), "");  // the character typed beside it
    dialog.findChild<QComboBox*>("Kolumnval_2")->setCurrentIndex(5);
    emit dialog.findChild<QComboBox*>("Kolumnval_2")->activated(5);
    click(dialog, "memory");
    EXPECT_EQ(remembered.columns[2], 5);
    EXPECT_EQ(remembered.columns[1], 0);
    EXPECT_EQ(remembered.reference, 1);
    EXPECT_EQ(remembered.referenceWeek, 2);  // kept as it was chosen
}

// Without the split into working days and weekends every week list of both curve windows is empty, closed
// and says so: the reference's and one per column.
TEST(OlderCurveDialog, WithoutASplitTheWeekListsAreClosed) {
    Exchange exchange;
    exchange.workspace.change([](Project& project) {
        project.loads.USERDAY = project.HVACDAY = project.hotWaterOptions.Pl_HotWaterDaySplit = false;
    });
    ASSERT_FALSE(exchange.workspace.run()->Pl_DayTypeSplit);
    OlderCurveDialog older(exchange.workspace, nullptr);
    CurveExportDialog newer(exchange.session, nullptr);
    for (const auto& [dialog, lists] :
         {std::pair<QDialog*, int>{&older, 7}, {&newer, 1 + curveColumnCount}}) {
        const QList<QComboBox*> weeks = dialog->findChildren<QComboBox*>(QRegularExpression("^WeekPeriod"));
        ASSERT_EQ(weeks.size(), lists);
        for (const QComboBox* week : weeks) {
            EXPECT_FALSE(week->isEnabled());
            EXPECT_EQ(week->count(), 0);
            EXPECT_EQ(week->currentText(), Strings(30264));
        }
    }
}

// A file that cannot be written is told by its name, and the window stays open for another try.
TEST(OlderCurveDialog, AFileThatCannotBeWrittenIsToldByItsName) {
    Exchange exchange;
    OlderCurveDialog dialog(exchange.workspace, nullptr);
    dialog.show();
    const QString path = freshFolder() + "/no such folder/curves.txt";
    User user;
    user.picksFile(path).acknowledges();
    click(dialog, "ToFile");
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("curves.txt"));
    EXPECT_TRUE(dialog.isVisible());
}

// The test panel covers the window until its own Cancel, names the reference, and keeps its captions in every
// language.
TEST(OlderCurveDialog, TheTestPanelCoversTheWindow) {
    Exchange exchange;
    const InEnglish english;
    OlderCurveDialog dialog(exchange.workspace, nullptr);
    dialog.show();
    auto* choice = dialog.findChild<QComboBox*>("Kolumnval_0");
    auto* cancel = dialog.findChild<QPushButton*>("TestRefCancel");
    ASSERT_TRUE(choice && cancel);
    EXPECT_FALSE(cancel->isVisible());
    click(dialog, "TestRefShow");
    EXPECT_FALSE(choice->isVisible());
    EXPECT_FALSE(dialog.buttonBox()->isVisible());
    for (const char* name : {"memory", "ToFile", "TestRefShow"})
        EXPECT_FALSE(dialog.findChild<QPushButton*>(name)->isVisible()) << name;
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_EQ(cancel->text(), "Avbryt");
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible()) texts << label->text();
    EXPECT_TRUE(texts.contains("Referens " + Strings(1003))) << texts.join('|').toStdString();
    for (const char* heading : {"Dag", "Natt", "Dygn"}) EXPECT_TRUE(texts.contains(heading)) << heading;
    click(dialog, "TestRefCancel");
    EXPECT_TRUE(choice->isVisible());
    EXPECT_TRUE(dialog.buttonBox()->isVisible());
}

// The captions that the window sets itself stay Swedish in every language; the own separator has none.
TEST(CurveExportDialog, ItsOwnCaptionsStaySwedish) {
    Exchange exchange;
    const InEnglish english;
    CurveExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    for (const char* fixed : {"Dygn", "Dag", "Natt", "Dag och Natt", "Årsdata", "Januari", "December",
                              "granska", "Välj alla månaderna", "Energi", "E&xportera  till MS-Excel"})
        EXPECT_TRUE(captions.contains(fixed)) << fixed;
    QStringList groups;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) groups << group->title();
    EXPECT_TRUE(groups.contains("Period av dygn"));
    EXPECT_TRUE(groups.contains("Omfång"));
    auto* own = dialog.findChild<QRadioButton*>("ValAvTEck8");
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->text().isEmpty());
}

// A completed export remembers the choices for the next opening, but not the week choices, which the older
// curve window alone leaves.
TEST(CurveExportDialog, AnExportRemembersTheColumnsButNotTheWeeks) {
    Exchange exchange;
    ASSERT_TRUE(exchange.workspace.run());
    exchange.session.curves.weeks[0] = Workdays;
    CurveExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    dialog.findChild<QComboBox*>("Kolumnval_0")->setCurrentIndex(3);
    emit dialog.findChild<QComboBox*>("Kolumnval_0")->activated(3);
    click(dialog, "Export_0");
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(exchange.session.curves.columns[0], 3);
    EXPECT_EQ(exchange.session.curves.weeks[0], Workdays);
}

// Each opening starts from the day and the night together and shows the remembered week of the reference;
// an export leaves the day parts behind.
TEST(CurveExportDialog, EachOpeningStartsFromTheDayAndTheNightAndShowsTheReferencesWeek) {
    Exchange exchange;
    exchange.workspace.change([](Project& project) { project.HVACDAY = true; });
    ASSERT_TRUE(exchange.workspace.run()->Pl_DayTypeSplit);
    exchange.session.curves.dayParts = {true, false, false, false};
    exchange.session.curves.referenceWeek = Weekends;
    exchange.session.curves.columns[0] = 3;
    for (int opening = 0; opening < 2; ++opening) {
        CurveExportDialog dialog(exchange.session, nullptr);
        dialog.show();
        for (int part = 0; part < 4; ++part)
            EXPECT_EQ(dialog.findChild<QCheckBox*>(QString("DagPeriodVal_%1").arg(part))->isChecked(),
                      part == 3)
                << opening << " " << part;
        EXPECT_EQ(dialog.findChild<QComboBox*>("WeekPeriod0")->currentIndex(), int(Weekends)) << opening;
        dialog.findChild<QCheckBox*>("DagPeriodVal_0")->click();
        click(dialog, "Export_0");
    }
    EXPECT_EQ(exchange.session.curves.referenceWeek, Weekends);
}

/// A workspace whose climate has no detailed temperatures.
struct WithoutDetailedTemperatures : TestWorkspace {
    ClimateClass own = [this] {
        ClimateClass climate = TestWorkspace::climate();
        climate.DetaljedTemp = nullptr;
        return climate;
    }();
    const ClimateClass& climate() const override { return own; }
};

// Without detailed temperatures a remembered days scope is forgotten, even when the window is cancelled.
TEST(CurveExportDialog, WithoutDetailedTemperaturesTheRememberedDaysGo) {
    WithoutDetailedTemperatures workspace;
    QWidget mainWindow;
    ExchangeSession& session = ExchangeSession::of(mainWindow, workspace);
    session.curves.scopes[1] = true;
    CurveExportDialog dialog(session, nullptr);
    dialog.show();
    dialog.reject();
    EXPECT_FALSE(session.curves.scopes[1]);
    EXPECT_TRUE(session.curves.scopes[0]);
}

// Without detailed temperatures the days' preview says so, then shows its headings over 365 empty days.
TEST(CurveExportDialog, WithoutDetailedTemperaturesTheDaysPreviewShowsItsHeadingsAlone) {
    WithoutDetailedTemperatures workspace;
    QWidget mainWindow;
    ExchangeSession& session = ExchangeSession::of(mainWindow, workspace);
    session.curves.columns[0] = 3;
    CurveExportDialog dialog(session, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.findChild<QWidget*>("Omfang_1")->isEnabled());
    User user;
    user.acknowledges();
    std::optional<DetailedDayMatrix> shown;
    user.inDialog([&](QDialog& window) {
        auto* day = dynamic_cast<ShowDetailedDay*>(&window);
        ASSERT_TRUE(day);
        shown = day->matrix();
        window.reject();
    });
    click(dialog, "PreShow_1");
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0], Strings(30271));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->XStop, 365);
    EXPECT_EQ(shown->YStop, 3);  // the reference and one column, for the day and for the night
    EXPECT_EQ(shown->HeaderTexts(0, 1), curveCatalogue(workspace.project()).value(1));
    EXPECT_EQ(shown->DataValues(0, 1, 2), 0.f);
}

// The eight columns are numbered in turn, as the sixth one's wording numbers them, and Cancel keeps its key.
TEST(CurveExportDialog, ItsColumnsAreNumberedInTurnAndCancelKeepsItsKey) {
    Exchange exchange;
    CurveExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    QStringList groups;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) groups << group->title();
    for (int column = 1; column <= 8; ++column)
        EXPECT_EQ(groups.count(QString("Kolumn %1").arg(column)), 1) << column;
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Close)->text(), "&avbryt");
}

// Before a calculation, which the single export entry does not wait for, there is nothing to export or to
// preview.
TEST(CurveExportDialog, BeforeACalculationNothingIsOffered) {
    struct NotCalculated : TestWorkspace {
        const ::Run* run() const override { return nullptr; }
    } workspace;
    QWidget mainWindow;
    ExchangeSession& session = ExchangeSession::of(mainWindow, workspace);
    session.curves.columns[0] = 3;
    CurveExportDialog dialog(session, nullptr);
    dialog.show();
    for (const char* button : {"PreShow_0", "PreShow_1", "Export_0", "Export_1", "Export_2"})
        EXPECT_FALSE(dialog.findChild<QPushButton*>(button)->isEnabled()) << button;
}

// Any export empties the clipboard first; a file export whose save dialog is cancelled writes nothing,
// remembers nothing and closes the window.
TEST(CurveExportDialog, ACancelledFileExportClosesTheWindowAndRemembersNothing) {
    Exchange exchange;
    ASSERT_TRUE(exchange.workspace.run());
    CurveExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    const CurveChoice before = exchange.session.curves;
    dialog.findChild<QComboBox*>("Kolumnval_0")->setCurrentIndex(3);
    emit dialog.findChild<QComboBox*>("Kolumnval_0")->activated(3);
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Close)->text(), Strings(1002));
    EXPECT_EQ(dialog.findChildren<QRadioButton*>(QRegularExpression("^ValAvTEck")).size(), 9);
    // Every preview is offered once a quantity is chosen; that of the days says so when there are none.
    for (int scope = 0; scope < 14; ++scope)
        EXPECT_TRUE(dialog.findChild<QPushButton*>(QString("PreShow_%1").arg(scope))->isEnabled()) << scope;
    QApplication::clipboard()->setText("the user's own text");
    User user;
    user.inDialog([](QDialog& save) {
        auto* files = qobject_cast<QFileDialog*>(&save);
        ASSERT_TRUE(files);
        // Text files, a name still to be given, and the question before a file is replaced.
        EXPECT_EQ(files->windowTitle(), "Spara exporten som");
        EXPECT_EQ(files->nameFilters(), QStringList{"Textfiler (*.txt)"});
        EXPECT_EQ(control<QLineEdit>(save, "fileNameEdit").text(), "*.txt") << "no name proposed";
        EXPECT_EQ(files->defaultSuffix(), "txt");
        EXPECT_FALSE(files->testOption(QFileDialog::DontConfirmOverwrite));
        save.reject();
    });
    click(dialog, "Export_1");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(exchange.session.curves.columns, before.columns);
}

// The own separator is typed whichever separator is chosen, and counts once its option is.
TEST(CurveExportDialog, TheOwnSeparatorIsTypedAheadAndCountsWhenChosen) {
    Exchange exchange;
    ASSERT_TRUE(exchange.workspace.run());
    CurveExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    click(dialog, "ValAvTEck0");  // tab
    type(dialog, "ValAvTEckT", "|");
    dialog.findChild<QComboBox*>("Kolumnval_0")->setCurrentIndex(3);
    emit dialog.findChild<QComboBox*>("Kolumnval_0")->activated(3);
    click(dialog, "ValAvTEck8");
    click(dialog, "Export_0");
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains('|')) << copied.left(200).toStdString();
    EXPECT_FALSE(copied.contains('\t'));
}

// A preview shows the export's columns in the detailed day window: a category for each class, the day's
// rows and the night's, each led by the reference.
TEST(CurveExportDialog, APreviewOpensTheDetailedDayWindow) {
    Exchange exchange;
    exchange.session.curves.columns[0] = 3;
    CurveExportDialog dialog(exchange.session, nullptr);
    dialog.show();
    const CurvePreview curves = curvePreview(*exchange.workspace.run(), exchange.workspace.project(),
                                             exchange.workspace.climate(), exchange.session.curves, 0);
    ASSERT_EQ(curves.headings.size(), 4);
    User user;
    bool shown = false;
    user.inDialog([&](QDialog& window) {
        auto* day = dynamic_cast<ShowDetailedDay*>(&window);
        ASSERT_TRUE(day);
        shown = true;
        EXPECT_EQ(day->matrix().YStop, 3);
        EXPECT_EQ(day->matrix().XStop, curves.series.first().size());
        EXPECT_EQ(day->matrix().HeaderTexts(0, 2), curves.headings[1]);
        EXPECT_EQ(day->matrix().DataValues(0, 1, 2), float(curves.series[1][0]));
        EXPECT_EQ(day->findChild<QLabel*>("WhereInDiagram")->text(), "Vald temperatur");
        window.reject();
    });
    click(dialog, "PreShow_0");
    EXPECT_TRUE(shown);

    ASSERT_TRUE(exchange.workspace.climate().DetaljedTemp);
    std::optional<int> days;
    user.inDialog([&](QDialog& window) {
        days = dynamic_cast<ShowDetailedDay&>(window).matrix().XStop;
        window.reject();
    });
    click(dialog, "PreShow_1");
    EXPECT_EQ(days, 365) << "days 1 to 365 of the 366 the export writes";
}

TEST(ImportWindow, ImportsAllOrNothing) {
    Exchange exchange;
    {
        ImportWindow window(exchange.session, nullptr);
        window.show();
        type(window, "BokLista", fixtures + "/import_bad_heaviness.xlsx");
        User user;
        user.acknowledges();
        click(window, "Import_Command");
        EXPECT_EQ(user.messages, QStringList{"ERROR! "});
        EXPECT_TRUE(exchange.workspace.actions.isEmpty());
    }
    ImportWindow window(exchange.session, nullptr);
    window.show();
    type(window, "BokLista", fixtures + "/import_building.xlsx");
    click(window, "Import_Command");
    EXPECT_THAT(exchange.workspace.actions, testing::ElementsAre("IMPORT FROM EXCEL"));
    EXPECT_EQ(exchange.workspace.project().building.Bv_Totalyta, 1500);
}

// An import whose climate cannot be loaded, or whose year cannot be calculated, leaves the window open for
// another try; the shell has told why.
TEST(ImportWindow, StaysOpenWhenTheClimateOrTheYearFails) {
    struct Failing : TestWorkspace {
        bool loads = true;
        void commit(const Project& edited, const QString& action) override {
            if (loads) return TestWorkspace::commit(edited, action);
            actions << action;  // the climate was not found: the project stays as it was
        }
        const ::Run* run() const override { return loads ? nullptr : TestWorkspace::run(); }
    } workspace;
    QWidget mainWindow;
    ExchangeSession& session = ExchangeSession::of(mainWindow, workspace);
    ASSERT_FALSE(workspace.project().site.climate.isSveby());  // the workbook names a Sveby site
    for (const bool loads : {false, true}) {
        SCOPED_TRACE(loads ? "the year fails" : "the climate fails");
        workspace.loads = loads;
        ImportWindow window(session, nullptr);
        window.show();
        type(window, "BokLista", fixtures + "/import_building.xlsx");
        click(window, "Import_Command");
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_EQ(workspace.actions.size(), 2);
}

// The definition grid's lists stay empty until the bar beside it moves: then every row offers the base
// program, whose names the row then lists, with as many index boxes as the chosen datum has indexes.
TEST(ImportWindow, TheDefinitionGridFillsItsListsWhenTheBarMoves) {
    Exchange exchange;
    ImportWindow window(exchange.session, nullptr);
    window.show();
    auto& grid = control<QTableWidget>(window, "DataGrid");
    auto& bar = control<QScrollBar>(window, "VScroll");
    const auto list = [&](int row, int column) {
        return qobject_cast<QComboBox*>(grid.cellWidget(row, column));
    };
    const auto shownIndexes = [&](int row) {
        int shown = 0;
        for (int i = 0; i < 6; ++i) shown += grid.item(row, 8 + i)->flags() != Qt::NoItemFlags;
        return shown;
    };
    EXPECT_EQ(list(7, 0)->count(), 0);
    EXPECT_EQ(list(7, 0)->currentText(), "Data");
    EXPECT_EQ(shownIndexes(7), 6);
    type(window, "NrOfData", "40");
    EXPECT_EQ(bar.maximum(), 22);  // 40 − 18
    EXPECT_EQ(bar.pageStep(), 19);
    EXPECT_EQ(bar.value(), 0);
    grid.item(7, 2)->setText("bok.xlsx");
    bar.setValue(3);
    for (int row = 0; row < grid.rowCount(); ++row) {
        ASSERT_EQ(list(row, 1)->count(), 1);
        EXPECT_EQ(list(row, 1)->currentText(), Strings(30299));  // Base program
    }
    EXPECT_EQ(list(7, 0)->count(), 231);
    EXPECT_EQ(list(7, 0)->currentText(), "Bv_Wall");
    EXPECT_EQ(shownIndexes(7), 2);
    EXPECT_EQ(grid.item(7, 2)->text(), "bok.xlsx");
    // A name typed and confirmed is not taken into the list.
    list(7, 0)->lineEdit()->setText("Typed");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(list(7, 0)->lineEdit(), &enter);
    EXPECT_EQ(list(7, 0)->count(), 231);
    for (const auto& [name, count] : {std::pair{"Lv_Load", 5},
                                      {"Pv_SolLastFlyttningFac", 4},
                                      {"Lv_extrem", 3},
                                      {"Bl_Wall", 1},
                                      {"Bv_VOLYM", 0},
                                      {"bv_Korr_officiell_nr", 0}}) {
        const int at = list(7, 0)->findText(name);
        list(7, 0)->setCurrentIndex(at);
        emit list(7, 0)->activated(at);
        EXPECT_EQ(shownIndexes(7), count) << name;
    }
}

// The file menu puts its line between "Spara som ..." and "Spara ändringar", and the first option reads
// "Original", spelled right.
TEST(ImportWindow, ItsMenuAndItsOptionsReadInTheirOrder) {
    Exchange exchange;
    ImportWindow window(exchange.session, nullptr);
    auto* load = window.findChild<QAction*>("MNU_Load");
    ASSERT_TRUE(load);
    QStringList entries;
    for (const QAction* action : load->associatedObjects().isEmpty()
                                     ? QList<QAction*>{}
                                     : qobject_cast<QMenu*>(load->associatedObjects().first())->actions())
        entries << (action->isSeparator() ? QString("-") : action->objectName());
    EXPECT_EQ(entries, QStringList({"MNU_Load", "MNU_Save", "MNU_Save_As", "-", "MNU_Store", "MNU_Exit"}));
    QStringList options;
    for (const QRadioButton* option : window.findChildren<QRadioButton*>()) options << option->text();
    EXPECT_EQ(options.value(0), "Original");
}

// The window, its menu, its grid's headings and its buttons keep their Swedish words in every language.
TEST(ImportWindow, ItsWordsAreSwedishInEveryLanguage) {
    Exchange exchange;
    const InEnglish english;
    ImportWindow window(exchange.session, nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Importera Exceldata");
    const QStringList captions = captionsIn(window);
    for (const char* caption : {"Importera data", "Avbryt", "Antal indata", "Sätt alla till detta"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    QStringList entries;
    for (const QAction* action : window.findChildren<QAction*>()) entries << action->text();
    for (const char* entry :
         {"Arkiv", "Hämta mallfil", "Spara i mallfil", "Spara som ...", "Spara ändringar", "Avsluta"})
        EXPECT_TRUE(entries.contains(entry)) << entry;
    const auto& grid = control<QTableWidget>(window, "DataGrid");
    QStringList heads;
    for (int c = 0; c < 9; ++c) heads << grid.horizontalHeaderItem(c)->text();
    EXPECT_EQ(heads, QStringList({"DataNamn", "DataTyp", "Excel fil", "Flik", "Cell", "Antal rader",
                                  "Antal kol.", "Typ av indata", "Index"}));
}

// A template file chosen from the file menu sets the folder that the project dialogs start in.
TEST(ImportWindow, LoadingATemplateFileKeepsItsFolder) {
    Exchange exchange;
    ImportWindow window(exchange.session, nullptr);
    window.show();
    auto* load = window.findChild<QAction*>("MNU_Load");
    ASSERT_TRUE(load && load->isEnabled());
    AdressSpec& projects = exchange.workspace.settings().folders(FileKind::Project);
    const QString before = projects.Dir;
    {
        User user;
        user.inDialog([](QDialog& dialog) { dialog.reject(); });
        load->trigger();
    }
    EXPECT_EQ(projects.Dir, before);
    User user;
    user.picksFile(fixtures + "/import_building.xlsx");
    load->trigger();
    EXPECT_EQ(QDir(projects.Dir).canonicalPath(), QDir(fixtures).canonicalPath());
    EXPECT_TRUE(exchange.workspace.actions.isEmpty());
}

}  // namespace
