/*
 * These tests edit a workbook through WorkbookEditor, save it under a new path and then judge the
 * result in two ways. Values are read back with readWorkbook, while styles, widths, merges and
 * other details that the reader does not give are looked for as text in the packed XML, through
 * partOf and cellFormatOf. Edits live in the editor until save writes them, so the shared fixture
 * is only read. Where a test needs a source that it may alter or save over, it first makes its own
 * copy in a fresh folder.
 */
#include "exchange/workbook_editor.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include "exchange/workbook_reader.h"
#include "exchange/zip_package.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/common/sandbox.h"
#include "support/sheets/package_parts.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const QString fixture = QStringLiteral(EXCHANGE_FIXTURES "/Indata.xlsx");

// A part that the package lacks gives an empty string instead of a null dereference, so a
// HasSubstr check on it fails with a readable message. The text is copied out before the package
// goes out of scope.
std::string partOf(const QString& path, const QString& part) {
    const ZipPackage package = readZipPackage(path);
    return package.find(part) ? package.find(part)->toStdString() : std::string();
}

}  // namespace

TEST(WorkbookEditor, ChangesCellsAndAddsSheetsKeepingTheRestOfTheWorkbook) {
    const QString path = freshFolder() + "/Ändrad.xlsx";
    WorkbookEditor editor(fixture);
    EXPECT_EQ(editor.sheetNames(), QStringList({"Indata", "Övrigt"}));
    editor.setNumber("Indata", 2, 2, 2000);         // a styled number
    // The trailing space and the markup characters must all survive the round trip: the text is
    // compared whole after reading, so a missing escape or a trimmed blank shows.
    editor.setText("indata", 7, 1, "Ny & <rad> ");  // a new row, found regardless of case
    // B3 held a formula whose value was 2469; had the formula stayed beside the new value, a
    // spreadsheet would calculate 0.1 away again.
    editor.setNumber("Indata", 3, 2, 0.1);          // a formula gives way to the value
    editor.clearCell("Indata", 4, 2);
    editor.clearCell("Indata", 8, 8);                // nothing there: nothing to do
    // Column 5 is E, beyond the fixture's last column D, so a cell written here by mistake would
    // show both in the cell count and in the dimension checked below.
    editor.setNumber("Indata", 9, 5, std::nan(""));  // not finite: left empty
    editor.setNumber("Indata", 12, 1, 1e-300);

    Sheet result{.name = "Resultat"};
    result.setText(1, 1, "Energi", true);
    result.setNumber(2, 1, 123.456, "0.0");
    result.setNumber(2, 2, 7.0, "0.0", true);
    result.columnWidths[1] = 20;
    editor.putSheet(result);
    // A sheet that was put in can be edited by name at once, before any save.
    editor.setText("Resultat", 3, 1, "sist");
    EXPECT_EQ(editor.sheetNames(), QStringList({"Indata", "Övrigt", "Resultat"}));
    editor.save(path);

    const ReadWorkbook workbook = readWorkbook(path);
    ASSERT_EQ(workbook.sheets.size(), 3);
    const ReadSheet& indata = workbook.sheets[0];
    EXPECT_EQ(indata.at(2, 2), CellValue(2000.0));
    EXPECT_EQ(indata.at(7, 1), CellValue(QString("Ny & <rad> ")));
    EXPECT_EQ(indata.at(3, 2), CellValue(0.1));
    EXPECT_EQ(indata.at(4, 2), CellValue());
    EXPECT_EQ(indata.at(12, 1), CellValue(1e-300));
    EXPECT_EQ(indata.at(1, 1), CellValue(QString("Namn")));
    EXPECT_EQ(indata.at(6, 3), CellValue(QString("U-värde 0,25")));
    EXPECT_EQ(indata.at(9, 4), CellValue(-0.125));
    // Only cells with contents count: the fixture's 14, less the cleared B4, plus the new A7 and
    // A12, make 15. B2 and B3 were filled before and change nothing in the sum.
    EXPECT_EQ(indata.cells.size(), 15u);
    EXPECT_EQ(workbook.sheets[1].at(1, 1), CellValue(QString("Behåll mig")));
    EXPECT_EQ(workbook.sheets[2].name, "Resultat");
    EXPECT_EQ(workbook.sheets[2].at(2, 1), CellValue(123.456));
    EXPECT_EQ(workbook.sheets[2].at(3, 1), CellValue(QString("sist")));

    // The other sheet and the shared strings are the same bytes; the changed cell keeps its style.
    for (const char* part : {"xl/worksheets/sheet2.xml", "xl/sharedStrings.xml", "docProps/core.xml"})
        EXPECT_EQ(partOf(path, part), partOf(fixture, part)) << part;
    const std::string sheet = partOf(path, "xl/worksheets/sheet1.xml");
    EXPECT_THAT(sheet, HasSubstr("<c r=\"B2\" s=\"1\"><v>2000</v></c>"));
    // Clearing takes the value and the formula but leaves the element with its style, so the
    // cell's formatting outlives its contents.
    EXPECT_THAT(sheet, HasSubstr("<c r=\"B4\" s=\"0\"/>"));
    // The range grows to row 12 for A12 and stays at column D, as neither the cleared H8 nor the
    // non-finite E9 made a cell.
    EXPECT_THAT(sheet, HasSubstr("<dimension ref=\"A1:D12\"/>"));
    // The header and footer stand after the cell data in a worksheet, so this shows that the tail
    // of the rewritten part was carried over.
    EXPECT_THAT(sheet, HasSubstr("<headerFooter"));
    // Formulas elsewhere may still hold values calculated from the old cells; this flag has a
    // spreadsheet recalculate them all when it opens the file.
    EXPECT_THAT(partOf(path, "xl/workbook.xml"), HasSubstr("fullCalcOnLoad=\"1\""));
    const std::string styles = partOf(path, "xl/styles.xml");
    EXPECT_THAT(styles, HasSubstr("<b/>"));
    EXPECT_THAT(styles, HasSubstr("formatCode=\"0.0\""));
    // A new part must be declared in the content types as well as packed, or a spreadsheet takes
    // the package for damaged.
    EXPECT_THAT(partOf(path, "[Content_Types].xml"), HasSubstr("/xl/worksheets/sheet3.xml"));
    EXPECT_THAT(partOf(path, "xl/worksheets/sheet3.xml"), HasSubstr("width=\"20\""));
}

TEST(WorkbookEditor, PuttingASheetOfAKnownNameReplacesItInItsPlace) {
    const QString folder = freshFolder();
    WorkbookEditor editor(fixture);
    // The name differs from the fixture's "Övrigt" in case alone, Ö included, so the match must
    // fold letters outside ASCII too.
    Sheet first{.name = "ÖVRIGT"};
    first.setText(1, 1, "först");
    editor.putSheet(first);
    Sheet second{.name = "Övrigt"};
    second.setNumber(5, 3, 42.0);
    editor.putSheet(second);  // the latest one holds
    EXPECT_EQ(editor.sheetNames(), QStringList({"Indata", "Övrigt"}));
    editor.save(folder + "/Ny.xlsx");
    // Saving must not use up the pending changes: the second file is written from the same editor
    // and has to pass the same checks as the first.
    editor.save(folder + "/Igen.xlsx");  // saving twice gives the same

    for (const QString name : {"/Ny.xlsx", "/Igen.xlsx"}) {
        const ReadWorkbook workbook = readWorkbook(folder + name);
        ASSERT_EQ(workbook.sheets.size(), 2);
        EXPECT_EQ(workbook.sheets[1].name, "Övrigt");
        // One cell in all means that neither the fixture's "Behåll mig" nor the first sheet's
        // "först", both in A1, is left under the second sheet.
        EXPECT_EQ(workbook.sheets[1].cells.size(), 1u);
        EXPECT_EQ(workbook.sheets[1].at(5, 3), CellValue(42.0));
        EXPECT_EQ(workbook.sheets[0].at(2, 2), CellValue(1234.5));
    }
}

// The styles that a put-in sheet needs are added once: a workbook given the same sheet again, and its column
// formatted again, is saved as it was, with no second copy of its fonts, number formats or cell formats.
TEST(WorkbookEditor, PuttingTheSameSheetAgainAddsNoStyles) {
    Sheet result{.name = "Resultat"};
    result.setText(1, 1, "Energi", true);
    result.setNumber(2, 1, 123.456, "0.0");
    result.setNumber(2, 2, 7.0, "0.0", true);
    result.setNumber(3, 2, 8.0, "0.00");
    // Each call opens a new editor, so the second round knows the styles of the first only from
    // the saved file and must recognise them there.
    const auto putInto = [&](const QString& from, const QString& to) {
        WorkbookEditor editor(from);
        editor.putSheet(result);
        // The alignment gives column B further cell formats on top of those the sheet brings. The
        // second round therefore has to find both the plain and the aligned ones again.
        editor.formatColumn("Resultat", 2, WorkbookEditor::Alignment::Right);
        editor.save(to);
    };
    const QString folder = freshFolder();
    putInto(fixture, folder + "/En.xlsx");
    putInto(folder + "/En.xlsx", folder + "/Två.xlsx");
    expectSameParts(folder + "/En.xlsx", folder + "/Två.xlsx");
    // Two files would also be equal if no styles were written at all, so one of the formats is
    // looked for by its code.
    EXPECT_THAT(partOf(folder + "/Två.xlsx", "xl/styles.xml"), HasSubstr("formatCode=\"0.00\""));
}

TEST(WorkbookEditor, AFailedSaveLeavesTheOldFileAndNamesTheNewOne) {
    // The file is read on construction, so a missing one is reported here and not at the first
    // edit or save.
    EXPECT_THROW(WorkbookEditor(freshFolder() + "/Saknas.xlsx"), FileError);
    const QString folder = freshFolder();
    const QString path = folder + "/Bok.xlsx";
    // A copy, because this test ends by saving over the file that it opened.
    writeFile(path, readFile(fixture));
    WorkbookEditor editor(path);
    editor.setNumber("Indata", 2, 2, 1);
    try {
        editor.save(folder + "/saknad mapp/Bok.xlsx");
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_THAT(error.message().toStdString(), HasSubstr("saknad mapp"));
    }
    // The failed save went to another path, and the edit made before it has not reached the source
    // either: the bytes are still the fixture's.
    EXPECT_EQ(readFile(path), readFile(fixture));
    // The editor stays usable after the failure and still holds its edit, so the same change can
    // be saved elsewhere, here over its own source.
    editor.save(path);
    EXPECT_EQ(readWorkbook(path).sheets[0].at(2, 2), CellValue(1.0));
}

TEST(WorkbookEditor, RenamesASheetUnlessTheNameIsTaken) {
    const QString path = freshFolder() + "/Omdöpt.xlsx";
    WorkbookEditor editor(fixture);
    EXPECT_FALSE(editor.renameSheet("Saknas", "Resultat"));
    EXPECT_FALSE(editor.renameSheet("Övrigt", "INDATA"));  // taken, regardless of case
    // The old name is found regardless of case, and the new one holds characters that must be
    // escaped in the workbook's XML.
    EXPECT_TRUE(editor.renameSheet("övrigt", "Resultat & <sammanfattning>"));
    // The new name holds for the calls that follow, without a save in between.
    editor.setText("Resultat & <sammanfattning>", 2, 1, "ny");
    EXPECT_EQ(editor.sheetNames(), QStringList({"Indata", "Resultat & <sammanfattning>"}));
    editor.save(path);

    const ReadWorkbook workbook = readWorkbook(path);
    ASSERT_EQ(workbook.sheets.size(), 2);
    EXPECT_EQ(workbook.sheets[1].name, "Resultat & <sammanfattning>");
    EXPECT_EQ(workbook.sheets[1].at(1, 1), CellValue(QString("Behåll mig")));
    EXPECT_EQ(workbook.sheets[1].at(2, 1), CellValue(QString("ny")));
    EXPECT_EQ(workbook.sheets[0].at(2, 2), CellValue(1234.5));
}

TEST(WorkbookEditor, FormatsAColumnAsASpreadsheetsColumnCommandsDo) {
    // The fixture's first sheet given a width for columns A to C and two merged ranges, one across A and B.
    const QString source = freshFolder() + "/Indata.xlsx";
    ZipPackage package = readZipPackage(fixture);
    QString sheet = QString::fromUtf8(*package.find("xl/worksheets/sheet1.xml"));
    // The order of elements in a worksheet is fixed: the column widths go before the cell data,
    // and the merged ranges after it but before the print options.
    sheet.replace("<sheetData>",
                  R"(<cols><col min="1" max="3" width="20" customWidth="1"/></cols><sheetData>)");
    sheet.replace("<printOptions",
                  R"(<mergeCells count="2"><mergeCell ref="A10:B11"/><mergeCell ref="C12:D12"/></mergeCells>)"
                  "<printOptions");
    package.put("xl/worksheets/sheet1.xml", sheet.toUtf8());
    writeZipPackage(source, package);

    const QString path = freshFolder() + "/Formaterad.xlsx";
    WorkbookEditor editor(source);
    editor.setText("Indata", 7, 1, "Atemp, m²");  // set before, counted in the width
    editor.formatColumn("Indata", 1, WorkbookEditor::Alignment::Right);
    editor.formatColumn("Indata", 2, WorkbookEditor::Alignment::Centre, true);
    editor.save(path);

    const std::string result = partOf(path, "xl/worksheets/sheet1.xml");
    // "Atemp, m²" is nine characters of 7 pixels, and 5 pixels of margin: 68/7 = 9.71 characters, to 1/256;
    // column B's longest is "#DIV/0!", 54/7 = 7.71.
    EXPECT_THAT(result, HasSubstr(R"(<col min="1" max="1" width="9.7109375" bestFit="1" customWidth="1")"));
    // Both widths are cut down to a whole 1/256, not rounded: 68/7 · 256 = 2486.86 gives 2486/256
    // = 9.7109375, and 54/7 · 256 = 1974.86 gives 1974/256 = 7.7109375.
    EXPECT_THAT(result, HasSubstr(R"(<col min="2" max="2" width="7.7109375" bestFit="1" customWidth="1")"));
    // The one entry for columns 1 to 3 is split: A and B get entries of their own, and C keeps the
    // old width in what remains.
    EXPECT_THAT(result, HasSubstr(R"(<col min="3" max="3" width="20" customWidth="1"/>)"));
    // A10:B11 touches the formatted columns and is dissolved, C12:D12 does not and stays; the
    // count attribute must follow, from 2 to 1.
    EXPECT_THAT(result, HasSubstr(R"(<mergeCells count="1"><mergeCell ref="C12:D12"/></mergeCells>)"));
    EXPECT_THAT(result, HasSubstr(R"(<selection activeCell="B1" sqref="B:B"/>)"));
    // The selection is moved to the column formatted last, with no selection of A1 left beside it.
    EXPECT_THAT(result, Not(HasSubstr("sqref=\"A1\"")));

    // Each cell keeps its font and number format, aligned across as asked and at the top, with nothing else.
    const std::string bold = cellFormatOf(path, "A1");
    EXPECT_THAT(bold, HasSubstr(R"(fontId="4")"));
    EXPECT_THAT(bold, HasSubstr(R"(<alignment horizontal="right" vertical="top"/>)"));
    // The new alignment replaces the old one; "general" left in the format would mean that the two
    // had been merged.
    EXPECT_THAT(bold, Not(HasSubstr("general")));
    // A7 was made by setText just before, so a cell that the source did not have is aligned like
    // the others.
    EXPECT_THAT(cellFormatOf(path, "A7"), HasSubstr(R"(<alignment horizontal="right" vertical="top"/>)"));
    EXPECT_THAT(cellFormatOf(path, "B2"), HasSubstr(R"(fontId="4")"));
    EXPECT_THAT(cellFormatOf(path, "B2"), HasSubstr(R"(<alignment horizontal="center" vertical="top"/>)"));
    EXPECT_THAT(cellFormatOf(path, "C6"), HasSubstr(R"(horizontal="general")"));  // column C as it was
    EXPECT_EQ(readWorkbook(path).sheets[0].at(2, 2), CellValue(1234.5));
}
