/*
 * These tests check the files that writeWorkbook makes from Sheet values, and how its failures are
 * told. The packages are unpacked with CMake's archive tool and searched as plain XML, so a
 * mistake shared by the program's own writer and reader cannot hide. The failure tests aim at a
 * folder that does not exist, or narrow the process's temporary folder and file size for the
 * length of one write.
 */
#include "exchange/workbook.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <QProcess>

#include "platform/error.h"
#include "platform/files.h"
#include "support/common/sandbox.h"

using testing::HasSubstr;

namespace {

std::string partOf(const QString& workbook, const QString& name) {
    const QString folder = freshFolder();
    // The archive tool unpacks into the current folder, hence the change of folder around it;
    // cmake must be on the path.
    EXPECT_EQ(QProcess::execute("cmake", {"-E", "chdir", folder, "cmake", "-E", "tar", "xf", workbook}), 0);
    return readFile(folder + '/' + name).toStdString();
}

}  // namespace

TEST(Workbook, NumbersAreNumbersAndTextsAreNeverFormulas) {
    Sheet sheet{.name = "År 1/2"};
    sheet.setText(1, 1, "=1+1");
    sheet.setNumber(2, 2, 1.5, "0");
    sheet.setNumber(2, 1, NAN);
    const QString path = freshFolder() + "/Kök.xlsx";
    // The same sheet goes in twice, and the checks below read the second copy, so a repeated name
    // must not stop the writing.
    writeWorkbook(path, {sheet, sheet});

    const std::string cells = partOf(path, "xl/worksheets/sheet2.xml");
    EXPECT_THAT(cells, testing::ContainsRegex("<c r=\"B2\" s=\".\"><v>1.5</v>"));
    EXPECT_THAT(cells, testing::Not(testing::AnyOf(HasSubstr("<f>"), HasSubstr("r=\"A2\""))));
    EXPECT_THAT(partOf(path, "xl/sharedStrings.xml"), HasSubstr("<t>=1+1</t>"));
    EXPECT_THAT(partOf(path, "xl/workbook.xml"), HasSubstr("År 1 2"));
    // The apostrophe keeps a pasted "=1+1" a text. Here 1.5 appears as its format "0" shows it, 2,
    // though the file stores 1.5, and the NAN leaves its field empty.
    EXPECT_EQ(sheet.tabSeparated(2, 2), "'=1+1\t\n\t2\n");
}

TEST(Workbook, RowHeightsAndWrappedTextsReachTheFile) {
    Sheet sheet{.name = "Summa"};
    sheet.setText(9, 1, "Köpt energi till uppvärmning och ventilation");
    sheet.cells.at({9, 1}).wrap = true;
    // The height must be marked as custom in the file, or a spreadsheet may fit the row to its
    // text instead.
    sheet.rowHeights[9] = 47.25;
    const QString path = freshFolder() + "/rows.xlsx";
    writeWorkbook(path, {sheet});
    EXPECT_THAT(partOf(path, "xl/worksheets/sheet1.xml"),
                testing::ContainsRegex("<row r=\"9\"[^>]*ht=\"47.25\"[^>]*customHeight=\"1\""));
    EXPECT_THAT(partOf(path, "xl/styles.xml"), HasSubstr("wrapText=\"1\""));
}

TEST(Workbook, AStoredFigureKeepsTheDecimalsItWasGiven) {
    // As doubles, these floats would read 3.650000095367432, 0.10000000149011612 and so on.
    const std::pair<float, double> figures[]{
        {3.65F, 3.65}, {0.1F, 0.1}, {-1234.567F, -1234.567}, {1e-7F, 1e-7}, {16777216.0F, 16777216}};
    Sheet sheet;
    for (const auto& [figure, decimal] : figures) {
        sheet.setNumber(1, 1, figure, "0.00");
        // The comparison is exact on purpose: a float merely widened to double would differ from
        // the decimal.
        EXPECT_EQ(std::get<double>(sheet.cells.at({1, 1}).value), decimal) << decimal;
    }
}

TEST(Workbook, AFailureIsReported) {
    EXPECT_THROW(writeWorkbook(freshFolder() + "/no/such/folder.xlsx", {Sheet()}), FileError);
}

/// The message of a workbook written to `target` while the temporary folder is `temporary`, and the files may
/// grow to `mostBytes`.
std::string failureWith(const QString& target, const QString& temporary, rlim_t mostBytes) {
    const QByteArray kept = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.toLocal8Bit());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    // Only the soft limit is lowered; the hard one stays, so that the old value can be set again
    // afterwards.
    limit.rlim_cur = mostBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string message;
    try {
        Sheet sheet{.name = "Blad1"};
        sheet.setText(1, 1, QString(4000, 'x'));
        writeWorkbook(target, {sheet});
    } catch (const FileError& error) {
        message = error.message().toStdString();
    }
    // The limit and TMPDIR belong to the whole process, so both are put back before anything is
    // checked. An empty message means that the write did not fail.
    setrlimit(RLIMIT_FSIZE, &before);
    qputenv("TMPDIR", kept);
    return message;
}

// A draft that cannot be written in the temporary folder is told with that folder and the reason; the
// target, which lies elsewhere, is named too.
TEST(Workbook, ADraftThatCannotBeWrittenNamesTheTemporaryFolder) {
    const QString target = freshFolder() + "/old.xlsx";
    const QString temporary = freshFolder();
    // If the target lay inside the temporary folder, its path alone would satisfy the check for
    // that folder's name.
    ASSERT_FALSE(target.startsWith(temporary));
    const std::string full = failureWith(target, temporary, 512);
    EXPECT_THAT(full, HasSubstr(QDir::toNativeSeparators(temporary).toStdString()));
    EXPECT_THAT(full, HasSubstr(fileFaultMessage(FileFault::DiskFull, {}).toStdString()));
    EXPECT_THAT(full, HasSubstr(QDir::toNativeSeparators(target).toStdString()));
}
