#include "exchange/variant_workbook.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>

#include "core/texts.h"
#include "core/units.h"
#include "engine/calculate.h"
#include "exchange/workbook_editor.h"
#include "exchange/workbook_parts.h"
#include "exchange/workbook_reader.h"
#include "exchange/zip_package.h"
#include "platform/files.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "results/term_names.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
#include "support/common/sandbox.h"

namespace {

/// Ten variant columns, B to K, made from the test office with wall U-values of 0.1 to 1.0 W/m²K, saved by
/// LibreOffice beside a sheet of notes.
const QString variants = QStringLiteral(EXCHANGE_FIXTURES "/Varianter.xlsx");

float wallU(int column) { return 0.1F * static_cast<float>(column - 1); }

}  // namespace

TEST(VariantWorkbook, TenColumnsRunAndWriteTheirResultsIntoTheSameWorkbook) {
    const QString path = freshFolder() + "/Varianter.xlsx";
    writeFile(path, readFile(variants));
    const ReadWorkbook before = readWorkbook(path);
    const ClimateClass climate = climateAt({-10, 0, 10});
    const Project office = ventilatedOffice();
    BarChartSettings units;
    units.StaplesPropESort = EnergyUnit::kWh;
    VariantWorkbookRun request{.path = path,
                               .firstColumn = "b",
                               .lastColumn = "K",
                               .outputs = {OutputKind::Day, OutputKind::Total},
                               .units = units,
                               .threads = 4};
    const VariantWorkbookOutcome outcome = runVariantWorkbook(request, office, climate);
    EXPECT_EQ(outcome.variants, 10);
    // Row 124 names the heat-supply file "FILE", which is not there.
    EXPECT_EQ(outcome.notes.size(), 10);
    for (const QString& note : outcome.notes)
        EXPECT_THAT(note.toStdString(), testing::EndsWith("Cant find heat file!"));

    const ReadWorkbook after = readWorkbook(path);
    ASSERT_NE(after.sheet("Anteckningar"), nullptr);
    EXPECT_EQ(after.sheet("Anteckningar")->cells, before.sheet("Anteckningar")->cells);
    EXPECT_EQ(after.sheet(inputSheetName)->cells, before.sheet(inputSheetName)->cells);
    EXPECT_EQ(after.sheet("Output Night")->cells, before.sheet("Output Night")->cells);
    const ReadSheet& total = *after.sheet("Output Total");
    for (int column = 2; column <= 11; ++column) {
        // The same office with the column's wall U-value set by hand.
        Project byHand = office;
        for (Wall& wall : byHand.building.walls.Bv_Wall) wall.uValue = wallU(column);
        const ::Run run = calculate(byHand, climate);
        const float heat = EnergyInPresentationUnit(run.RunResult[Term::TotalHeat].Ene(DayPart::WholeDay),
                                                    EnergyUnit::kWh, byHand.building.Bv_Totalyta);
        ASSERT_TRUE(total.number(26, column));
        EXPECT_EQ(static_cast<float>(*total.number(26, column)), heat) << column;  // as its shortest decimal
        EXPECT_NE(after.sheet("Output Day")->at(26, column), CellValue()) << column;
    }
    EXPECT_EQ(total.text(26, 1), Namn(Term::TotalHeat));
    // Produced and bought heat each under its own label.
    EXPECT_EQ(total.text(45, 1), Strings(4330) + "  " + Strings(4349) + " kWh");
    EXPECT_EQ(total.text(50, 1), Strings(4341) + "  " + Strings(4349) + " kWh");
    EXPECT_LT(*total.number(26, 2), *total.number(26, 11));
}

// A cell that cannot be read ends the reading of its variant, and the run's notes name the cell.
TEST(VariantWorkbook, ACellThatCannotBeReadIsNamedAmongTheNotes) {
    const QString path = freshFolder() + "/Varianter.xlsx";
    writeFile(path, readFile(variants));
    {
        WorkbookEditor editor(path);
        editor.setText(inputSheetName, 20, 3, "glas");
        editor.save(path);
    }
    const VariantWorkbookRun request{
        .path = path, .firstColumn = "C", .lastColumn = "C", .outputs = {OutputKind::Total}, .threads = 1};
    const VariantWorkbookOutcome outcome =
        runVariantWorkbook(request, ventilatedOffice(), climateAt({-10, 0, 10}));
    EXPECT_THAT(outcome.notes, testing::Contains(Strings(32412).arg("C20")));
}

// A ticked output sheet that the workbook lacks ends the run in its first variant, after the sheets written
// before it (day, then night, then total), and the user is told which sheet is missing; no sheet is made.
TEST(VariantWorkbook, AMissingOutputSheetEndsTheRunAndIsNamed) {
    const QString path = freshFolder() + "/Varianter.xlsx";
    writeFile(path, readFile(variants));
    {
        WorkbookEditor editor(path);
        ASSERT_TRUE(editor.renameSheet("Output Night", "Tidigare"));
        editor.save(path);
    }
    const ReadWorkbook before = readWorkbook(path);
    const VariantWorkbookRun request{.path = path,
                                     .firstColumn = "B",
                                     .lastColumn = "D",
                                     .outputs = {OutputKind::Day, OutputKind::Night, OutputKind::Total},
                                     .threads = 1};
    const VariantWorkbookOutcome outcome =
        runVariantWorkbook(request, ventilatedOffice(), climateAt({-10, 0, 10}));
    EXPECT_THAT(outcome.notes, testing::Contains(Strings(32411).arg("Varianter.xlsx", "Output Night")));
    // No later variant is read: the project is the one of column B, wall U-value 0.1.
    EXPECT_EQ(outcome.variants, 1);
    ASSERT_TRUE(outcome.lastVariant);
    EXPECT_EQ(outcome.lastVariant->building.walls.Bv_Wall(Facade::East).uValue, wallU(2));
    const ReadWorkbook after = readWorkbook(path);
    EXPECT_EQ(after.sheet("Output Night"), nullptr);
    EXPECT_EQ(after.sheet("Tidigare")->cells, before.sheet("Tidigare")->cells);
    // "Output Day" has column B of the first variant, where the workbook's own figures stood before.
    EXPECT_NE(after.sheet("Output Day")->at(26, 2), before.sheet("Output Day")->at(26, 2));
    EXPECT_EQ(after.sheet("Output Day")->at(26, 3), before.sheet("Output Day")->at(26, 3));
    EXPECT_EQ(after.sheet("Output Total")->cells, before.sheet("Output Total")->cells);
}

TEST(VariantWorkbook, PreparingNamesTheDefaultSheetsAndKeepsTheVariantsBesideTheInputColumns) {
    // Saved by LibreOffice: a sheet of notes before the two sheets "Blad1" and "Blad2" of a new workbook.
    const QString path = freshFolder() + "/Ny.xlsx";
    writeFile(path, readFile(QStringLiteral(EXCHANGE_FIXTURES "/Ny.xlsx")));
    Project project = ventilatedOffice();
    project.building.walls.Bv_Wall(Facade::East).uValue = 0.3F;
    prepareVariantWorkbook(path, project, DayType::Workday);

    ReadWorkbook workbook = readWorkbook(path);
    QStringList names;
    for (const ReadSheet& sheet : workbook.sheets) names << sheet.name;
    EXPECT_EQ(names,
              QStringList({"Anteckningar", inputSheetName, "Output Total", "Output Day", "Output Night"}));
    EXPECT_EQ(workbook.sheets[0].at(1, 1), CellValue(QString("Kontor, tio varianter")));
    EXPECT_EQ(workbook.sheet(inputSheetName)->at(9, 2),
              CellValue(double(0.3F)));  // 0.300000011920929, exactly the single-precision value
    EXPECT_EQ(workbook.sheet("Output Night")->at(2, 3), CellValue(QString("sofxdfvgds rt")));
    // Column B read back gives the building again.
    Project read = ventilatedOffice();
    const ReadSheet* input = workbook.sheet(inputSheetName);
    const VariantReading reading = readVariantColumn(
        read, DayType::Workday, [&](int row) { return inputCell(*input, row, 2); },
        [](const QString&) { return HeatFile::Readable; });
    EXPECT_TRUE(reading.complete);
    EXPECT_EQ(read.building, project.building);
    // The labels stand to the right and the values in the middle of their fitted columns, column B
    // selected; the units' column has no entry of its own.
    const ZipPackage package = readZipPackage(path);
    const auto parts = workbook_parts::sheetParts(package, path);
    const auto inputPart = std::ranges::find_if(
        parts, [](const workbook_parts::SheetPart& part) { return part.name == inputSheetName; });
    ASSERT_NE(inputPart, parts.end());
    const std::string inputXml = package.find(inputPart->part)->toStdString();
    EXPECT_THAT(inputXml, testing::ContainsRegex(R"(<col min="1" max="1" width="[0-9.]+" bestFit="1")"));
    EXPECT_THAT(inputXml, testing::ContainsRegex(R"(<col min="2" max="2" width="[0-9.]+" bestFit="1")"));
    EXPECT_THAT(inputXml, testing::Not(testing::HasSubstr(R"(<col min="3")")));
    EXPECT_THAT(inputXml, testing::HasSubstr(R"(sqref="B:B")"));
    const std::string styles = package.find("xl/styles.xml")->toStdString();
    EXPECT_THAT(styles, testing::HasSubstr(R"(<alignment horizontal="right" vertical="top"/>)"));
    EXPECT_THAT(styles, testing::HasSubstr(R"(<alignment horizontal="center" vertical="top"/>)"));

    // Preparing again rewrites columns A to C from the project; a variant in column D stays, no sheet is
    // added.
    WorkbookEditor editor(path);
    editor.setNumber(inputSheetName, 9, 4, 0.7);
    editor.save(path);
    project.building.walls.Bv_Wall(Facade::East).uValue = 0.5F;
    prepareVariantWorkbook(path, project, DayType::Workday);
    workbook = readWorkbook(path);
    EXPECT_EQ(workbook.sheets.size(), 5);
    EXPECT_EQ(workbook.sheet(inputSheetName)->at(9, 2), CellValue(0.5));
    EXPECT_EQ(workbook.sheet(inputSheetName)->at(9, 4), CellValue(0.7));
}

TEST(VariantWorkbook, PreparingAWorkbookThatIsNotThereSaysThatItMustExistAndMakesNone) {
    const QString path = freshFolder() + "/Varianter.xlsx";
    try {
        prepareVariantWorkbook(path, ventilatedOffice(), DayType::Workday);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), Strings(20501).arg(QDir::toNativeSeparators(path)));
        EXPECT_THAT(error.message().toStdString(), testing::HasSubstr("finns inte"));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A workbook whose only sheet is the user's own, under a name of its own, gets an input sheet added beside
// it: the user's columns A to C are not written over.
TEST(VariantWorkbook, PreparingAWorkbookWithoutADefaultSheetKeepsTheUsersSheetAsItWas) {
    const QString path = freshFolder() + "/Egen.xlsx";
    Sheet own{.name = "Mina siffror"};
    own.setText(1, 1, "Fastighet");
    own.setNumber(3, 2, 1234.0);
    own.setText(5, 3, "kWh");
    writeWorkbook(path, {own});
    prepareVariantWorkbook(path, ventilatedOffice(), DayType::Workday);

    const ReadWorkbook workbook = readWorkbook(path);
    QStringList names;
    for (const ReadSheet& sheet : workbook.sheets) names << sheet.name;
    EXPECT_EQ(names,
              QStringList({"Mina siffror", inputSheetName, "Output Total", "Output Day", "Output Night"}));
    const ReadSheet* kept = workbook.sheet("Mina siffror");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->at(1, 1), CellValue(QString("Fastighet")));
    EXPECT_EQ(kept->at(3, 2), CellValue(1234.0));
    EXPECT_EQ(kept->at(5, 3), CellValue(QString("kWh")));
}

TEST(VariantWorkbook, BoughtEnergyIsInKilowattHours) {
    // An oil boiler buys cubic metres of 9 960 kWh, and 0.85 of each kWh becomes heat.
    constexpr int oilBoiler = 7;
    Project project = plainBox();
    project.HeatingSystem.units = {standardUnit(shippedEnergyCatalogue(), oilBoiler)};
    const ::Run run = calculate(project, climateAt({-10, 0, 10}));
    Sheet sheet;
    writeOutputColumn(sheet, OutputKind::Total, 2, run, {});
    const double produced = std::get<double>(sheet.cells.at({45, 2}).value);
    ASSERT_GT(produced, 1000);
    EXPECT_NEAR(std::get<double>(sheet.cells.at({50, 2}).value), produced / 0.85, produced * 1e-5);
}
