#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "climate/sites.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/text_files.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "running_program.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "ui/climate/commands.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/children_of_kind.h"
#include "ui/runs/co_run_session.h"
#include "ui/shell/dialogs/options_dialog.h"
#include "ui/shell/dialogs/terminology_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/supply/prices/price_dialog.h"

namespace {

constexpr int options = 18036, terminology = 18040, recentFiles = 3511;

void editEverything(QDialog& dialog) {
    type(dialog, "workdays", "9");
    click(dialog, "bold");
    click(dialog, "language_English");
}

}  // namespace

TEST_F(RunningProgram, OptionsChangeNothingUnlessTheUserDoes) {
    startWith("new1");
    workspace().settings().results.Pl_ShowInfoMenu = true;
    const ProgramSettings before = workspace().settings();
    user.inDialog([](QDialog& dialog) { pressOk(dialog); });
    entry(options).trigger();
    user.handleShownBeside();
    user.inDialog([](QDialog& dialog) {
        type(dialog, "workdays", "9");
        chooseRow(dialog, "kinds", static_cast<int>(FileKind::Climate));
        type(dialog, "folder", "/nowhere");
        pressCancel(dialog);
    });
    entry(options).trigger();
    user.handleShownBeside();
    EXPECT_TRUE(workspace().settings() == before);
    EXPECT_FALSE(workspace().isChanged());
}

// The options stand beside the main window; their OK keeps what was changed elsewhere in the settings
// meanwhile, and takes what was changed in them.
TEST_F(RunningProgram, TheOptionsStandBesideTheMainWindowAndKeepWhatChangedMeanwhile) {
    startWith("new1");
    Project three = project();  // with one bar every run would go into the first
    three.storedRuns.StaplesPropNrOfCol = 3;
    workspace().amend(three);
    const bool bold = workspace().settings().prints.FontBold;
    entry(options).trigger();
    auto* dialog = program->window().findChild<OptionsDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    workspace().settings().bars.StaplesPropAutoStoreInCol = 3;  // as the results window chooses meanwhile
    click(*dialog, "bold");
    EXPECT_TRUE(pressOk(*dialog));
    EXPECT_EQ(workspace().settings().bars.StaplesPropAutoStoreInCol, 3);
    EXPECT_EQ(workspace().settings().prints.FontBold, !bold);
}

/// A language chosen is the program's at once: the dialog speaks it before it closes, and it stays when the
/// dialog is cancelled.
TEST_F(RunningProgram, ALanguageChosenHoldsAtOnceAndAfterCancel) {
    startWith("new1");
    user.inDialog([](QDialog& dialog) {
        chooseRow(dialog, "kinds", static_cast<int>(FileKind::Climate));
        click(dialog, "language_English");
        EXPECT_EQ(dialog.windowTitle(), "Settings");
        EXPECT_EQ(dialog.findChild<QTabWidget*>()->tabText(0), "Settings");
        EXPECT_EQ(control<QTreeWidget>(dialog, "kinds").topLevelItemCount(), 21);
        EXPECT_EQ(control<QTreeWidget>(dialog, "kinds").topLevelItem(0)->text(0),
                  Strings(3900));  // in English now
        EXPECT_EQ(control<QRadioButton>(dialog, "language_English").isChecked(), true);
        pressCancel(dialog);
    });
    entry(options).trigger();
    user.handleShownBeside();
    EXPECT_EQ(currentLanguage(), "English");
    EXPECT_EQ(workspace().settings().DefinedLanguage, "English");
    EXPECT_EQ(entry(36).text(), "&Save");
}

TEST_F(RunningProgram, OptionsAndLanguageHoldAtTheNextStart) {
    startWith("new1");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "Fil&namn:");
    const QString folder = freshFolder();
    user.inDialog([&](QDialog& dialog) {
        editEverything(dialog);
        chooseRow(dialog, "kinds", static_cast<int>(FileKind::Ini));
        type(dialog, "folder", folder);
        pressOk(dialog);
    });
    entry(options).trigger();
    user.handleShownBeside();
    EXPECT_EQ(project().BV_TimePart, (PerDayType<float>{7, 0}));
    EXPECT_EQ(entry(36).text(), "&Save");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:");

    startWith("typical office");
    EXPECT_TRUE(workspace().settings().prints.FontBold);
    EXPECT_EQ(workspace().settings().folders(FileKind::Ini).Dir, folder);
}

TEST_F(RunningProgram, TheOptionsOkWritesTheRegistryWhereStoringTheSettingsWritesTheFileAlone) {
    startWith("new1");
    workspace().settings().DontUseReg = false;
    RegWriteString("People_Dir", "nowhere");
    ASSERT_TRUE(workspace().storeSettings());
    EXPECT_EQ(RegReadString("People_Dir"), "nowhere");
    user.inDialog([&](QDialog& dialog) { pressOk(dialog); });
    entry(options).trigger();
    user.handleShownBeside();
    EXPECT_EQ(RegReadString("People_Dir"), workspace().settings().folders(FileKind::People).Dir);
}

TEST_F(RunningProgram, TheClimateIsNamedInTheNewLanguageAtOnce) {
    startWith("new1");
    Project kiruna = project();
    kiruna.site.climate = svebyIdentity(findSvebySite("Kiruna"));
    workspace().commit(kiruna, "Climate");
    ASSERT_EQ(project().site.climateName, "Kiruna (modellerat år)");
    user.inDialog([](QDialog& dialog) { editEverything(dialog), pressOk(dialog); });
    entry(options).trigger();
    user.handleShownBeside();
    EXPECT_EQ(workspace().climate().Name, "Kiruna (modelled year)");
    EXPECT_EQ(project().site.climateName, "Kiruna (modelled year)");
}

/// No kind is chosen when the page opens, and the boxes change nothing then. Every kind shows its folder, its
/// standard file and whether it follows the last folder visited. A kind without a file of its own leaves the
/// full name of the one before.
TEST_F(RunningProgram, TheFolderPageShowsEveryKindAlike) {
    startWith("new1");
    const Adress before = workspace().settings().folders;
    user.inDialog([&](QDialog& dialog) {
        EXPECT_EQ(shownText(dialog, "folder"), "");
        type(dialog, "folder", "/nowhere");
        chooseRow(dialog, "kinds", static_cast<int>(FileKind::Program));
        EXPECT_FALSE(control(dialog, "standardFile").isHidden());
        EXPECT_TRUE(control(dialog, "folder").isEnabled());
        EXPECT_TRUE(control(dialog, "update").isEnabled());
        chooseRow(dialog, "kinds", static_cast<int>(FileKind::Climate));
        const QString climate = shownText(dialog, "fullName");
        EXPECT_EQ(climate, before.FileName(FileKind::Climate));
        chooseRow(dialog, "kinds", static_cast<int>(FileKind::Schedule));
        EXPECT_EQ(shownText(dialog, "fullName"), climate);
        chooseRow(dialog, "kinds", static_cast<int>(FileKind::TypeStart1));
        EXPECT_EQ(control<QTreeWidget>(dialog, "kinds").currentItem()->text(0), "Start projekt dir 1");
        pressOk(dialog);
    });
    entry(options).trigger();
    user.handleShownBeside();
    EXPECT_TRUE(workspace().settings().folders == before);
}

/// "Läs fil" reads the catalogue of the folder shown, in the program's language, and keeps it also when the
/// dialog is cancelled; a missing one is told in Swedish whatever the language. Its button is there from the
/// catalogue's row on, and acts on that row alone.
TEST_F(RunningProgram, TheEnergyCatalogueIsReadAgainFromTheFolderShown) {
    startWith("new1");
    const QString name = "Data [Svenska].QH5HPData";
    QStringList lines = readLines(resolvePath(programFolder(), "HeatPlants/" + name));
    lines.replaceInStrings("\"Gasol\"", "\"Gasol från förrådet\"");
    const QString folder = freshFolder();
    writeLines(folder + '/' + name, lines);
    const QString empty = freshFolder();
    const QString catalogueFolder = workspace().settings().folders(FileKind::HeatPlant).Dir;

    user.inDialog([&](QDialog& dialog) {
            chooseRow(dialog, "kinds", static_cast<int>(FileKind::Climate));
            EXPECT_TRUE(control(dialog, "readFile").isHidden());
            for (FileKind kind : {FileKind::TypeStart3, FileKind::HeatPlant}) {
                chooseRow(dialog, "kinds", static_cast<int>(kind));
                EXPECT_FALSE(control(dialog, "readFile").isHidden());
            }
            type(dialog, "folder", empty);
            {
                const InEnglish english;  // the button and its message are Swedish in every language
                EXPECT_EQ(shownText(dialog, "readFile"), "Läs fil");
                click(dialog, "readFile");
            }
            type(dialog, "folder", folder);
            click(dialog, "readFile");
            pressCancel(dialog);
        })
        .acknowledges();
    entry(options).trigger();
    user.handleShownBeside();
    ASSERT_EQ(user.messages.size(), 1);
    const QString english = "Data [English].QH5HPData";
    EXPECT_EQ(user.messages[0], "Filen " + QDir::toNativeSeparators(empty + '/' + english) + " finns ej!");
    EXPECT_EQ(workspace().libraries().EnergyCatalogue.Fuels.Unit(4).Name, "Gasol från förrådet");
    EXPECT_EQ(workspace().settings().folders(FileKind::HeatPlant).Dir, catalogueFolder);
}

TEST_F(RunningProgram, TheSecondExportLayoutLeavesNoClipboardChoice) {
    startWith("new1");
    user.inDialog([](QDialog& dialog) {
        EXPECT_TRUE(control(dialog, "clipboard").isEnabled());
        click(dialog, "exportVersion");
        EXPECT_FALSE(control(dialog, "clipboard").isEnabled());
        pressOk(dialog);
    });
    entry(options).trigger();
    user.handleShownBeside();
    EXPECT_EQ(workspace().settings().ExcelExportVersion, 2);
}

/// Three diagram boxes explain themselves in Swedish tips, which a change of language leaves as they are.
TEST_F(RunningProgram, ThreeDiagramBoxesKeepTheirSwedishTips) {
    startWith("new1");
    user.inDialog([](QDialog& dialog) {
        click(dialog, "language_English");
        EXPECT_EQ(control(dialog, "guideLines").toolTip(),
                  "I diagrammet visas en linje för varje internvärmeslag");
        EXPECT_EQ(
            control(dialog, "hatching").toolTip(),
            "Röda (värmebehov), Blå (kylbehov) samt Rosa (flyttning mellan dag och natt) linjer i diagram");
        EXPECT_EQ(control(dialog, "hours").toolTip(),
                  "Skalan i diagrammet ändras från % till timmar (och vice versa)");
        pressCancel(dialog);
    });
    entry(options).trigger();
    user.handleShownBeside();
}

/// The top of the power axis is always offered: a stored top that no axis can have shows as 40, and typing
/// one chooses the manual scale.
TEST_F(RunningProgram, TypingATopOfThePowerAxisChoosesTheManualScale) {
    startWith("new1");
    DiagramSettings& diagrams = workspace().settings().diagrams;
    diagrams.SKALA = 0;
    diagrams.ManuelScale = false;
    user.inDialog([](QDialog& dialog) {
        EXPECT_EQ(shownText(dialog, "powerTop"), "40");
        type(dialog, "powerTop", "60");
        pressOk(dialog);
    });
    entry(options).trigger();
    user.handleShownBeside();
    EXPECT_EQ(diagrams.SKALA, 60);
    EXPECT_TRUE(diagrams.ManuelScale);
}

TEST_F(RunningProgram, TheCalculationWindowBoxKeepsItsChoiceOnOkAndThePricesButtonItsWords) {
    startWith("new1");
    EXPECT_TRUE(workspace().settings().Pl_HideCalcScreen);
    const Step untick = [](QDialog& dialog) {
        EXPECT_EQ(control<QPushButton>(dialog, "energyAndPowerPrices").text(), "Energi och Effekt priser");
        click(dialog, "hideCalcScreen");
    };
    for (bool ok : {false, true}) {
        user.inDialog(ok ? confirmed(untick) : cancelled(untick));
        entry(options).trigger();
        user.handleShownBeside();
        EXPECT_EQ(workspace().settings().Pl_HideCalcScreen, !ok);
    }
}

TEST_F(RunningProgram, TheClimateControlDiagramNeedsSupplyAir) {
    startWith("new1");
    EXPECT_TRUE(entry(94).isEnabled());
    Project exhaustOnly = project();
    exhaustOnly.control(DayType::Workday).Bv_Systemval = SystemType::ExhaustAir;
    workspace().amend(exhaustOnly);
    EXPECT_FALSE(entry(94).isEnabled());
}

TEST_F(RunningProgram, TerminologyTravelsWithTheProject) {
    startWith("new1");
    // The editor stands beside the main window.
    user.inDialog([](QDialog& dialog) { type(dialog, "name0", "ytterväggar"), pressOk(dialog); });
    entry(terminology).trigger();
    user.handleShownBeside();
    EXPECT_EQ(Strings(440), "Ytterväggar");
    const QString path = saveAs("Hus.qh5");

    user.inDialog([](QDialog& dialog) { click(dialog, "Använd standard-text"); });
    entry(terminology).trigger();
    user.handleShownBeside();
    EXPECT_EQ(Strings(440), "Fasader");
    ASSERT_TRUE(start(path));
    EXPECT_EQ(Strings(440), "Ytterväggar");
}

TEST(TerminologyEditor, SpeaksSwedishInEveryLanguageAndHasARowForEachStandardEntry) {
    const InEnglish english;
    TerminologyDialog dialog({}, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Benämningar");
    const QStringList captions = captionsIn(dialog);
    for (const char* caption :
         {"Fasader", "Kylmaskiner", "Lokal elproduktion", "Total Fjärrkyla", "Tappvarmv", "Byt all förekomst",
          "Ord som ska ersättas", "Ersättningsord", "Använd standard-text", "Avbryt", "Ok"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_EQ(captions.count("Totalt"), 3) << "heating, electricity and cooling";
    for (const int position : BenämningarClass::standardEntries)
        EXPECT_NO_THROW(control<QLineEdit>(dialog, "name" + QString::number(position))) << position;
}

// While no own names are in use the boxes start from the words of the language chosen, so that an OK without
// an edit changes no text; names in use show as they were given.
TEST(TerminologyEditor, StartsFromTheChosenLanguagesWordsWhileNoOwnNamesAreInUse) {
    const InEnglish english;
    BenämningarClass inUse;
    inUse.UseThis = true;
    struct Case {
        BenämningarClass terminology;
        const char *facades, *slab;
    };
    for (const Case& c :
         {Case{BenämningarClass(), "Facades", "Slab on ground"}, {inUse, "Fasader", "Platta mot mark"}}) {
        TerminologyDialog dialog(c.terminology, nullptr);
        dialog.show();
        EXPECT_EQ(shownText(dialog, "name0"), c.facades);
        EXPECT_EQ(shownText(dialog, "name3"), c.slab);
    }
}

TEST_F(RunningProgram, RecentFilesCanBeEditedAndOpened) {
    startWith("new1");
    const QString first = saveAs("A&B.qh5");
    entry(5224).trigger();  // New school
    saveAs("C.qh5");
    user.inDialog(
        [](QDialog& dialog) { chooseRow(dialog, "files", 0), click(dialog, "sub"), pressOk(dialog); });
    entry(recentFiles).trigger();
    EXPECT_FALSE(control<QAction>(program->window(), "recent1").isVisible());
    control<QAction>(program->window(), "recent0").trigger();
    EXPECT_EQ(workspace().settings().recent.files(), QStringList{first});
    EXPECT_EQ(workspace().projectPath(), first);
}

TEST_F(RunningProgram, AFileThatFailsToReadStaysOnTheRecentList) {
    startWith("new1");
    const QString saved = QFileInfo(saveAs("A.qh5")).absoluteFilePath();
    const QString elsewhere = freshFolder(), damaged = elsewhere + "/A.qh5";
    writeFile(damaged, readFile(saved).left(5000));
    entry(5224).trigger();  // New school
    saveAs("B.qh5");        // now first on the list
    user.acknowledges();    // the project file could not be read
    EXPECT_FALSE(workspace().open(damaged));
    EXPECT_EQ(workspace().settings().recent.files().value(0), damaged);
    EXPECT_EQ(workspace().settings().folders(FileKind::Project).Dir, elsewhere);  // the dialogs start there
    EXPECT_TRUE(workspace().projectPath().endsWith("B.qh5"));                     // the open project stays
}

TEST_F(RunningProgram, RecentFilesListHoldsAtMostFourteenAndRoundsHalvesToEven) {
    startWith("new1");
    // A length that is no number, or lies outside 1 to 14, leaves the one there was.
    for (const auto& [typed, length] : {std::pair{"15", 14}, {"2.5", 2}, {"3.5", 4}, {"0", 4}, {"tre", 4}}) {
        user.inDialog([typed](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Edit fast file memory");
            EXPECT_TRUE(captionsIn(dialog).contains("Ok"));
            type(dialog, "length", typed);
            if (QString(typed) == "15") {
                EXPECT_EQ(shownText(dialog, "length"), "14");
            }
            pressOk(dialog);
        });
        entry(recentFiles).trigger();
        EXPECT_EQ(workspace().settings().recent.ProjectFileMemoryNrMax(), length) << typed;
    }
}

TEST_F(RunningProgram, RecentFilesAreEditedApartAndEveryEntryIsKept) {
    startWith("new1");
    const QString a = saveAs("A.qh5");
    entry(5224).trigger();  // New school
    saveAs("B.qh5");
    user.inDialog([&](QDialog& dialog) {
        EXPECT_FALSE(control<QLineEdit>(dialog, "entry").isVisible());
        click(dialog, "add");
        EXPECT_TRUE(control<QLineEdit>(dialog, "entry").isVisible());
        EXPECT_EQ(shownText(dialog, "count"), "3");
        chooseRow(dialog, "files", 1), click(dialog, "Edit");
        EXPECT_EQ(shownText(dialog, "entry"), a);
        type(dialog, "entry", "/tmp/D.qh5");
        chooseRow(dialog, "files", 0), click(dialog, "ChangeIt");
        // The count typed does not shorten the list: every entry that is not empty is stored.
        type(dialog, "count", "1");
        pressOk(dialog);
    });
    entry(recentFiles).trigger();
    EXPECT_EQ(workspace().settings().recent.files(), (QStringList{"/tmp/D.qh5", a, "++++++"}));

    user.inDialog([](QDialog& dialog) {
        for (int i = 0; i < 3; ++i) chooseRow(dialog, "files", 0), click(dialog, "sub");
        EXPECT_FALSE(control<QLineEdit>(dialog, "entry").isVisible());
        EXPECT_EQ(shownText(dialog, "count"), "0");
        pressOk(dialog);
    });
    entry(recentFiles).trigger();
    EXPECT_TRUE(workspace().settings().recent.files().isEmpty());
    EXPECT_FALSE(entry(recentFiles).isVisible()) << "an empty list hides its editor with its entries";
    entry(5224).trigger();  // New school
    saveAs("C.qh5");
    EXPECT_TRUE(entry(recentFiles).isVisible());
}

/// The captions without a number of their own are the dialog's Swedish ones in every language; the manual
/// scale is the first of the two scale choices.
TEST_F(RunningProgram, TheOptionsKeepTheirOwnSwedishCaptionsInEveryLanguage) {
    startWith("new1");
    const InEnglish english;
    OptionsDialog dialog(optionsOf(workspace()), nullptr);
    dialog.show();
    EXPECT_THAT(
        captionsIn(dialog),
        testing::IsSupersetOf(
            {"Inställningar", "Sidbeskrivning", "Innetemp-diagram", "Fil administration", "National settings",
             "Antal dagar av veckan som är vardagar", "Fri solenergi när utetemp är kallare än",
             "Avancerad indata", "Rita kurvor som staplar",
             "Kopiera exceldata och stäng excelfil för att sedan klistra in i en gemensam fil",
             "Använd version 2 av excelexport", "Minneskurvor från tidigare körning", "Start Av Effekt Axeln",
             "Blanketthuvud", "Färg", "&Ändra", "Balance temperature", "Välj språk"}));
    QStringList groups;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) groups << group->title();
    EXPECT_THAT(groups, testing::IsSupersetOf({"&Typsnitt", "&Marginaler"}));
    const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
    const auto manual = std::ranges::find(radios, "Manual scale", &QRadioButton::text);
    const auto automatic =
        std::ranges::find(radios, "Automatic scale on power diagrams", &QRadioButton::text);
    ASSERT_TRUE(manual != radios.end() && automatic != radios.end());
    EXPECT_LT(manual - radios.begin(), automatic - radios.begin());
}

/// The printing font's style and the millimetre scale act at once, and stay when the dialog is cancelled.
TEST_F(RunningProgram, ThePrintingFontAndScaleHoldAtOnceAndAfterCancel) {
    startWith("new1");
    const PrinterProp before = workspace().settings().prints;
    user.inDialog([](QDialog& dialog) {
        click(dialog, "bold");
        click(dialog, "millimetres");
        pressCancel(dialog);
    });
    entry(options).trigger();
    user.handleShownBeside();
    const PrinterProp& after = workspace().settings().prints;
    EXPECT_EQ(after.FontBold, !before.FontBold);
    EXPECT_EQ(after.mm_scale, !before.mm_scale);
}

TEST_F(RunningProgram, ANewProjectStartsTheClimateStatisticsTheFirstCurveScopeAndTheCoRunZonesAfresh) {
    startWith("new1");
    workspace().windowChoices().Kv_ClimateDataSettings.setPoint = 21;
    workspace().windowChoices().Kv_ClimateDataSettings.shares(0) = 5;
    CurveChoice& curves = ExchangeSession::of(program->window(), workspace()).curves;
    curves.scopes = {false, true};
    CoRunLayout& coRun = CoRunSession::of(program->window(), workspace()).layout;
    coRun.Bv_ZonAntalTime = 4;
    for (int t = 1; t <= 7; ++t) coRun.timeZone(t).Time = 9;
    coRun.areaZone(3).Area = 50;
    coRun.entry(1, 1).Filname = "a.qh5";
    entry(5224).trigger();  // New school
    EXPECT_EQ(coRun.Bv_ZonAntalTime, 2);
    EXPECT_EQ(QList<float>({coRun.timeZone(1).Time, coRun.timeZone(2).Time, coRun.timeZone(6).Time,
                            coRun.timeZone(7).Time}),
              QList<float>({5, 2, 0, 9}));  // a school leaves the seventh
    EXPECT_EQ(coRun.areaZone(3).Area, 100);
    EXPECT_EQ(coRun.entry(1, 1).Filname, "a.qh5");
    EXPECT_TRUE(curves.scopes[0]);
    EXPECT_TRUE(curves.scopes[1]);
    EXPECT_EQ(workspace().windowChoices().Kv_ClimateDataSettings.setPoint, 20);
    EXPECT_EQ(workspace().windowChoices().Kv_ClimateDataSettings.shares(0), 0.4f);
}

// A new project starts the export menu's settings afresh, and the results' fast mark with them, however the
// template window had set it.
TEST_F(RunningProgram, ANewProjectStartsTheExportMenuAndTheResultsFastMarkAfresh) {
    startWith("new1");
    ExchangeSession& session = ExchangeSession::of(program->window(), workspace());
    session.ExportSettings[5] = 0;
    session.resultsQuick = true;
    entry(5224).trigger();  // New school
    EXPECT_EQ(session.ExportSettings, ExchangeSession::defaultExportSettings);
    EXPECT_FALSE(session.resultsQuick);
}

// The electricity prices by season take the options' place: what was typed in the options is dropped as by
// Cancel, and the prices, which the main window waits for, keep their own OK. A night price of 2 kr/kWh in
// winter is 0.002 kr/Wh; the new project's is 0.192 kr/kWh.
TEST_F(RunningProgram, TheEnergyAndPowerPricesCloseTheOptionsAsByCancel) {
    startWith("new1");
    const int workdays = project().BV_TimePart(DayType::Workday);
    for (bool ok : {false, true}) {
        const Step typePrice = [](QDialog& prices) {
            EXPECT_EQ(prices.windowTitle(), "Priser på EL & VÄRME");
            EXPECT_TRUE(prices.isModal());
            type(prices, "winter1", "2");
        };
        user.inDialog([](QDialog& dialog) {
                EXPECT_EQ(dialog.findChild<QPushButton*>("electricityPrices"), nullptr);
                type(dialog, "workdays", "3");
                click(dialog, "energyAndPowerPrices");
            })
            .inDialog(ok ? confirmed(typePrice) : cancelled(typePrice));
        entry(options).trigger();
        user.handleShownBeside();
        for (const OptionsDialog* closed : childrenOfKind<OptionsDialog>(&program->window()))
            EXPECT_FALSE(closed->isVisible());
        EXPECT_TRUE(childrenOfKind<PriceDialog>(&program->window()).isEmpty());
        EXPECT_EQ(project().BV_TimePart(DayType::Workday), workdays);
        EXPECT_FLOAT_EQ(project().economy.Pv_ElPrice(DayPart::Night, TariffSeason::Winter),
                        ok ? 0.002f : 0.000192f);
    }
}
