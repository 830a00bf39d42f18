#include "exchange/configured_export.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/text_files.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/common/time_budget.h"
#include "support/sheets/sheet_cells.h"

namespace {

QString textAt(const Sheet& sheet, int row, int column) {
    const auto cell = sheet.cells.find({row, column});
    if (cell == sheet.cells.end()) return {};
    const auto* text = std::get_if<QString>(&cell->second.value);
    return text ? *text : QString("#number");
}

TEST(ExportTemplate, NewTemplateHasItsDefaults) {
    ExcelResults_Class t;
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(t.Group(0, b), 1);
        EXPECT_EQ(t.Order(0, b), b + 1);
    }
    EXPECT_EQ(t.Order(1, -1), 20);
    EXPECT_EQ(t.Order(6, -1), 2);
    EXPECT_EQ(t.Order(6, 1), 2);
    EXPECT_EQ(t.Group(3, -2), 1);
    t.Energyneed = 150;
    EXPECT_EQ(t.Group(0, 0), 1);
    t.Energyneed = 0;
    EXPECT_EQ(t.Group(0, 0), 0);
}

TEST(ExportTemplate, WrongIndicesAreReportedAndCancelStops) {
    ExcelResults_Class t;
    RecordedMessages messages;
    messages.choice = 0;  // OK
    EXPECT_EQ(t.Group(0, 6, &messages), -9999);
    EXPECT_EQ(t.Group(7, 2, &messages), -9999);
    EXPECT_EQ(t.Break_Local, 0);
    messages.choice = 1;  // Cancel
    const ExcelResults_Class before = t;
    t.setOrder(9, 1, 5, &messages);
    EXPECT_EQ(t.Break_Local, -1);
    EXPECT_THAT(messages.asked,
                testing::ElementsAre("Can't find Group(0) in Class ExcelResults_Class with index 6",
                                     "Can't find Group(1-6) in Class ExcelResults_Class with index 2",
                                     "Can't set order(1-6) in Class ExcelResults_Class with subindex 9"));
    EXPECT_THAT(messages.titles, testing::Each(QString("Ofullständigt")));
    EXPECT_EQ(t.Different(before), "EQUAL");
}

TEST(ExportTemplate, DifferentNamesTheFirstChangedField) {
    ExcelResults_Class a;
    ExcelResults_Class b;
    b.HeatBalance_Option = 1;
    b.items[0](-2) = 0;
    b.Test = 1;
    b.CopyOf(a);
    EXPECT_EQ(b.HeatBalance_Option, 1);  // kept by the copy
    EXPECT_EQ(b.items[0](-2), 0);
    EXPECT_EQ(b.Test, 1);
    EXPECT_EQ(a.Different(b), "EQUAL");
    b.Orientation = "Landscape";
    EXPECT_EQ(a.Different(b), "EQUAL");
    b.items[1](3) = 0;
    EXPECT_EQ(a.Different(b), "PowerNeed_Sub_(3)");
    b.TemplateName = "x";
    EXPECT_EQ(a.Different(b), "TemplateName ");
}

TEST(ExportTemplateFile, DefaultsHave129LinesAndReadBackEqual) {
    ExcelResults_Class saved;
    saved.Kommentar = "Första körningen";
    saved.items[2](5) = 0;
    const QStringList lines = saved.Save();
    EXPECT_EQ(lines.size(), 129);
    EXPECT_EQ(lines.first(), "<Orientation>Portrait</>");
    EXPECT_EQ(lines.value(39), "<PowerNeed_Sub_(-2)>6</>");  // carries the block order of the building data
    ExcelResults_Class read;
    read.reset();
    read.Kommentar.clear();
    read.items[2](5) = 9;
    read.load(lines);
    EXPECT_EQ(read.Different(saved), "EQUAL");
    EXPECT_EQ(read.Orientation, saved.Orientation);

    // A comment of two lines goes into the file as one, its break a blank, and so comes back whole.
    saved.Kommentar = "Första körningen\r\nmed FTX";
    read.load(linesFromAnsi(linesToAnsi(saved.Save())));
    EXPECT_EQ(read.Kommentar, "Första körningen med FTX");
}

TEST(ExportTemplateFile, MissingLinesKeepTheirValuesAndTextsStopAtAnAngle) {
    ExcelResults_Class t;
    t.Act_NrOfRun = 4;
    t.NextFreeColumn = 12;
    t.load({"<Kommentar>a>b</>", "<EnergyNeed_Sub_(-1)>5</>", "<EnergyNeed_Sub_(7)>0</>"});
    EXPECT_EQ(t.Kommentar, "a");
    EXPECT_EQ(t.Act_NrOfRun, 4);
    EXPECT_EQ(t.NextFreeColumn, 12);
    EXPECT_EQ(t.items[0](-1), 5);
    EXPECT_EQ(t.items[0](7), 8);  // beyond the count: not looked for
    ExcelResults_Class untouched;
    t = untouched;
    t.load({});
    EXPECT_EQ(t.Different(untouched), "EQUAL");
}

// Each line read gets two passes of the tags; a line that came in hand by a match and was not taken in the
// second pass is passed over when the next line is read. Numbers are read as their leading number, halves to
// the even whole.
TEST(ExportTemplateFile, ALineOutOfOrderIsPassedOverAfterTwoPasses) {
    ExcelResults_Class t;
    t.load({"<Kommentar>c</>", "<Kommentar>d</>", "<Orientation>Landscape</>", "<Exceldok>e</>"});
    EXPECT_EQ(t.Kommentar, "d");
    EXPECT_EQ(t.Orientation, "Portrait");  // came in hand after the second pass
    EXPECT_EQ(t.Exceldok, "e");

    t.load({"<AddSort>2.5</>", "<AddHeader>3.5.1</>", "<AddDescription>-1.5x</>", "<KeepExcelOpen>x7</>"});
    EXPECT_EQ(t.AddSort, 2);
    EXPECT_EQ(t.AddHeader, 4);
    EXPECT_EQ(t.AddDescription, -2);
    EXPECT_EQ(t.KeepExcelOpen, 0);
}

// 100 000 empty lines took three seconds when every line that matched no tag was tried against each tag.
TEST(ExportTemplateFile, LinesThatMatchNoTagAreReadInOnePass) {
    const QString path = freshFolder() + "/empty_lines.etf";
    writeFile(path, QByteArray("\r\n").repeated(100'000) + "<FastRun>1</>\r\n" + QByteArray(51, '<') +
                        "\r\n<TemplateName>Sist</>\r\n");
    ExcelResults_Class t;
    ProcessorClock clock;
    t.load(readLines(path));
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
    EXPECT_EQ(t.FastRun, 1);
    EXPECT_EQ(t.TemplateName, "Sist");

    // Lines of what looks like a tag and is none are no slower.
    QStringList lines(600'000, "<x> <FastRunn> <EnergyNeed_Sub_(x)");
    lines << "<FastRun>2</>";
    ExcelResults_Class u;
    clock.restart();
    u.load(lines);
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
    EXPECT_EQ(u.FastRun, 2);
}

TEST(ResultWorkbook, ProjectAndWorkbookShareAFolderAndRunsAreNamedBesideThem) {
    ExcelResults_Class t;
    t.Exceldok = "D:/B/x.xlsx";
    t.SetProjektFiles("QH5Fil", "C:/A/p.qh5");
    EXPECT_EQ(t.Exceldok, "C:/A/x.xlsx");
    t.SetProjektFiles("Exceldok", "E:/y.xlsx");
    EXPECT_EQ(t.QH5Fil, "E:/p.qh5");
    t.SetProjektFiles("QH5Fil", "/P/House.qh5");
    EXPECT_EQ(t.runFileName(1), "/P/House_1.qh5");
    EXPECT_EQ(t.runFileName(2), "/P/House_2.qh5");
    t.Act_NrOfRun = 2;
    EXPECT_EQ(t.nextRunCaption(), "House_3.qh5");  // as the file that the run is saved in
}

/// A run whose heating of radiators is 12345.6 Wh/m² by day, 1000 by night, on 150 m².
struct SmallRun {
    Project project;
    Run run;
    SmallRun() {
        project.building.Bv_Totalyta = 150;
        project.Pv_ChangeTime = 261228104500;
        FysikalClass& heat = run.RunResult[Term::HeatRad];
        heat.Ene(DayPart::Day) = 12345.6f;
        heat.Ene(DayPart::Night) = 1000;
        heat.Ene(DayPart::WholeDay) = 13345.6f;
        heat.MaxEff(DayPart::WholeDay) = 25;
    }
    ExportSource source() const { return {run, project, "/p/House.qh5"}; }
};

TEST(ConfiguredExport, DefaultLayoutPutsValuesBetweenDescriptionAndUnit) {
    SmallRun r;
    ExcelResults_Class t;
    Sheet sheet;
    Export(t, sheet, r.source(), 4, 1);
    EXPECT_EQ(CountCols(t, 1), 5);
    EXPECT_EQ(t.NextFreeColumn, 6);
    EXPECT_EQ(textAt(sheet, 4, 2), "/p/House.qh5");
    EXPECT_EQ(numberAt(sheet, 5, 2), 261228104500.0);
    EXPECT_EQ(textAt(sheet, 6, 1), "Energier");
    EXPECT_EQ(textAt(sheet, 6, 2), "Dag");
    EXPECT_EQ(textAt(sheet, 7, 1), "Radiatorvärmne");
    EXPECT_DOUBLE_EQ(numberAt(sheet, 7, 2), 12.35);  // per m², kWh
    // Other programs look the rows up by these words, their slip included: in the energies, the powers and
    // the specific energy.
    for (const int row : {13, 34, 89}) {
        EXPECT_EQ(textAt(sheet, row, 1), "El Kylmasin vattenkrets") << row;
        EXPECT_EQ(textAt(sheet, row + 1, 1), "El Kylmasin batteri") << row;
    }
    EXPECT_DOUBLE_EQ(numberAt(sheet, 7, 3), 1.0);
    EXPECT_DOUBLE_EQ(numberAt(sheet, 7, 4), 13.35);
    EXPECT_EQ(textAt(sheet, 7, 5), "[kWh/m²,år]");

    t.TotalOrPerM2 = 0;
    Sheet total;
    Export(t, total, r.source(), 4, 1);
    EXPECT_DOUBLE_EQ(numberAt(total, 7, 2), 1851.8);  // 12345.6 · 150 / 1000 = 1851.84
    EXPECT_EQ(textAt(total, 7, 5), "[kWh/år]");

    // A later run writes its three values alone.
    t.TotalOrPerM2 = 1;
    Export(t, sheet, r.source(), 4, 6);
    EXPECT_EQ(t.NextFreeColumn, 9);
    EXPECT_DOUBLE_EQ(numberAt(sheet, 7, 6), 12.35);
    EXPECT_EQ(textAt(sheet, 7, 9), "");
}

TEST(ConfiguredExport, BlocksAndItemsFollowTheirOrders) {
    SmallRun r;
    ExcelResults_Class t;
    t.AddProjectId = 0, t.AddHeader = 0, t.AddSort = 0, t.DayAndNightValue = 0;
    // Blocks 3, 3, 0, 1, 150, 2: written 3, 5, 0, 1.
    t.Energyneed = 3, t.Powerneed = 3, t.BoughtEnergy = 0, t.HeatBalance = 1, t.SpecificEnergy = 150,
    t.BuildingParam = 2;
    for (auto& table : t.items) table(-1) = 3, table(0) = 3, table(1) = 1, table(2) = 2;
    for (int i = 3; i < 26; ++i)
        for (auto& table : t.items) table(i) = 0;
    Sheet sheet;
    Export(t, sheet, r.source(), 1, 1);
    QStringList labels;
    for (int row = 3; row <= 14; ++row) labels << textAt(sheet, row, 1);
    const QStringList need{"Ventilationsvärme", "Varmvattenvärme", "Radiatorvärmne"};
    EXPECT_EQ(labels, QStringList({"Transmission österfasad", "Transmission västerfasad",
                                   "Transmission söderfasad", "", "", "Um [W/m²,°C]"}) +
                          need + need);
    // A count below 0 chooses no item of its block, not the first.
    for (auto& table : t.items) table(-1) = -1;
    Sheet none;
    Export(t, none, r.source(), 1, 1);
    for (int row = 3; row <= 14; ++row) EXPECT_EQ(textAt(none, row, 1), "") << row;
}

TEST(ConfiguredExport, SharesOfTheLossesAreWrittenAsTheyCome) {
    SmallRun r;
    r.run.RunResult.Transmission(HeatFlow::Out, Element::Total).Ene(DayPart::WholeDay) = 1000;
    r.run.RunResult.Transmission(HeatFlow::Out, Element::Base).Ene(DayPart::WholeDay) = 234.56f;
    ExcelResults_Class t;
    t.HeatBalance_Option = 1;
    for (int b : {0, 1, 2, 4, 5}) t.blockOrder(b) = 0;
    t.AddProjectId = 0, t.AddHeader = 0;
    Sheet sheet;
    Export(t, sheet, r.source(), 1, 1);
    EXPECT_EQ(textAt(sheet, 12, 1), "Transmission bottenplatta");
    EXPECT_DOUBLE_EQ(numberAt(sheet, 12, 4), 23.46);
    EXPECT_EQ(textAt(sheet, 12, 5), "[%]");
    t.TotalOrPerM2 = 0;
    Export(t, sheet, r.source(), 1, 1);
    EXPECT_DOUBLE_EQ(numberAt(sheet, 12, 4), 23.5);
}

TEST(ConfiguredExport, LandscapeTransposesAndCancelStopsAfterTheBlock) {
    SmallRun r;
    ExcelResults_Class t;
    t.Orientation = "Landscape";
    Sheet sheet;
    Export(t, sheet, r.source(), 4, 1);
    EXPECT_EQ(textAt(sheet, 1, 7), "Radiatorvärmne");
    EXPECT_EQ(t.NextFreeColumn, 1 + CountRows(t));
    // The change time, turned a quarter with the rest, is shown as the whole number it is.
    EXPECT_EQ(numberAt(sheet, 2, 5), 261228104500.0);
    EXPECT_EQ(sheet.cells.at({2, 5}).format, "0");

    ExcelResults_Class stop;
    stop.items[2](3) = 0, stop.items[2](-1) = 21, stop.items[2](20) = 4;  // an item without a row
    RecordedMessages messages;
    messages.choice = 1;  // Cancel
    Sheet partial;
    Export(stop, partial, r.source(), 4, 1, &messages);
    EXPECT_THAT(messages.asked,
                testing::ElementsAre("Can't set order(0) in Class "
                                     "ExcelResults_Class:ExportGroupBoughtEnergy with index 20"));
    EXPECT_THAT(messages.told, testing::ElementsAre("EXPORT AVBRÖTS!"));
}

TEST(ConfiguredExport, PreviewKeepsTheFreeColumnAndShowsOnlyTheGrid) {
    SmallRun r;
    ExcelResults_Class t;
    t.NextFreeColumn = 3;
    t.Test = 1;
    t.AddDescription = 0;  // two title rows per block, one counted: the last rows fall outside
    Sheet preview;
    // What an earlier preview showed inside the new grid does not stay where this one writes nothing.
    for (int row = 1; row <= CountRows(t); ++row) preview.setText(row, CountCols(t, 1), "earlier");
    Export(t, preview, r.source(), 1, 1);
    EXPECT_EQ(t.NextFreeColumn, 3);
    for (const auto& [place, cell] : preview.cells)
        EXPECT_NE(cell.value, SheetCell{QString("earlier")}.value);
    for (const auto& [place, cell] : preview.cells) {
        EXPECT_LE(place.first, CountRows(t));
        EXPECT_LE(place.second, CountCols(t, 1));
    }
}

// The labels of an export template's energy and power blocks stand as other programs look the rows up by
// them, each beside its own figure; the collectors' row takes the heat that the heating system's collectors
// were asked for, in the power block too, where its Wh/m² stand as they are.
TEST(ConfiguredExport, EachItemOfTheEnergyAndPowerBlocksWritesItsLabelBesideItsTerm) {
    Project project;
    project.building.Bv_Totalyta = 100;
    ::Run run;
    const std::array<std::pair<const char*, std::optional<Term>>, 20> items{{
        {"Radiatorvärmne", Term::HeatRad},
        {"Ventilationsvärme", Term::HeatBatt},
        {"Varmvattenvärme", Term::HotWater},
        {"Solfångarvärme", std::nullopt},
        {"Värme Totalt", Term::TotalHeat},
        {"Återvunnen värme", Term::HeatHX},
        {"El Kylmasin vattenkrets", Term::CoolMachWaterEl},
        {"El Kylmasin batteri", Term::CoolMachEl},
        {"Belysningsel", Term::LightPart},
        {"MaskinEl", Term::AuxPart},
        {"FläktEl", Term::FanPart},
        {"Extra El", Term::ExtraEl},
        {"Solcellsel", Term::SolCellPart},
        {"Total El", Term::ElTotal},
        {"Kyla vattenkrets", Term::CoolMachWater},
        {"Kyla batteri", Term::CoolBatt},
        {"Total Kyla", Term::CoolTotal},
        {"Återvunnen Kyla", Term::CoolHX},
        {"Avgiven värme person", Term::PersonPart},
        {"Solvärme genom fönster", Term::SolarPart},
    }};
    // Item i: a yearly energy of 1000(i + 1) Wh/m² and a peak of i + 1 W/m² for the whole day.
    for (int i = 0; i < 20; ++i)
        if (const auto term = items[i].second) {
            run.RunResult[*term].Ene(DayPart::WholeDay) = 1000.0f * (i + 1);
            run.RunResult[*term].MaxEff(DayPart::WholeDay) = i + 1.0f;
        }
    // The collectors were asked for 400 kWh over the 100 m²: 4 kWh/m².
    run.supply.Combined.byHeater[10](DayPart::WholeDay, HeatConsumer::All, EnergyStep::Need) = 400;

    ExcelResults_Class layout;  // a new template: every item in its order, per m², with descriptions
    layout.AddProjectId = 0, layout.AddHeader = 0, layout.DayAndNightValue = 0, layout.AddSort = 0;
    for (int block = 2; block < exportBlockCount; ++block) layout.blockOrder(block) = 0;
    Sheet sheet;
    Export(layout, sheet, {run, project, {}}, 1, 1);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(items[i].first);
        const int energyRow = 3 + i, powerRow = 23 + i;
        EXPECT_EQ(sheet.cells.at({energyRow, 1}).value, (std::variant<QString, double>{items[i].first}));
        EXPECT_EQ(sheet.cells.at({powerRow, 1}).value, (std::variant<QString, double>{items[i].first}));
        const double energy = items[i].second ? i + 1.0 : 4.0;    // kWh/m²
        const double power = items[i].second ? i + 1.0 : 4000.0;  // W/m²; the collectors' energy in Wh/m²
        EXPECT_EQ(std::get<double>(sheet.cells.at({energyRow, 2}).value), energy);
        EXPECT_EQ(std::get<double>(sheet.cells.at({powerRow, 2}).value), power);
    }
    EXPECT_FALSE(sheet.cells.contains({43, 1}));
}

}  // namespace

#include "exchange/export_numbering.h"

namespace {

TEST(ExportNumbering, ClearingMovesTheFollowingNumbersDown) {
    ExcelResults_Class t;
    t.Energyneed = 1, t.Powerneed = 2, t.BoughtEnergy = 0, t.HeatBalance = 3, t.SpecificEnergy = 0,
    t.BuildingParam = 0;
    RemoveFromOrder(t, 0, 0, 0, false);
    EXPECT_EQ(t.Powerneed, 1);
    EXPECT_EQ(t.HeatBalance, 2);
    AddToOrder(t, 0, 0, false);
    EXPECT_EQ(t.Energyneed, 3);

    // 1, 2 and 4: clearing 1 turns 2 into 1, and 4 stays.
    ExportItems& items = t.items[0];
    for (int i = 0; i < 20; ++i) items(i) = 0;
    items(0) = 1, items(3) = 2, items(5) = 4;
    RemoveFromOrder(t, 1, 0, 0, false);
    EXPECT_EQ(items(3), 1);
    EXPECT_EQ(items(5), 4);
    // Two showing 2 when 1 goes: the later takes 1.
    items(0) = 1, items(3) = 2, items(5) = 2;
    RemoveFromOrder(t, 1, 0, 0, false);
    EXPECT_EQ(items(3), 2);
    EXPECT_EQ(items(5), 1);
    // With Auto on, everything chosen is renumbered in list order.
    AddToOrder(t, 1, 7, true);
    EXPECT_EQ(items(3), 1);
    EXPECT_EQ(items(5), 2);
    EXPECT_EQ(items(7), 3);
}

// A template that counts 26 items where the tab has 14 boxes numbers the 14 alone: an entry beyond them keeps
// its number and counts for no other.
TEST(ExportNumbering, ATemplateCountsNoMoreItemsThanTheTabHasBoxes) {
    ExcelResults_Class t;
    ExportItems& items = t.items[3];  // the heat balance, 14 boxes
    items(-1) = 26;
    for (int i = 0; i < 26; ++i) items(i) = 0;
    items(20) = 9;
    EXPECT_EQ(entryCount(t, 4), 14);
    AddToOrder(t, 4, 0, false);
    EXPECT_EQ(items(0), 1);
    items(2) = 1;
    SetAutoOrder(t, 4);
    EXPECT_EQ(items(0), 1);
    EXPECT_EQ(items(2), 2);
    EXPECT_EQ(items(20), 9);
}

}  // namespace

#include "exchange/result_variable_list.h"

namespace {

TEST(ResultVariableList, WrittenAsTaggedLinesAndReadBack) {
    EXPECT_EQ(ExcelDatas_Class{}.Save(), QStringList({"<DSN>0</>"}));
    ExcelDatas_Class list;
    list.DS = {{.Groupe = 3, .variable = 7, .Index_Nr = 1, .indexes = {5}}, {.Groupe = -1}};
    const QStringList lines = list.Save();
    ASSERT_EQ(lines.size(), 1 + 2 * 10);
    EXPECT_EQ(lines.mid(0, 6), QStringList({"<DSN>2</>", "<DS(1)>", "<Groupe>3</>", "<Variable>7</>",
                                            "<Index_Nr>1</>", "<Index_1>5</>"}));
    EXPECT_EQ(ExcelDatas_Class::load(lines), list);

    const QString path = freshFolder() + "/Variabler.txt";
    ExcelDatas_Class{}.Save(path);
    EXPECT_EQ(readFile(path), QByteArray("<DSN>0</>\r\n"));
}

}  // namespace
