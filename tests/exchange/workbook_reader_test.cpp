/*
 * These tests check what readWorkbook makes of a package: typed cells, names and limits, and the
 * FileError that must name the file when it cannot be read. Ordinary contents come from a fixture;
 * rarer XML comes from handMadeWorkbook, which packs a worksheet and a table of shared strings
 * given as text. The last test needs no file and turns cell references into rows and columns and
 * back.
 */
#include "exchange/workbook_reader.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>

#include "exchange/workbook_parts.h"

#include "exchange/zip_package.h"
#include "platform/error.h"
#include "support/common/sandbox.h"
#include "support/common/time_budget.h"

using testing::HasSubstr;

namespace {

const QString fixture = QStringLiteral(EXCHANGE_FIXTURES "/Indata.xlsx");

/// A workbook of one sheet whose XML is given, packed by hand.
QString handMadeWorkbook(const QByteArray& sheetXml, const QByteArray& sharedXml) {
    // The parts form a chain that the reader has to follow: the package's relationships lead to
    // the workbook, and the workbook's own lead to the sheet and the strings. The names a.xml and
    // strings.xml are not the usual ones, so guessing them would fail. One target is absolute,
    // "/xl/worksheets/a.xml", the other relative to the workbook's folder, "strings.xml" for
    // xl/strings.xml.
    ZipPackage package;
    package.put("[Content_Types].xml",
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>");
    package.put(
        "_rels/.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    package.put(
        "xl/workbook.xml",
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
        "name=\"Blad\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    package.put(
        "xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"/xl/worksheets/a.xml\"/><Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
        "Target=\"strings.xml\"/></Relationships>");
    package.put("xl/worksheets/a.xml", sheetXml);
    package.put("xl/strings.xml", sharedXml);
    // A fresh folder for each call lets several workbooks of the same name exist at once, as the
    // array of refused files needs.
    const QString path = freshFolder() + "/Hand.xlsx";
    writeZipPackage(path, package);
    return path;
}

}  // namespace

TEST(WorkbookReader, ReadsTheTypedCellsOfAWorkbookSavedByASpreadsheet) {
    const ReadWorkbook workbook = readWorkbook(fixture);
    ASSERT_EQ(workbook.sheets.size(), 2);
    EXPECT_EQ(workbook.sheets[0].name, "Indata");
    EXPECT_EQ(workbook.sheets[1].name, "Övrigt");
    // The result points into workbook.sheets, so it holds only as long as the workbook does; an
    // unknown name gives null.
    EXPECT_EQ(workbook.sheet("övrigt"), &workbook.sheets[1]);
    EXPECT_EQ(workbook.sheet("Saknas"), nullptr);

    const ReadSheet& sheet = *workbook.sheet("Indata");
    EXPECT_EQ(sheet.at(1, 1), CellValue(QString("Namn")));          // shared string
    EXPECT_EQ(sheet.at(2, 2), CellValue(1234.5));                   // number
    EXPECT_EQ(sheet.at(3, 2), CellValue(2469.0));                   // a formula's value
    EXPECT_EQ(sheet.at(4, 2), CellValue(CellError{"#DIV/0!"}));     // error
    EXPECT_EQ(sheet.at(6, 3), CellValue(QString("U-värde 0,25")));  // a formula's text
    EXPECT_EQ(sheet.at(9, 4), CellValue(-0.125));
    EXPECT_EQ(sheet.at(7, 1), CellValue());
    // number() also takes a text that reads as a number with a decimal comma; a text such as
    // "Namn" gives nullopt, not 0.
    EXPECT_EQ(sheet.number(6, 2), 0.25);  // a text "0,25"
    EXPECT_EQ(sheet.number(1, 1), std::nullopt);
    // Both ends come from D9, the cell that holds -0.125.
    EXPECT_EQ(sheet.lastRow(), 9);
    EXPECT_EQ(sheet.lastColumn(), 4);
    EXPECT_EQ(workbook.sheets[1].at(1, 1), CellValue(QString("Behåll mig")));
}

TEST(WorkbookReader, ReadsInlineAndRichTextsTruthValuesAndCellsWithoutReferences) {
    // A row or cell without a reference follows the one before it. The first row is 2 and its
    // cells become A2 to D2; the next row becomes 3, where the cells after C3 become D3, E3 and
    // F3.
    const QString path = handMadeWorkbook(
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"2\"><c t=\"inlineStr\"><is><t>inline</t></is></c><c t=\"b\"><v>1</v></c><c "
        "t=\"b\"><v>0</v></c>"
        "<c t=\"s\"><v>0</v></c></row>"
        "<row><c r=\"C3\" t=\"s\"><v>1</v></c><c><v>1E-3</v></c><c t=\"e\"><v>#N/A</v></c><c s=\"2\"/></row>"
        "</sheetData></worksheet>",
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><r><t>fet</t></r>"
        "<r><rPr><b/></rPr><t xml:space=\"preserve\"> text</t></r><rPh><t>uttal</t></rPh></si>"
        "<si><t>rad_x000A_två_x005F_x0041_</t></si></sst>");
    const ReadWorkbook workbook = readWorkbook(path);
    const ReadSheet& sheet = workbook.sheets.at(0);
    EXPECT_EQ(sheet.name, "Blad");
    EXPECT_EQ(sheet.at(2, 1), CellValue(QString("inline")));
    EXPECT_EQ(sheet.at(2, 2), CellValue(true));
    EXPECT_EQ(sheet.at(2, 3), CellValue(false));
    // The runs of a rich text are joined, with the leading space of the second kept, and the
    // phonetic reading "uttal" is left out.
    EXPECT_EQ(sheet.at(2, 4), CellValue(QString("fet text")));
    // _x000A_ is a line feed. _x005F_ is an escaped underscore, and the "x0041_" after it is plain
    // text: decoding the result once more would wrongly turn it into "A".
    EXPECT_EQ(sheet.at(3, 3), CellValue(QString("rad\ntvå_x0041_")));
    EXPECT_EQ(sheet.at(3, 4), CellValue(0.001));
    EXPECT_EQ(sheet.at(3, 5), CellValue(CellError{"#N/A"}));
    // Four cells in row 2 and three in row 3.
    EXPECT_EQ(sheet.cells.size(), 7u);  // the styled empty cell holds nothing
}

TEST(WorkbookReader, RefusesWhatIsNoWorkbookWithTheFilesName) {
    const QString folder = freshFolder();
    // In turn: a file that does not exist, a cell that points to shared string 5 of an empty
    // table, and a sheet whose number is no number and whose XML breaks off.
    const QString paths[]{
        folder + "/Saknas.xlsx",
        handMadeWorkbook("<worksheet><sheetData><row><c t=\"s\"><v>5</v></c></row></sheetData></worksheet>",
                         "<sst/>"),
        handMadeWorkbook("<worksheet><sheetData><row><c><v>inget tal</v></c>", "<sst/>"),
    };
    for (const QString& path : paths) {
        try {
            readWorkbook(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const FileError& error) {
            EXPECT_THAT(error.message().toStdString(), HasSubstr(QFileInfo(path).fileName().toStdString()));
        }
    }
}

// The sheets that are read hold far less; only the sheets asked for are read, so another one may be large.
TEST(WorkbookReader, RefusesASheetOfMoreThanASheetMayHoldAndReadsOnlyTheSheetsAskedFor) {
    // One row is 26 bytes of XML, so the quotient rounded down plus one is just enough to pass the
    // limit by the rows alone. With a limit of 100 bytes it would be 3 + 1 = 4 rows, 104 bytes.
    const qsizetype rows = workbook_parts::mostSheetBytes / 26 + 1;
    const QString path =
        handMadeWorkbook("<worksheet><sheetData>" + QByteArray("<row><c><v>1</v></c></row>").repeated(rows) +
                             "</sheetData></worksheet>",
                         "<sst/>");
    // An empty list asks for every sheet, and "blad" finds "Blad" regardless of case; both must
    // reach the oversized sheet and be refused.
    for (const QStringList& only : {QStringList(), QStringList{"blad"}}) {
        try {
            readWorkbook(path, only);
            ADD_FAILURE() << "read";
        } catch (const FileError& error) {
            EXPECT_THAT(error.message().toStdString(), HasSubstr("Hand.xlsx"));
            EXPECT_THAT(error.message().toStdString(), HasSubstr("4 MB"));
        }
    }
    // No sheet has this name, so the large one is passed over unread and the result is empty,
    // without an error.
    EXPECT_TRUE(readWorkbook(path, {"Annat"}).sheets.isEmpty());
}

// Escapes are taken in one pass: a text of many of them reads as quickly as any other.
TEST(WorkbookReader, ATextOfManyEscapesIsReadInOnePass) {
    const QString path =
        handMadeWorkbook("<worksheet><sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>",
                         "<sst><si><t>" + QByteArray("_x0041_").repeated(40'000) + "</t></si></sst>");
    // The clock starts after the file is made, so only the reading and the comparison are timed.
    // Work that grew with the square of the 40,000 escapes would overrun the budget.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(readWorkbook(path).sheets.at(0).at(1, 1), CellValue(QString(40'000, 'A')));
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
}

TEST(WorkbookReader, CellReferencesGoBothWays) {
    // Column letters count in base 26 without a zero: AA is 26 + 1 = 27, AZ is 26 + 26 = 52, and
    // XFD is 24 · 676 + 6 · 26 + 4 = 16384. XFD1048576 is the last cell that a sheet can have.
    const struct {
        const char* reference;
        int row, column;
    } cases[]{{"A1", 1, 1}, {"Z9", 9, 26}, {"AA10", 10, 27}, {"AZ1", 1, 52}, {"XFD1048576", 1048576, 16384}};
    for (const auto& c : cases) {
        EXPECT_EQ(cellReference(c.row, c.column), c.reference);
        EXPECT_EQ(parseCellReference(QString(c.reference)), std::pair(c.row, c.column)) << c.reference;
    }
    EXPECT_EQ(parseCellReference(u"$B$3"), std::pair(3, 2));
    // Each breaks one rule: nothing at all, no row, no column, row 0, one column too many, one row
    // too many, a sign, and a letter outside A to Z.
    for (const char* wrong : {"", "A", "1", "A0", "XFE1", "A1048577", "A-1", "Ö1"})
        EXPECT_EQ(parseCellReference(QString(wrong)), std::nullopt) << wrong;
}
