#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <map>

#include "core/settings/program_settings.h"
#include "printing/loads/schedule_sheet.h"
#include "printing/results/result_table_sheet.h"
#include "project/library/libraries.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "results/run.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/kit/print_command.h"
#include "ui/printing/header_layout_dialog.h"
#include "ui/printing/numbered_sheets_dialog.h"
#include "ui/printing/preview.h"
#include "ui/printing/print_selection_dialog.h"
#include "ui/results/filing_workspace.h"
#include "ui/supply/plant.h"
#include "whole_project.h"

namespace {

/// A PDF writer that refuses to begin its page `failing`.
class FailingPrinter : public QPdfWriter {
public:
    FailingPrinter(QIODevice* device, int failing) : QPdfWriter(device), failing_(failing) {}
    bool newPage() override { return ++pages_ + 1 < failing_ && QPdfWriter::newPage(); }
    int pages_ = 0;

private:
    int failing_;
};

/// Where "Print all" of a default building goes, to be looked at page by page.
QString printAllPath(DefaultBuilding building, const QString& language) {
    const QString folder = QCoreApplication::applicationDirPath() + "/../print-all";
    QDir().mkpath(folder);
    const char* names[] = {"office", "apartments", "school"};
    return QString("%1/%2.%3.pdf").arg(folder, names[static_cast<int>(building) - 1], language);
}

/// The pages of a PDF's text, each without the form feed that ends it.
QStringList pagesOf(const QString& text) {
    QStringList pages = text.split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

/// The texts that name each sheet that "Print all" must give the project, in the order of the printout,
/// from what the building holds: its diagrams, its own sheets, and a sheet for each part it has.
QList<QStringList> sheetsOf(const Project& project) {
    const bool split =
        project.loads.USERDAY || project.HVACDAY || project.hotWaterOptions.Pl_HotWaterDaySplit;
    const auto part = [&](DayType dayType, int dayPart) {
        if (!split) return Strings(std::array{481, 480, 2765}[dayPart]);  // Day, Night, Day and night
        return Strings(dayType == DayType::Workday ? 7578 : 7579) + ' ' +
               Strings(std::array{1154, 1153, 7583}[dayPart]);
    };
    // Power, balance, indoor and climate-control temperatures: title and subtitle
    const std::array<std::pair<int, int>, 4> diagrams{
        {{2766, 2767}, {2766, 2768}, {2769, 2770}, {2771, 3336}}};
    QList<QStringList> sheets;
    for (const auto& [title, subtitle] : diagrams)
        for (int dayPart = 0; dayPart < 3; ++dayPart)
            sheets << QStringList{Strings(title), Strings(subtitle) + ' ' + part(DayType::Workday, dayPart)};
    sheets << QStringList{"Stapeldiagram Energi"} << QStringList{"Stapeldiagram Effekt"};
    if (split)
        for (int dayPart = 0; dayPart < 3; ++dayPart)
            for (const auto& [title, subtitle] : diagrams)
                sheets << QStringList{Strings(title),
                                      Strings(subtitle) + ' ' + part(DayType::Weekend, dayPart)};
    sheets << QStringList{Strings(821)} << QStringList{Strings(2561)};
    if (project.loads.USERDAY) sheets << QStringList{Strings(2561) + ' ' + withinSentence(Strings(7564))};
    sheets << QStringList{Strings(3336)};
    if (project.HVACDAY) sheets << QStringList{Strings(3336) + ' ' + withinSentence(Strings(7564))};
    if (!project.Bv_ExtraEl.empty()) sheets << QStringList{Strings(817)};
    sheets << QStringList{"Resultat"} << QStringList{"Resultat"};
    const auto scheduled = [&](DayType dayType) {
        return std::ranges::any_of(project.schedules.all(),
                                   [&](const auto& entry) { return entry.first.dayType == dayType; });
    };
    if (scheduled(DayType::Workday) || (split && scheduled(DayType::Weekend)))
        sheets << QStringList{Strings(886)};
    if (project.Bl_DimEffektDone) sheets << QStringList{Strings(2412)};
    sheets << QStringList{Strings(3610)};
    for (const PrimärEnergiUnits& unit : project.HeatingSystem.units)
        sheets << QStringList{Strings(3611), unit.Name};
    sheets << QStringList{Strings(3619)};  // every box ticked, the hidden ones too: a frame alone
    if (project.BL_ArchFileUsed) sheets << QStringList{"Grafisk indata"};
    sheets << QStringList{"Resultat"};
    if (project.thermalBridges.TotalNrBridge() > 0) sheets << QStringList{Strings(3604)};
    sheets << QStringList{Strings(3613)} << QStringList{Strings(3614)} << QStringList{Strings(7335)};
    if (project.buildingHorizon.EditData) sheets << QStringList{Strings(21200)};
    return sheets;
}

/// Each page belongs to the sheet whose texts it holds, the sheets follow one another in their order, and
/// none is left out.
void expectTheSheetsOf(const Project& project, const QStringList& pages) {
    const QList<QStringList> sheets = sheetsOf(project);
    const auto holds = [&](int page, int sheet) {
        return sheet < sheets.size() && std::ranges::all_of(sheets[sheet], [&](const QString& text) {
                   return showsText(pages[page], text);
               });
    };
    int sheet = -1;
    for (int page = 0; page < pages.size(); ++page) {
        if (holds(page, sheet + 1))
            ++sheet;
        else
            ASSERT_TRUE(sheet >= 0 && holds(page, sheet)) << "page " << page + 1 << " is not of the sheet "
                                                          << sheets.value(sheet + 1).join(", ").toStdString();
    }
    EXPECT_EQ(sheet + 1, sheets.size()) << "left out: " << sheets.value(sheet + 1).join(", ").toStdString();
}

void expectWholePrintout(DefaultBuilding building, const QString& language) {
    SCOPED_TRACE(language.toStdString());
    TestWorkspace workspace(building);
    Project project = workspace.project();
    project.identification.Bs_beskriv(IdText::ProjectName) = "Kv. Björken";
    workspace.amend(project);
    const SheetSources sources = sourcesOf(workspace);
    const Printout all = selectionPrintout(sources, everySheet(workspace.project()));
    const QString path = printAllPath(building, language);
    printToPdf(path, letterheadOf(workspace), all);

    // A strict reader finds nothing wrong with the file: no path closed before it began, for one.
    QProcess reader;
    reader.start("pdftotext", {path, "/dev/null"});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardError()), "");
    const QStringList pages = pagesOf(textOfPdf(path));
    ASSERT_GT(pages.size(), 20);
    EXPECT_EQ(pages.size(), pageCountOf(letterheadOf(workspace), all));
    expectTheSheetsOf(workspace.project(), pages);
    for (int page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        const QString& text = pages.at(page);
        // The footer reads the same in every language.
        EXPECT_TRUE(text.contains(QString("QH5 2016 sida %1 (%2)").arg(page + 1).arg(pages.size())));
        EXPECT_TRUE(text.contains("Kv. Björken"));  // the form header
        // A page holds more than its frame: header, title, footer and a few lines at the least.
        EXPECT_GT(text.split('\n', Qt::SkipEmptyParts).size(), 8);
        expectNoPlaceholder(text);
    }
}

TEST(PrintAll, TheBuildingsDiagramsOnPaperCompareWithTheRunBefore) {
    TestWorkspace workspace;
    const ::Run before = *workspace.run();
    workspace.settings().diagrams.Pl_BalMem = true;  // the previous balance curve
    SheetSources sources = sourcesOf(workspace);
    sources.previous = &before;
    const auto printed = [&](int variant) {
        return printedText(workspace,
                           selectionPrintout(sources, {{PrintedSheet::Diagram, DayType::Workday, variant}}));
    };
    EXPECT_TRUE(printed(0).contains(Strings(1266)));   // the power diagram by day
    EXPECT_TRUE(printed(4).contains(Strings(1266)));   // the building's temperatures by night
    EXPECT_FALSE(printed(6).contains(Strings(1266)));  // the indoor temperatures have none on paper
}

// After each sheet the print run shows the pages printed of all of them. Its step bar fills as the items of
// the sheet being printed go onto paper, each a step of the items that the sheet put on its last page when
// it printed before, or of 100 for a sheet never printed; the bar stops at full. The print selection
// remembers each sheet's items under its own form index for its next print.
TEST(PrintAll, TheStepBarFillsByTheItemsOfTheSheetsLastPrint) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.loads.roomTypes.resize(5); });  // two pages
    const SheetSources sources = sourcesOf(workspace);
    const QList<SheetChoice> chosen{{PrintedSheet::InternalUse}, {PrintedSheet::Construction}};
    std::map<int, std::int16_t> remembered;  // by form index
    QList<float> shares;
    const PrintSteps steps{[&](int form) -> std::int16_t& { return remembered[form]; },
                           [&](float share) { shares << share; }};
    QList<QPoint> shown;
    printedText(workspace, selectionPrintout(
                               sources, chosen, {},
                               [&](int printed, int total) { shown << QPoint(printed, total); }, steps));
    const int pages = pageCountOf(letterheadOf(workspace), selectionPrintout(sources, chosen));
    ASSERT_GT(pages, 2);
    EXPECT_EQ(shown, QList({QPoint(2, pages), QPoint(pages, pages)}));
    EXPECT_EQ(remembered.size(), 2);
    EXPECT_GT(remembered[13], 0) << "the internal use";
    EXPECT_GT(remembered[12], 0) << "the construction";

    const auto printConstruction = [&] {
        shares.clear();
        printedText(workspace, selectionPrintout(sources, {{PrintedSheet::Construction}}, {}, {}, steps));
    };
    remembered.clear();
    printConstruction();
    const std::int16_t items = remembered.at(12);
    ASSERT_GT(items, 5);
    ASSERT_FALSE(shares.isEmpty());
    EXPECT_EQ(shares.first(), 0.01f) << "never printed: a step of 100";
    EXPECT_EQ(shares.size(), std::min<int>(items, 100));

    printConstruction();
    ASSERT_EQ(shares.size(), items);
    EXPECT_EQ(shares.first(), 1.0f / static_cast<float>(items));
    EXPECT_EQ(shares.last(), 1.0f) << "full at the last item";

    remembered[12] = 5;
    printConstruction();
    EXPECT_EQ(shares, QList<float>({0.2f, 0.4f, 0.6f, 0.8f, 1.0f})) << "and there it stops";
    EXPECT_EQ(remembered.at(12), items);

    // The print selection's own print remembers the items in the settings.
    workspace.settings().Count_Form_Max(12) = 5;
    User user;
    user.picksFile(freshFolder() + "/construction.pdf");
    PrintSelectionDialog dialog(workspace, nullptr);
    dialog.draft().Qption(0) = true;  // the construction
    dialog.show();
    pressOk(dialog);
    EXPECT_EQ(workspace.settings().Count_Form_Max(12), items);
}

// The indoor temperatures' percent axis is captioned by day and by night, but not for the whole day.
TEST(PrintAll, TheIndoorTemperaturesOfTheWholeDayHaveNoDurationCaption) {
    TestWorkspace workspace;
    workspace.settings().diagrams.HourScale = false;
    const SheetSources sources = sourcesOf(workspace);
    const auto printed = [&](int variant) {
        return printedText(workspace,
                           selectionPrintout(sources, {{PrintedSheet::Diagram, DayType::Workday, variant}}));
    };
    EXPECT_TRUE(printed(6).contains(Strings(2677)));
    EXPECT_FALSE(printed(8).contains(Strings(2680)));
}

// The temperature axis names its quantity along the axis and gives the unit as a text of its own, level
// with the upper labels.
TEST(PrintAll, TheTemperatureAxisGivesItsUnitApartFromItsTitle) {
    TestWorkspace workspace;
    const SheetSources sources = sourcesOf(workspace);
    const QList<PrintedWord> words =
        printedWords(workspace, selectionPrintout(sources, {{PrintedSheet::Diagram, DayType::Workday, 6}}));
    const auto unit = std::ranges::find(words, "[°C]", &PrintedWord::text);
    const auto title = std::ranges::find(words, Strings(544), &PrintedWord::text);  // Temperature
    ASSERT_NE(unit, words.end());
    ASSERT_NE(title, words.end());
    EXPECT_LT(unit->top + 1, title->top) << "the unit above the title along the axis";
    const QString text =
        printedText(workspace, selectionPrintout(sources, {{PrintedSheet::Diagram, DayType::Workday, 6}}));
    EXPECT_FALSE(text.contains(Strings(544) + " [°C]"));
}

}  // namespace

TEST(PrintAll, EachDefaultBuildingIsOneNumberedDocumentInEitherLanguage) {
    for (DefaultBuilding building :
         {DefaultBuilding::Office, DefaultBuilding::Apartments, DefaultBuilding::School}) {
        expectWholePrintout(building, "sv");
        const InEnglish english;
        expectWholePrintout(building, "en");
    }
}

TEST(PrintAll, TheOfficeIsOneNumberedDocumentInEstonianAndGerman) {
    {
        const InLanguage estonian(estonianLanguage, ',');
        expectWholePrintout(DefaultBuilding::Office, "et");
    }
    const InLanguage german(germanLanguage, ',');
    expectWholePrintout(DefaultBuilding::Office, "de");
}

TEST(PrintAll, ABuildingWithMorePartsPrintsASheetForEach) {
    TestWorkspace workspace;
    workspace.change([&](Project& project) {
        project.HVACDAY = true;
        project.loads.USERDAY = true;
        project.control(DayType::Weekend).supplyAir.Bv_SupplyAirTemp_low += 2;
        project.Bv_ExtraEl.push_back({.Drifttid = 3000, .Effekt = 2});
        project.EffDim.Fixed = project.Bl_DimEffektDone = true;
        const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
        project.HeatingSystem.units = {standardUnit(catalogue, 1), standardUnit(catalogue, 2)};
        project.thermalBridges.groups(BridgeKind::Linear) = {
            {"Bjälklagskant", 0.05F, 12, {}, {}, {0, 4, 2, 2, 4}}};
    });
    const SheetSources sources = sourcesOf(workspace);
    const Printout all = selectionPrintout(sources, everySheet(workspace.project()));
    const QString path = freshFolder() + "/all.pdf";
    printToPdf(path, letterheadOf(workspace), all);
    expectTheSheetsOf(workspace.project(), pagesOf(textOfPdf(path)));
}

TEST(PrintAll, APrinterThatFailsOnPageThreeStopsTheJob) {
    TestWorkspace workspace;
    const SheetSources sources = sourcesOf(workspace);
    int asked = 0;
    const Printout all =
        selectionPrintout(sources, everySheet(workspace.project()), [&](const QString&, const QString&) {
            ++asked;
            return AfterFailure::Retry;
        });
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FailingPrinter printer(&buffer, 3);
    useStandardPaper(printer);
    EXPECT_THROW(printOn(printer, letterheadOf(workspace), all), PrinterFailure);
    EXPECT_EQ(printer.pages_, 2);  // the third page was refused, and nothing was tried after it
    EXPECT_EQ(asked, 0);           // a printer that fails is no sheet to skip
}

// A sheet with a box of its own reports its error there and the print goes on; the others are asked about,
// and a retry goes on as the sheet allows.
TEST(PrintAll, AFailingSheetReportsInItsOwnBoxOrIsAskedAboutAndRetriedOrStopped) {
    TestWorkspace workspace;
    withThreeRuns(workspace);
    workspace.settings().results.Precentation_Mode_G = 1;  // the result tables offer each stored run
    SheetSources sources = sourcesOf(workspace);
    sources.tables[0].run = sources.tables[1].run = 13;  // beyond the places of the stored runs
    QStringList asked, reported;
    const auto answering = [&](QList<AfterFailure> answers) {
        return [&asked, answers](const QString& sheet, const QString&) mutable {
            asked << sheet;
            return answers.size() > 1 ? answers.takeFirst() : answers.first();
        };
    };
    const auto report = [&](const QString& title, const QString&) { reported << title; };
    const auto print = [&](const QList<SheetChoice>& chosen, QList<AfterFailure> answers, bool ownBoxes) {
        asked.clear();
        reported.clear();
        return printedText(workspace,
                           selectionPrintout(sources, chosen, answering(answers), {}, {},
                                             ownBoxes ? SheetErrorHandler(report) : SheetErrorHandler()));
    };
    const SheetChoice first{PrintedSheet::ResultTable, DayType::Workday, 0};
    const SheetChoice second{PrintedSheet::ResultTable, DayType::Workday, 1};
    const SheetChoice after{PrintedSheet::UValueSummary};

    // Its own box, and the sheet after it prints.
    EXPECT_TRUE(print({first, after}, {AfterFailure::Stop}, true).contains(Strings(3614)));
    EXPECT_EQ(reported, QStringList{"PRINTOUT RESULTS"});
    EXPECT_TRUE(asked.isEmpty());
    // Asked where no box is shown: a retry goes on with the next sheet of another kind, the second table.
    EXPECT_TRUE(print({first, first, second, after}, {AfterFailure::Retry}, false).contains(Strings(3614)));
    EXPECT_EQ(asked.size(), 2);
    // A diagram that does not exist is none that a retry can go on from.
    EXPECT_THROW(print({{PrintedSheet::Diagram, DayType::Workday, 99}, after}, {AfterFailure::Retry}, true),
                 PrintStopped);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_THROW(print({first, after}, {AfterFailure::Stop}, false), PrintStopped);
    // A bar chart is printed again until the user stops.
    workspace.change([](Project& project) { project.storedRuns.StaplesPropNrOfCol = 13; });
    EXPECT_THROW(print({{PrintedSheet::EnergyBars}, after}, {AfterFailure::Retry, AfterFailure::Stop}, true),
                 PrintStopped);
    EXPECT_EQ(asked, QStringList(2, asked.value(0)));
}

TEST(PrintSelection, AFailingSheetWithABoxOfItsOwnShowsItAndThePrintGoesOn) {
    TestWorkspace workspace;
    withThreeRuns(workspace);
    workspace.settings().results.Precentation_Mode_G = 1;
    User user;
    QString title;
    QStringList captions;
    const QString path = freshFolder() + "/table.pdf";
    user.picksFile(path).looksAt(title, captions);
    PrintSelectionDialog dialog(workspace, nullptr);
    dialog.draft().Qption(4) = true;         // the first result table
    dialog.draft().SelectUnit = {13, 0, 0};  // of a stored run beyond their places
    dialog.draft().Qption(17) = true;        // the U-value summary after it
    dialog.show();
    pressOk(dialog);
    EXPECT_EQ(title, "PRINTOUT RESULTS");
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages.first().startsWith("Error:")) << user.messages.first().toStdString();
    EXPECT_TRUE(textOfPdf(path).contains(Strings(3614))) << "the print went on";
}

TEST(PrintSelection, AFailingSheetIsAskedAboutAndAbortStopsThePrintOnly) {
    TestWorkspace workspace;
    QWidget window;
    SheetRun run(workspace, &window);
    const QList<SheetChoice> chosen{{PrintedSheet::Diagram, DayType::Workday, 99},
                                    {PrintedSheet::UValueSummary}};
    User user;
    QString title;
    QStringList captions;
    user.picksFile(freshFolder() + "/ignored.pdf").looksAt(title, captions);
    EXPECT_FALSE(run.print(chosen)) << "leaving the question as Ignore does keeps the choices open";
    EXPECT_EQ(title, Strings(2774));
    for (const char* button : {"Abort", "Retry", "Ignore"}) EXPECT_TRUE(captions.contains(button)) << button;
    user.picksFile(freshFolder() + "/aborted.pdf").answers("Abort");
    EXPECT_TRUE(run.print(chosen)) << "Abort stops the print and ends the choices, the program going on";
    ASSERT_EQ(user.messages.size(), 2);  // the question, each time
    for (const QString& message : user.messages) EXPECT_TRUE(message.startsWith(Strings(2773) + '\n'));
}

TEST(PrintAll, ARetriedSheetGoesOnAsItsPlaceInThePrintAllows) {
    using enum PrintedSheet;
    using enum RetryGoesOn;
    struct Case {
        SheetChoice choice;
        RetryGoesOn goesOn;
    };
    const auto weekday = [](int kind, int dayPart) {
        return SheetChoice{Diagram, DayType::Workday, diagramVariant(kind, dayPart)};
    };
    const auto holiday = [](int kind, int dayPart) {
        return SheetChoice{Diagram, DayType::Weekend, diagramVariant(kind, dayPart)};
    };
    for (const Case& c :
         {Case{weekday(0, 0), NextSheet}, Case{weekday(3, 1), NextSheet}, Case{weekday(3, 2), SameSheet},
          Case{holiday(0, 0), SameSheet}, Case{{EnergyBars}, SameSheet}, Case{{PowerBars}, SameSheet},
          Case{{Construction}, NextKind}, Case{{ClimateControl, DayType::Weekend}, NextKind},
          Case{{ResultTable, DayType::Workday, 1}, NextKind}, Case{{HeatProduction}, NextKind},
          Case{{SupplyUnits}, Stop}, Case{{ResultTable, DayType::Workday, 2}, Stop},
          Case{{UValueSummary}, Stop}, Case{{CollectorHorizon}, Stop}}) {
        SCOPED_TRACE(
            QString("%1/%2").arg(static_cast<int>(c.choice.sheet)).arg(c.choice.variant).toStdString());
        EXPECT_EQ(retryAfterFailure(c.choice), c.goesOn);
    }
}

TEST(PrintSelection, TheStandardSetKeepsEveryBoxAndList) {
    PrintChoices choices = freshChoices();
    for (int box : {0, 3, 14, 22}) choices.Qption(box) = true;
    choices.AutoPrint(3) = false;
    for (int box : {2, 13, 14, 22, 25}) choices.DurationCheck(box) = true;
    choices.EneVal2 = EnergyUnit::MWh;
    choices.EffVal1 = PowerUnit::kW;
    choices.SelectUnit = {0, 2, 3};
    StandardPrint set;
    storeStandardSet(choices, set);
    PrintChoices loaded;
    loadStandardSet(loaded, set, 3);
    EXPECT_EQ(loaded, choices);
    loadStandardSet(loaded, set, 2);  // a stored run that is gone becomes all of them
    EXPECT_EQ(loaded.SelectUnit, (std::array{0, 2, 0}));
}

TEST(PrintSelection, ListsPagesOfRoomTypesAndUsersHalvesToTheEvenNeighbour) {
    struct Case {
        int items, perPage, pages;
    };
    for (const Case& c : {Case{1, 4, 1}, Case{7, 4, 2}, Case{8, 4, 3}, Case{0, 60, 1}, Case{31, 60, 2},
                          Case{90, 60, 2}, Case{121, 60, 3}}) {
        SCOPED_TRACE(c.items);
        EXPECT_EQ(sheetPages(c.items, c.perPage), c.pages);
    }
}

TEST(PrintSelection, TheNumberedSelectionRemembersTheTablesListsAndCountsPagesInItsCaptions) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.storedRuns.StaplesPropNrOfCol = 3;
        project.storedRuns.slot(1).name = "Före";
        project.storedRuns.slot(3).name = " ";
        project.loads.roomTypes.resize(8);
    });
    workspace.settings().results.Precentation_Mode_G = 1;
    {
        NumberedSheetsDialog dialog(workspace, nullptr);
        auto* runs = dialog.findChild<QComboBox*>("SelectUnit1");
        ASSERT_TRUE(runs);
        dialog.bindings().refresh();
        EXPECT_EQ(runs->currentText(), "Alla Staplar");  // fixed words, in any language
        EXPECT_EQ(runs->itemText(1), "Före");
        EXPECT_EQ(runs->itemText(3), "Stapel nr:3");
        EXPECT_EQ(dialog.findChild<QComboBox*>("EneVal1")->currentText(), EnergyUnitText(EnergyUnit::Wh_m2));
        emit runs->activated(3);
        emit dialog.findChild<QComboBox*>("EffVal2")->activated(static_cast<int>(PowerUnit::kW));
        EXPECT_EQ(dialog.findChild<QCheckBox*>("Selections17")->text(), Strings(2758) + "3" + Strings(2759));
        EXPECT_EQ(dialog.findChild<QCheckBox*>("Selections19")->text(), Strings(817));
    }
    NumberedSheetsDialog again(workspace, nullptr);
    EXPECT_EQ(again.draft().lists.SelectUnit, (std::array{0, 3, 0}));
    EXPECT_EQ(again.draft().lists.EffVal2, PowerUnit::kW);
    EXPECT_EQ(workspace.settings().bars.StaplesPropPSortX2, BarChartSettings{}.StaplesPropPSortX2)
        << "the settings keep their own";
    workspace.settings().results.Precentation_Mode_G = 3;  // one run shown: all runs, and so remembered
    NumberedSheetsDialog single(workspace, nullptr);
    EXPECT_EQ(single.draft().lists.SelectUnit, (std::array{0, 0, 0}));
    EXPECT_EQ(workspace.settings().bars.StaplesprintX, (std::array<std::int16_t, 3>{0, 0, 0}));
}

// The numbered selection names a diagram's day part alone, also with working days and weekends calculated
// apart, where the first selection names its day type too; its simplified graphic input is a framed page
// titled as the energy distribution.
TEST(PrintSelection, TheNumberedSelectionNamesTheDayPartAloneAndFramesItsSimplifiedGraphicInput) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.loads.USERDAY = true; });
    ASSERT_TRUE(workspace.project().Pl_DayTypeSplit());
    const SheetSources sources = sourcesOf(workspace);
    const QStringList pages = pagesOf(
        printedText(workspace, selectionPrintout(sources, {*dispatcherSheet(0), *dispatcherSheet(26)})));
    ASSERT_EQ(pages.size(), 2);
    const QRegularExpression dayAlone(
        QRegularExpression::escape(Strings(2767) + ' ' + Strings(481)) + "(\\s\\s|$)",
        QRegularExpression::MultilineOption);  // "Varaktighet Dag"
    EXPECT_TRUE(pages[0].contains(dayAlone)) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(Strings(2767) + ' ' + Strings(7578)));
    EXPECT_TRUE(pages[1].contains(Strings(3613))) << pages[1].toStdString();
    const QString first =
        printedText(workspace, selectionPrintout(sources, {{PrintedSheet::Diagram, DayType::Workday, 0}}));
    EXPECT_TRUE(first.contains(Strings(2767) + ' ' + Strings(7578) + ' ' + Strings(1154)));
}

// The boxes "Sammanställning U-värden" and "Klimathållningssystem" print the sheets they name, on the page
// that the count gives each of them.
TEST(PrintSelection, TheNumberedSelectionsUValueAndClimateControlBoxesPrintTheirSheets) {
    TestWorkspace workspace;
    const SheetSources sources = sourcesOf(workspace);
    const QStringList pages = pagesOf(
        printedText(workspace, selectionPrintout(sources, {*dispatcherSheet(16), *dispatcherSheet(18)})));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Sammanställning U-värden")) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(Strings(3336))) << pages[1].toStdString();
    NumberedSheetsDialog dialog(workspace, nullptr);
    dialog.draft().Selections(16) = dialog.draft().Selections(18) = true;
    EXPECT_EQ(dialog.Totalpage(), 2);
}

TEST(PrintSelection, TheNumberedDesignPowerSheetPrintsWhateverItsAutoTickSays) {
    TestWorkspace workspace;
    ASSERT_FALSE(workspace.project().EffDim.Fixed);
    NumberedSheetsDialog dialog(workspace, nullptr);
    ASSERT_TRUE(dialog.draft().AutoPrint(24));
    dialog.draft().Selections(24) = true;
    EXPECT_EQ(dialog.Totalpage(), 1);
    dialog.draft().Selections(24) = false;
    dialog.draft().Selections(15) = true;  // no thermal bridges: Auto leaves them out
    EXPECT_EQ(dialog.Totalpage(), 0);
}

// The U-value summary and the climate-control system keep their bare captions, and every sheet is looked at
// from a small picture beside its box, with no caption of its own; only the energy bars' picture names what
// it does.
TEST(PrintSelection, TheNumberedSelectionShowsBareCaptionsAndAPictureToLookAtEachSheet) {
    TestWorkspace workspace;
    NumberedSheetsDialog dialog(workspace, nullptr);
    dialog.bindings().refresh();
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Selections16")->text(), "Sammanställning U-värden");
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Selections18")->text(), Strings(3336));
    for (int number : {0, 12, 14, 15, 16, 18, 23, 24, 27, 31}) {
        SCOPED_TRACE(number);
        auto* look = dialog.findChild<QPushButton*>(QString("Look%1").arg(number));
        ASSERT_TRUE(look);
        EXPECT_TRUE(look->text().isEmpty());
        EXPECT_FALSE(look->icon().isNull());
        EXPECT_EQ(look->toolTip(), number == 12 ? QString("Förhandsgranska") : QString());
    }
    for (int number : {1, 11, 13})
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QString("Look%1").arg(number)));
    // A sheet that fills no page can still be looked at.
    EXPECT_EQ(dialog.Totalpage(), 0);
    EXPECT_TRUE(dialog.findChild<QPushButton*>("Look16")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("Look15")->isEnabled()) << "no thermal bridges";
}

// A number typed into the hidden unit field prints the sheet of the heat pump at that place, headed
// "Värmepump"; a place with no unit, or with a unit of another kind, prints nothing.
TEST(PrintSelection, TheNumberedSelectionsHiddenUnitFieldPrintsAHeatPump) {
    TestWorkspace workspace;
    installPlant(workspace, {electricBoiler, groundPump});
    ASSERT_EQ(workspace.project().HeatingSystem.units.at(1).Heater_TypeNr, UnitKind::HeatPump);
    NumberedSheetsDialog dialog(workspace, nullptr);
    auto* field = dialog.findChild<QLineEdit*>("unitsk");
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->isVisibleTo(&dialog));
    EXPECT_EQ(field->text(), "0");
    User user;  // any print would ask for a file, and fail the test without one
    for (const char* nothing : {"1", "3", "-2"}) field->setText(nothing);
    const QString path = freshFolder() + "/pump.pdf";
    user.picksFile(path);
    field->setText("2");
    const QStringList pages = pagesOf(textOfPdf(path));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Värmepump"));
    EXPECT_TRUE(pages[0].contains(workspace.project().HeatingSystem.units.at(1).Name));
}

namespace {
/// Reaches the selection's own operations that no control starts.
class MarkedSheets : public NumberedSheetsDialog {
public:
    using NumberedSheetsDialog::NumberedSheetsDialog;
    using NumberedSheetsDialog::RefreshPageTotal;
    using NumberedSheetsDialog::ToggleSheetMark;
};
}  // namespace

// The controls that nothing shows: the per-m² choice mirrors the result settings and changes nothing, the
// millimetre box starts clear whatever is stored and a click stores it, the print-settings button opens the
// sheet header's layout, and a sheet's check mark toggles in black while the page total is counted again.
TEST(PrintSelection, TheNumberedSelectionsHiddenControlsMirrorStoreOpenAndMark) {
    TestWorkspace workspace;
    for (const bool whole : {false, true}) {
        workspace.settings().results.ResPer_m2 = whole;
        NumberedSheetsDialog dialog(workspace, nullptr);
        auto* perArea = dialog.findChild<QRadioButton*>("Hela_huset0");
        auto* total = dialog.findChild<QRadioButton*>("Hela_huset1");
        ASSERT_TRUE(perArea && total);
        EXPECT_FALSE(perArea->isVisibleTo(&dialog) || total->isVisibleTo(&dialog));
        EXPECT_EQ(total->isChecked(), whole);
        EXPECT_EQ(perArea->isChecked(), !whole);
        (whole ? perArea : total)->click();
        EXPECT_EQ(workspace.settings().results.ResPer_m2, whole) << "the choice changes nothing";
    }

    workspace.settings().prints.mm_scale = true;
    MarkedSheets dialog(workspace, nullptr);
    auto* scale = dialog.findChild<QCheckBox*>("mm_scale");
    ASSERT_TRUE(scale);
    EXPECT_FALSE(scale->isVisibleTo(&dialog));
    EXPECT_EQ(scale->text(), "mm-skala i diagram");
    EXPECT_FALSE(scale->isChecked()) << "not set from the stored value";
    scale->click();
    EXPECT_TRUE(workspace.settings().prints.mm_scale);
    scale->click();
    EXPECT_FALSE(workspace.settings().prints.mm_scale);

    auto* settings = dialog.findChild<QPushButton*>("sbkr");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->isVisibleTo(&dialog));
    EXPECT_EQ(settings->text(), "Inställningar av utskrift");
    bool opened = false;
    {
        User user;
        user.inDialog([&opened](QDialog& window) {
            opened = dynamic_cast<HeaderLayoutDialog*>(&window) != nullptr;
            pressCancel(window);
        });
        settings->click();
    }
    EXPECT_TRUE(opened);

    auto* count = dialog.findChild<QLabel*>("ToBeWr");
    ASSERT_TRUE(count);
    const auto shownTotal = [count] { return count->text().section(' ', -1).toInt(); };
    for (int number : {0, 14, 31}) {
        auto* mark = dialog.findChild<QLabel*>(QString("bock%1").arg(number));
        ASSERT_TRUE(mark) << number;
        EXPECT_FALSE(mark->isVisibleTo(&dialog)) << number;
        dialog.ToggleSheetMark(number);
        EXPECT_TRUE(mark->isVisibleTo(&dialog)) << number;
        EXPECT_TRUE(mark->styleSheet().contains("black")) << number;
        dialog.ToggleSheetMark(number);
        EXPECT_FALSE(mark->isVisibleTo(&dialog)) << number;
    }
    // A choice made behind the boxes shows in the total only when it is counted again.
    EXPECT_EQ(shownTotal(), 0);
    dialog.draft().Selections(14) = true;  // the construction
    EXPECT_EQ(shownTotal(), 0);
    dialog.RefreshPageTotal();
    EXPECT_GE(shownTotal(), 1);
    dialog.draft().Selections(14) = false;
    dialog.ToggleSheetMark(14);
    EXPECT_EQ(shownTotal(), 0);
}

TEST(PrintSelection, AHeaderRowOfAnInputShowsTheVariablesValueAndUnit) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.building.Bv_Totalyta = 1234.5F; });
    HeaderRow& row = workspace.settings().header.rows(3);
    row = {.BlanketHeader = "Atemp",
           .BlanketHeaderVisible = true,
           .item = HeaderItem::InputValue,
           .variable = 52};
    const std::optional<HeaderField> field = letterheadOf(workspace).fields.at(3);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->label, "Atemp");
    EXPECT_EQ(field->text.simplified().remove(' '), "1234,5m²") << field->text.toStdString();
}

TEST(PrintSelection, AResultTablePrintsEachStoredRunOnlyWhereTheResultsWindowShowsThem) {
    TestWorkspace workspace;
    withThreeRuns(workspace);
    const auto pages = [&](int mode, int run) {
        workspace.settings().results.Precentation_Mode_G = mode;
        PrintSelectionDialog dialog(workspace, nullptr);
        dialog.draft().Qption(4) = true;  // the first result table
        dialog.draft().SelectUnit.at(0) = run;
        return dialog.Totalpage();
    };
    const int one = pages(3, 0);  // one run shown: the latest run's table
    ASSERT_GT(one, 0);
    EXPECT_EQ(pages(1, 0), 3 * one) << "all three stored runs";
    EXPECT_EQ(pages(1, 2), one) << "the second";
    // A place without a run between them prints its table too, as a sheet of its own.
    workspace.change([](Project& project) {
        project.storedRuns.StaplesPropNrOfCol = 4;
        std::swap(project.storedRuns.slot(2), project.storedRuns.slot(4));
    });
    EXPECT_EQ(pages(1, 0), 4 * one) << "four places, the second empty";
    // A run beyond the twelve places for stored runs is an error, not the latest run.
    PrintSelectionDialog dialog(workspace, nullptr);
    dialog.draft().Qption(4) = true;
    dialog.draft().SelectUnit.at(0) = 13;
    EXPECT_THROW(printedText(workspace, dialog.printout()), Error);
}

TEST(PrintSelection, TheResultTablesTitleAndDesignPowerNoteReadTheSameInEveryLanguage) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.EffDim.Fixed = project.Bl_DimEffektDone = true; });
    const InEnglish english;
    const QString text = printedText(workspace, [&](PrintJob& job) {
        PrintResultTableSheet(job, *workspace.run(), PowerUnit::kW, EnergyUnit::MWh, workspace.project(),
                              workspace.settings());
    });
    EXPECT_TRUE(text.contains("Resultat")) << text.toStdString();
    EXPECT_TRUE(text.contains(Strings(2570) + " (enligt värmedim.meny)"));
}

TEST(PrintSelection, EachUnitOfTheHeatingSystemHasAnInputPage) {
    TestWorkspace workspace;
    workspace.change([&](Project& project) {
        const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
        project.HeatingSystem.units = {standardUnit(catalogue, 1), standardUnit(catalogue, 2)};
    });
    PrintSelectionDialog dialog(workspace, nullptr);
    dialog.draft().Qption(10) = true;  // Heat production, input
    const QStringList pages = pagesOf(printedText(workspace, dialog.printout()));
    ASSERT_EQ(pages.size(), 2) << "the ground heat pump and the electric boiler";
    EXPECT_TRUE(pages[0].contains(Strings(5378) + " 1")) << "the heat pump, unit 1";
    EXPECT_TRUE(pages[1].contains(Strings(5378) + " 2")) << "the boiler, unit 2";

    // A unit of no kind, or of a kind a file may hold but the program has no sheet for, keeps its page.
    for (const UnitKind kind : {UnitKind::Plain, static_cast<UnitKind>(7)}) {
        workspace.change([kind](Project& project) { project.HeatingSystem.units[1].Heater_TypeNr = kind; });
        const QStringList framed = pagesOf(printedText(workspace, dialog.printout()));
        ASSERT_EQ(framed.size(), 2) << static_cast<int>(kind);
        EXPECT_TRUE(framed[1].contains(Strings(3611)));
        EXPECT_FALSE(framed[1].contains(Strings(5378) + " 2"));
    }
}

TEST(PrintSelection, CountsThePagesThatThePrintoutHas) {
    TestWorkspace workspace;
    PrintSelectionDialog dialog(workspace, nullptr);
    EXPECT_EQ(dialog.Totalpage(), 0);
    dialog.draft().Qption(0) = true;
    dialog.draft().DurationCheck(2) = true;
    dialog.draft().DurationCheck(5) = true;
    dialog.draft().DurationCheck(12) = true;  // the energy bars: a page, empty with no run stored
    dialog.draft().Qption(14) = true;         // no thermal bridges, and Auto: nothing
    EXPECT_EQ(dialog.Totalpage(), 4);
    dialog.draft().AutoPrint(14) = false;
    const int withBridges = dialog.Totalpage();
    EXPECT_GT(withBridges, 4);
    const QString text = printedText(workspace, dialog.printout());
    EXPECT_EQ(pagesOf(text).size(), withBridges);
}

TEST(PrintSelection, ThePreviewShowsThePagesThatThePrinterGets) {
    TestWorkspace workspace;
    const SheetSources sources = sourcesOf(workspace);
    const Printout all = selectionPrintout(sources, everySheet(workspace.project()));
    int shown = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window)) {
                auto* pages = preview->findChild<QPrintPreviewWidget*>();
                pages->updatePreview();
                shown = pages->pageCount();
                preview->reject();
            }
    });
    previewPrintout(nullptr, workspace, all);
    EXPECT_EQ(shown, pageCountOf(letterheadOf(workspace), all));
    EXPECT_GT(shown, 20);
}

// The preview window is captioned in Swedish in every language.
TEST(PrintSelection, ThePreviewIsCaptionedInSwedishInEveryLanguage) {
    TestWorkspace workspace;
    const InEnglish english;
    const SheetSources sources = sourcesOf(workspace);
    QString caption;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window)) {
                caption = preview->windowTitle();
                preview->reject();
            }
    });
    previewPrintout(nullptr, workspace, selectionPrintout(sources, {{.sheet = PrintedSheet::Construction}}));
    EXPECT_EQ(caption, "Förhandsgranska");
}

TEST(PrintSelection, TheDrawnCaptionsReadTheSameInEveryLanguageAndRowsNameTheirDayType) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        project.loads.USERDAY = true;
    });
    const InEnglish english;
    PrintSelectionDialog dialog(workspace, nullptr);
    dialog.refresh();
    const auto* tabs = dialog.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
              (QStringList{"Indata", "Resultat", "Diagram", "Inställningar"}));
    QStringList buttons, labels;
    for (const auto* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
    for (const auto* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(buttons.contains("Sätt alla") && buttons.contains("Avmarkera alla"));
    for (const auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == Strings(3615)) {
            EXPECT_TRUE(button->isEnabled()) << "loads even a set never stored";
        }
    EXPECT_TRUE(labels.contains("Veckodagar") && labels.contains("Helgdagar"));
    // The day type after the row's part of the day, and after the sheet's name with a blank between.
    EXPECT_TRUE(labels.contains(Strings(7579) + ' ' + Strings(1153))) << "weekend night";
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Qption1")->text(), Strings(823) + " weekday");
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Qption21")->text(), "Horisontavskärmning för byggnad");
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Allsides")->text(), "Behåll alla sidorna i samma pdf dokument");
}

TEST(PrintSelection, TheDiagramTabsHeadsAndRowsReadInItsOwnWords) {
    TestWorkspace plain;
    PrintSelectionDialog oneDayType(plain, nullptr);
    oneDayType.refresh();
    QStringList diagramLabels;
    for (const auto* label : oneDayType.findChildren<QLabel*>()) diagramLabels << label->text();
    EXPECT_TRUE(diagramLabels.contains("Dag o.Natt")) << diagramLabels.join('|').toStdString();
    EXPECT_TRUE(diagramLabels.contains("Temperatur")) << "the balance temperature's column";
    EXPECT_FALSE(diagramLabels.contains(Strings(2768)));
    for (const auto* button : oneDayType.findChildren<QPushButton*>())
        EXPECT_FALSE(button->text().contains("nummer")) << "the sheets by number are a window of their own";
}

TEST(PrintSelection, TheBarChartSheetsCarryTheirOwnTitlesInEveryLanguage) {
    TestWorkspace workspace;
    workspace.change([&](Project& project) { StoreData(project.storedRuns, 1, *workspace.run()); });
    const InEnglish english;
    const SheetSources sources = sourcesOf(workspace);
    const QString text = printedText(
        workspace, selectionPrintout(sources, {{PrintedSheet::EnergyBars}, {PrintedSheet::PowerBars}}));
    EXPECT_TRUE(text.contains("Stapeldiagram Energi")) << text.toStdString();
    EXPECT_TRUE(text.contains("Stapeldiagram Effekt"));
    // With no run stored the chart is printed all the same, empty.
    TestWorkspace none;
    const QString empty = printedText(none, selectionPrintout(sourcesOf(none), {{PrintedSheet::EnergyBars}}));
    EXPECT_TRUE(empty.contains("Stapeldiagram Energi")) << empty.toStdString();
}

// "Command1" prints the working day's ventilation losses as a job of its own, under the title alone, even
// where the weekend's differ and the sheet would have two pages.
TEST(PrintSelection, Command1PrintsTheWorkingDaysVentilationLossesAlone) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        project.control(DayType::Weekend).supplyAir.Bv_SupplyAirTemp_low += 2;
    });
    PrintSelectionDialog dialog(workspace, nullptr);
    dialog.draft().Qption(20) = true;
    EXPECT_EQ(dialog.Totalpage(), 2);
    const QString pdf = freshFolder() + "/losses.pdf";
    User user;
    user.picksFile(pdf);
    dialog.show();
    auto* alone = dialog.findChild<QPushButton*>("Command1");
    EXPECT_FALSE(alone->isVisible()) << "no user reaches it";
    alone->click();
    const QStringList pages = pagesOf(textOfPdf(pdf));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(Strings(7335)));
    EXPECT_FALSE(pages[0].contains(Strings(7335) + ' ' + Strings(7578)));
}

TEST(PrintSelection, TheEnergyDistributionIsTheDetailedBreakdownOnOnePage) {
    TestWorkspace workspace;
    const InEnglish english;
    const SheetSources sources = sourcesOf(workspace);
    const QStringList pages =
        pagesOf(printedText(workspace, selectionPrintout(sources, {{PrintedSheet::EnergyDistribution}})));
    ASSERT_EQ(pages.size(), 1) << "the summary is the window's own printout";
    EXPECT_TRUE(pages[0].contains("Energy distribution")) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains("summary"));
    EXPECT_TRUE(pages[0].contains("Transmission, walls")) << "facade by facade";
    EXPECT_TRUE(pages[0].contains("The ventilation losses are included."));
    EXPECT_FALSE(pages[0].contains("Night")) << "the whole day alone";
}

TEST(PrintSelection, TheDesignPowerBoxWaitsForTheConfirmedPowerAndAutoStandsBesideItsSheetsOnly) {
    TestWorkspace workspace;
    ASSERT_FALSE(workspace.project().EffDim.Fixed);
    {
        PrintSelectionDialog dialog(workspace, nullptr);
        dialog.show();
        EXPECT_FALSE(control<QCheckBox>(dialog, "Qption8").isEnabled());
        EXPECT_FALSE(control<QCheckBox>(dialog, "AutoPrint8").isEnabled());
        for (int box : {3, 7, 8, 12, 14, 21, 22})
            EXPECT_TRUE(dialog.findChild<QCheckBox*>(QString("AutoPrint%1").arg(box))) << box;
        for (int box : {0, 1, 2, 10, 17, 20})
            EXPECT_FALSE(dialog.findChild<QCheckBox*>(QString("AutoPrint%1").arg(box))) << box;
    }
    // A locked power as a file brings it back waits for the window to be confirmed again.
    workspace.change([](Project& project) { project.EffDim.Fixed = true; });
    {
        PrintSelectionDialog dialog(workspace, nullptr);
        dialog.show();
        EXPECT_FALSE(control<QCheckBox>(dialog, "Qption8").isEnabled());
    }
    workspace.change([](Project& project) { project.Bl_DimEffektDone = true; });
    PrintSelectionDialog dialog(workspace, nullptr);
    dialog.show();
    EXPECT_TRUE(control<QCheckBox>(dialog, "Qption8").isEnabled());
    EXPECT_TRUE(control<QCheckBox>(dialog, "AutoPrint8").isEnabled());
}

// The printing font of the options is the page's: its name, and bold and italic where they are ticked.
TEST(PrintSelection, ThePagesPrintInThePrintingFontOfTheOptions) {
    TestWorkspace workspace;
    for (const bool styled : {false, true}) {
        workspace.settings().prints.FontBold = styled;
        workspace.settings().prints.FontItalic = styled;
        QImage paper(800, 1100, QImage::Format_RGB32);
        QPainter painter(&paper);
        const Letterhead letterhead = letterheadOf(workspace);
        PrintJob job(letterhead, [&](PageOrientation) { return Canvas(painter, QRectF(0, 0, 800, 1100)); });
        const Page page = job.newPage({"Titel", QString()});
        EXPECT_EQ(page.canvas().painter().font().bold(), styled);
        EXPECT_EQ(page.canvas().painter().font().italic(), styled);
    }
}

// Apart, each stored run's result table is a document of its own; together they are pages of one.
TEST(PrintSelection, TheOneDocumentChoiceStartsSetAndIsKeptUntilTheProgramEnds) {
    TestWorkspace workspace;
    {
        PrintSelectionDialog dialog(workspace, nullptr);
        dialog.refresh();
        auto* allSides = dialog.findChild<QCheckBox*>("Allsides");
        EXPECT_TRUE(allSides->isChecked()) << "set when the program starts";
        allSides->click();
        dialog.reject();
    }
    workspace.openAnew(Project{});  // another project, the same program
    PrintSelectionDialog again(workspace, nullptr);
    again.refresh();
    EXPECT_FALSE(again.findChild<QCheckBox*>("Allsides")->isChecked())
        << "a click is kept, even when cancelled";
}

/// Three stored runs, each with a list of its own in the result tables.
void withThreeRunsListed(TestWorkspace& workspace) {
    withThreeRuns(workspace);
    workspace.settings().results.Precentation_Mode_G = 1;
}

TEST(PrintSelection, ApartEachStoredRunsResultTableIsADocumentOfItsOwn) {
    TestWorkspace workspace;
    withThreeRunsListed(workspace);
    const QString folder = freshFolder();
    User user;
    for (int run = 1; run <= 3; ++run) user.picksFile(QString("%1/table%2.pdf").arg(folder).arg(run));
    PrintSelectionDialog dialog(workspace, nullptr);
    dialog.draft().Qption(4) = true;  // the first result table, for all stored runs
    workspace.windowChoices().Pl_Allsides = false;
    const int pages = dialog.Totalpage();
    ASSERT_EQ(pages % 3, 0);
    dialog.show();
    pressOk(dialog);
    for (int run = 1; run <= 3; ++run)
        EXPECT_EQ(pagesOf(textOfPdf(QString("%1/table%2.pdf").arg(folder).arg(run))).size(), pages / 3)
            << run;
}

// The schedules sheet prints the working day's schedules and, where the day types are apart, the weekend's,
// whichever sheets are chosen with it.
TEST(PrintSelection, TheSchedulesPrintForEachDayTypeThatHasItsOwn) {
    TestWorkspace workspace;
    Project project = workspace.project();
    for (const auto& [dayType, name] :
         {std::pair{DayType::Workday, "Arbetsveckan"}, {DayType::Weekend, "Helgen"}}) {
        Shema schedule;
        schedule.Namn = name;
        schedule.Mat.insert(schedule.Mat.end() - 1, {480, 1});
        schedule.CalcAver();
        project.schedules.Tilldela_PShema({dayType, ScheduleKind::Lighting, Season::Summer, 1}, schedule);
    }
    project.HVACDAY = false;
    project.hotWaterOptions.Pl_HotWaterDaySplit = false;
    for (bool split : {true, false}) {
        SCOPED_TRACE(split);
        project.loads.USERDAY = split;
        workspace.amend(project);
        const SheetSources sources = sourcesOf(workspace);
        const QList<SheetChoice> chosen{{PrintedSheet::InternalUse, DayType::Weekend},
                                        {PrintedSheet::Schedules}};
        const QString text = printedText(workspace, selectionPrintout(sources, chosen));
        EXPECT_TRUE(text.contains("Arbetsveckan"));
        EXPECT_EQ(text.contains("Helgen"), split);
    }
}

TEST(PrintSelection, TickedBoxesPrintByTheirOwnRules) {
    Project project = TestWorkspace().project();
    ASSERT_FALSE(project.Pl_DayTypeSplit());
    const auto printed = [&](int box, bool automatic) {
        PrintChoices choices = freshChoices();
        choices.Qption(box) = true;
        choices.AutoPrint(box) = automatic;
        return chosenSheets(choices, project);
    };
    // A standard set may tick the weekend's boxes while they are hidden.
    EXPECT_EQ(printed(19, false), (QList<SheetChoice>{{PrintedSheet::InternalUse, DayType::Weekend}}));
    EXPECT_TRUE(printed(18, false).isEmpty()) << "one day type in use";
    project.loads.USERDAY = true;
    EXPECT_EQ(printed(18, false), (QList<SheetChoice>{{PrintedSheet::ClimateControl, DayType::Weekend}}));
    // The design heating power waits for its confirmation, Auto or not.
    project.EffDim.Fixed = true;
    project.Bl_DimEffektDone = false;
    EXPECT_TRUE(printed(8, false).isEmpty());
    EXPECT_TRUE(printed(8, true).isEmpty());
    project.Bl_DimEffektDone = true;
    EXPECT_EQ(printed(8, true), (QList<SheetChoice>{{PrintedSheet::DesignPower}}));
}

// The hidden boxes come ticked from a standard set alone: "Grafisk indata förenklad" then prints a page
// framed under its own title and nothing else, "Extra el-användare" and "Grafisk indata komplett" nothing.
TEST(PrintSelection, TheHiddenSimplifiedGraphicInputPrintsItsFrameAlone) {
    TestWorkspace workspace;
    PrintChoices choices = freshChoices();
    for (int box : {5, 11, 15}) choices.Qption(box) = true;
    const QList<SheetChoice> chosen = chosenSheets(choices, workspace.project());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(formIndexOf(chosen.first()), 20);
    const SheetSources sources = sourcesOf(workspace);
    const QStringList pages = pagesOf(printedText(workspace, selectionPrintout(sources, chosen)));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Grafisk indata förenklad")) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(Strings(3613)));
    printInGallery(
        "SimplifiedGraphicInputPage",
        [chosen](TestWorkspace& shown) -> Printout {
            auto all = std::make_shared<SheetSources>(sourcesOf(shown));
            const Printout sheets = selectionPrintout(*all, chosen);
            return [all, sheets](PrintJob& job) { sheets(job); };
        },
        [](TestWorkspace&) { return QStringList{Strings(3619)}; });
}

TEST(PrintSelection, TheHorizonSheetsAreNamedInSwedishInEveryLanguage) {
    TestWorkspace workspace;
    const InEnglish english;
    const SheetSources sources = sourcesOf(workspace);
    const QString text = printedText(
        workspace,
        selectionPrintout(sources, {{PrintedSheet::BuildingHorizon}, {PrintedSheet::CollectorHorizon}}));
    EXPECT_TRUE(text.contains("Horisont för byggnad"));
    EXPECT_TRUE(text.contains("Horisont för solfångare"));
}

TEST(PrintSelection, TheThirdTableKeepsTheResultsWindowsUnitsAfterTheScheduleAndDesignPowerSheets) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.EffDim.Fixed = project.Bl_DimEffektDone = true; });
    workspace.settings().results.ResPer_m2 = true;  // for the whole building
    const SheetSources sources = sourcesOf(workspace);
    const SheetChoice third{PrintedSheet::ResultTable, DayType::Workday, 2};
    const QStringList alone = pagesOf(printedText(workspace, selectionPrintout(sources, {third})));
    const QStringList after = pagesOf(printedText(
        workspace,
        selectionPrintout(sources, {{PrintedSheet::Schedules}, {PrintedSheet::DesignPower}, third})));
    ASSERT_FALSE(alone.isEmpty());
    ASSERT_GT(after.size(), alone.size());
    // The same table, page numbers aside.
    const auto unnumbered = [](QStringList pages) {
        for (QString& page : pages) page.remove(QRegularExpression(R"(sida \d+ \(\d+\))"));
        return pages;
    };
    EXPECT_EQ(unnumbered(after.mid(after.size() - alone.size())), unnumbered(alone));
    PrintSelectionDialog dialog(workspace, nullptr);
    workspace.settings().prints.mm_scale = true;
    dialog.refresh();
    for (const auto* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == Strings(3453)) {
            EXPECT_TRUE(box->isChecked()) << "the box shows the diagrams' scale";
        }
    }
}

TEST(PrintSelection, WithoutACalculatedYearTheSheetsOfResultsAreNotOffered) {
    TestWorkspace workspace;
    SheetSources failed = sourcesOf(workspace);
    failed.run = nullptr;
    for (const SheetChoice& results : QList<SheetChoice>{{PrintedSheet::Diagram, DayType::Workday, 2},
                                                         {PrintedSheet::DesignPower},
                                                         {PrintedSheet::HeatProduction},
                                                         {PrintedSheet::EnergyDistribution}})
        EXPECT_FALSE(isAvailable(failed, results)) << static_cast<int>(results.sheet);
    EXPECT_TRUE(isAvailable(failed, {PrintedSheet::Construction})) << "the input sheets are";
    EXPECT_EQ(pageCountOf(letterheadOf(workspace),
                          selectionPrintout(failed, {{PrintedSheet::Diagram, DayType::Workday, 2}})),
              0);
}

TEST(PrintSelection, TheScheduleSheetPrintsEachDayTypeThatHasSchedules) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        Shema fan;
        fan.Mat.insert(fan.Mat.end() - 1, {480, 1});
        for (DayType dayType : {DayType::Workday, DayType::Weekend})
            project.schedules.Tilldela_PShema({dayType, ScheduleKind::Fan, Season::Summer, 1}, fan);
    });
    const SheetSources sources = sourcesOf(workspace);
    const auto pagesOfDay = [&](DayType dayType) {
        return pagesOf(
                   printedText(workspace,
                               [&](PrintJob& job) { PrintScheduleSheet(job, workspace.project(), dayType); }))
            .size();
    };
    // Whatever sheet printed before: the climate-control system's weekend here.
    const QStringList pages = pagesOf(
        printedText(workspace, selectionPrintout(sources, {{PrintedSheet::ClimateControl, DayType::Weekend},
                                                           {PrintedSheet::Schedules}})));
    const QStringList climate = pagesOf(printedText(
        workspace, selectionPrintout(sources, {{PrintedSheet::ClimateControl, DayType::Weekend}})));
    EXPECT_EQ(pages.size(), climate.size() + pagesOfDay(DayType::Workday) + pagesOfDay(DayType::Weekend));
}

TEST(PrintSelection, BySheetNumberTheChosenSheetsEndAsOneDocumentNumberedThrough) {
    TestWorkspace workspace;
    withThreeRunsListed(workspace);
    const QString folder = freshFolder();
    User user;
    user.picksFile(folder + "/all.pdf");  // once: the file window of a second document fails the test
    NumberedSheetsDialog dialog(workspace, nullptr);
    dialog.draft().Selections(14) = true;  // the construction
    dialog.draft().Selections(20) = true;  // the first result table, for all stored runs
    dialog.draft().Selections(24) = true;  // the design power, after the tables
    const int total = dialog.Totalpage();
    dialog.show();
    pressOk(dialog);
    const QString text = textOfPdf(folder + "/all.pdf");
    EXPECT_TRUE(text.contains(Strings(821)));  // the construction
    const QStringList pages = pagesOf(text);
    ASSERT_GE(pages.size(), 5) << "the construction, three stored runs' tables and the design power";
    EXPECT_EQ(pages.size(), total);
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(pages.at(page).contains(QString("sida %1 (%2)").arg(page + 1).arg(pages.size())))
            << "page " << page + 1;
}

// The preview's print gives the thermal bridges, the U-value summary, the heat generation's results and the
// energy distribution their Swedish titles in every language; the selection itself frames them in the
// reader's language.
TEST(PrintSelection, ThePreviewsPrintTitlesItsFixedSheetsInSwedish) {
    TestWorkspace workspace;
    const InEnglish english;
    const SheetSources sources = sourcesOf(workspace);
    struct Case {
        PrintedSheet sheet;
        const char* swedish;
        int title;
    };
    for (const Case& expected : {Case{PrintedSheet::ThermalBridges, "Köldbryggor", 3604},
                                 Case{PrintedSheet::UValueSummary, "Sammanställning U-värden", 3614},
                                 Case{PrintedSheet::HeatProduction, "Värmegenerering resultat", 3610},
                                 Case{PrintedSheet::EnergyDistribution, "Energifördelning", 3613}}) {
        SCOPED_TRACE(expected.swedish);
        const auto printed = [&](bool previewed) {
            return printedText(
                workspace, selectionPrintout(sources, {{.sheet = expected.sheet, .previewed = previewed}}));
        };
        const QString previewed = printed(true), selected = printed(false);
        EXPECT_TRUE(previewed.contains(expected.swedish));
        EXPECT_FALSE(selected.contains(expected.swedish));
        EXPECT_TRUE(selected.contains(Strings(expected.title)));
    }
}
