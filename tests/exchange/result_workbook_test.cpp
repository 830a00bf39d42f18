/*
 * Exports runs to a workbook and reads the file back to check the cells, the messages and the run
 * counter. StartExcelDoc makes the workbook with its first run, and AddExcelDoc appends a run to
 * an existing one. ExcelResults_Class carries the state between the calls: the paths, the comment,
 * the number of runs and the next free column. The project is saved through a callback, and the
 * questions go to a recorder that also gives the answers. The refused or failed starts must leave
 * the run count at 0.
 */
#include "exchange/result_workbook.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "exchange/workbook_reader.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/held_to_permissions.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/sheets/package_parts.h"

namespace {

TEST(ResultWorkbook, RunsFillColumnsAndEachRunSavesItsProject) {
    Project project;
    project.building.Bv_Totalyta = 100;
    ::Run run;
    run.RunResult[Term::HeatRad].Ene(DayPart::WholeDay) = 5000;
    const ExportSource source{run, project, {}};
    ExcelResults_Class t;
    t.SetProjektFiles("Exceldok", freshFolder() + "/series/Result.xlsx");
    // The workbook's path has to be set first, since the project's folder is taken from it.
    t.SetProjektFiles("QH5Fil", folderPart(t.Exceldok) + "/House.qh5");
    RecordedMessages messages;
    QStringList saved;
    // Notes the name and writes nothing, so the list shows how often a project would be saved and
    // with which run number.
    const auto save = [&saved](const QString& path) { saved << namePart(path); };

    // Adding does not create the workbook. The refusal counts no run and saves no project: the
    // start that follows is still run 1, and the saved list holds just two names.
    EXPECT_FALSE(AddExcelDoc(t, source, messages, save));  // no workbook yet
    EXPECT_THAT(messages.told.value(0).toStdString(), testing::StartsWith("EXCEL fil hittas ej!"));
    ASSERT_TRUE(StartExcelDoc(t, source, messages, save));
    EXPECT_EQ(messages.titles, QStringList({"Saknad fil", "Ny fil"}));  // and the question to make it
    EXPECT_EQ(t.Act_NrOfRun, 1);
    // Column 1 holds the titles and run 1 begins in column 2. Run 2 begins here, in column 6, and
    // leaves 9 as the next free one. The whole-day value stands two columns after a run's first: 4
    // for run 1 and 8 for run 2.
    EXPECT_EQ(t.NextFreeColumn, 6);
    t.Kommentar = "tätare";
    // The source refers to this run and holds no copy, so the new figure reaches the next export
    // without a new source.
    run.RunResult[Term::HeatRad].Ene(DayPart::WholeDay) = 4000;
    ASSERT_TRUE(AddExcelDoc(t, source, messages, save));
    EXPECT_EQ(t.Act_NrOfRun, 2);
    EXPECT_EQ(t.NextFreeColumn, 9);
    EXPECT_EQ(saved, QStringList({"House_1.qh5", "House_2.qh5"}));

    const ReadWorkbook book = readWorkbook(t.Exceldok);
    const ReadSheet& sheet = book.sheets.at(0);
    EXPECT_EQ(sheet.name, "Sheet1");
    EXPECT_EQ(sheet.text(1, 1), "QH5 filer");
    EXPECT_EQ(namePart(sheet.text(1, 2)), "House_1.qh5");
    EXPECT_EQ(namePart(sheet.text(1, 6)), "House_2.qh5");
    EXPECT_EQ(sheet.text(3, 6), "tätare");
    EXPECT_EQ(sheet.text(7, 1), "Radiatorvärmne");
    // The run holds 5000 and the sheet shows a thousandth of it, 5.
    EXPECT_EQ(sheet.number(7, 4), 5.0);  // kWh/m², whole day of run 1
    EXPECT_EQ(sheet.number(7, 8), 4.0);  // and of run 2

    // A free column of 1, as a template holds after a start declined, keeps the titles of column 1.
    t.NextFreeColumn = 1;
    ASSERT_TRUE(AddExcelDoc(t, source, messages, save));
    const ReadWorkbook added = readWorkbook(t.Exceldok);
    const ReadSheet& after = added.sheets.at(0);
    EXPECT_EQ(after.text(1, 1), "QH5 filer");
    EXPECT_EQ(after.text(7, 1), "Radiatorvärmne");
}

// Every run's change time, yymmddhhmmss, shows as the whole number it is, and not as 2,61228E+11.
TEST(ResultWorkbook, EveryRunsChangeTimeIsAWholeNumber) {
    Project project;
    project.building.Bv_Totalyta = 100;
    project.Pv_ChangeTime = 261228143000;
    const ::Run run;
    const ExportSource source{run, project, {}};
    ExcelResults_Class t;
    t.SetProjektFiles("Exceldok", freshFolder() + "/Result.xlsx");
    t.SetProjektFiles("QH5Fil", folderPart(t.Exceldok) + "/House.qh5");
    t.AddProjectId = 1;
    t.AddDescription = 1;
    RecordedMessages messages;
    const auto save = [](const QString&) {};
    ASSERT_TRUE(StartExcelDoc(t, source, messages, save));
    // Kept before the second export, which moves the free column on; this is where run 2 will
    // begin.
    const int later = t.NextFreeColumn;
    ASSERT_TRUE(AddExcelDoc(t, source, messages, save));
    const ReadSheet sheet = readWorkbook(t.Exceldok).sheets.at(0);
    EXPECT_EQ(sheet.number(5, 2), 261228143000.0);
    EXPECT_EQ(sheet.number(5, later), 261228143000.0);
    EXPECT_EQ(numberFormatOf(t.Exceldok, "B5"), "0");
    // Turns a column number counted from 1 into its letter, 6 into F. This works for single
    // letters only, up to column 26.
    EXPECT_EQ(numberFormatOf(t.Exceldok, QString(QChar('A' + later - 1)) + "5"), "0");
}

TEST(ResultWorkbook, MissingNamesAreRefused) {
    Project project;
    ::Run run;
    ExcelResults_Class t;
    t.KörningsID.clear();
    RecordedMessages messages;
    EXPECT_FALSE(StartExcelDoc(t, {run, project, {}}, messages, [](const QString&) {}));
    // The exact list shows that a missing run ID is told once and that nothing else is reported
    // after it.
    EXPECT_THAT(messages.told, testing::ElementsAre("KörningsID saknas"));
    EXPECT_THAT(messages.titles, testing::ElementsAre("Ofullständigt!"));
    EXPECT_EQ(t.Act_NrOfRun, 0);
}

TEST(ResultWorkbook, AWorkbookThatCannotBeReplacedIsAskedAboutUntilCancelled) {
    Project project;
    ::Run run;
    ExcelResults_Class t;
    t.SetProjektFiles("Exceldok", freshFolder() + "/Result.xlsx");
    t.SetProjektFiles("QH5Fil", folderPart(t.Exceldok) + "/House.qh5");
    makeFolder(t.Exceldok);  // a folder in the workbook's place cannot be replaced by it
    RecordedMessages messages;
    messages.choice = 1;  // Cancel
    EXPECT_FALSE(StartExcelDoc(t, {run, project, {}}, messages, [](const QString&) {}));
    // Something already stands at the path, so the only question is the one about the open file,
    // with no question about making a new workbook before it.
    EXPECT_THAT(messages.asked, testing::ElementsAre("EXCEL filen \n" + t.Exceldok +
                                                     "\nÄr öppen! stäng den och tryck på ok."));
    EXPECT_THAT(messages.titles, testing::ElementsAre("Ny fil"));
    EXPECT_EQ(t.Act_NrOfRun, 0);
}

/// Answers OK to the first choice and Cancel to any after it, so that a question asked again shows.
struct OkOnce : RecordedMessages {
    std::optional<int> choose(const QString& question, const QStringList& answers, int fallback) override {
        // The base call records the question, so the size below already counts the present one:
        // the first two questions get 0 and later ones 1. The answer of the base is dropped.
        RecordedMessages::choose(question, answers, fallback);
        return asked.size() > 2 ? 1 : 0;
    }
};

// Other failures are told with their own reason and the name of the workbook, once, and count no run.
TEST(ResultWorkbook, AWorkbookThatCannotBeWrittenSaysWhy) {
    Project project;
    ::Run run;
    enum class Given { FullDisk, ReadOnlyFolder, Plain };
    // Each case pairs a way to make writing fail with the reason the message must give. The long
    // name has 300 letters before its ending, more than the 255 bytes that common Linux file
    // systems allow for one name.
    const struct {
        const char* name;
        QString path;
        Given given;
        FileFault reason;
    } cases[]{
        {"a full disk", freshFolder() + "/Result.xlsx", Given::FullDisk, FileFault::DiskFull},
        {"a read-only folder", freshFolder() + "/Result.xlsx", Given::ReadOnlyFolder,
         FileFault::NoPermission},
        {"a name too long", freshFolder() + "/" + QString(300, 'R') + ".xlsx", Given::Plain,
         FileFault::NameTooLong},
    };
    // Writing past the file size limit raises this signal, which would end the process by default.
    // Ignored, it lets the write fail with an error the export can report.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        ExcelResults_Class t;
        t.SetProjektFiles("Exceldok", given.path);
        t.SetProjektFiles("QH5Fil",
                          folderPart(given.path) + "/House.qh5");  // the workbook stays where it was
        ASSERT_EQ(t.Exceldok, given.path);
        OkOnce messages;
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit kept = limit;
        // Only the soft limit is lowered, to 512 bytes; the hard one stays, so the process may
        // raise the soft one again afterwards.
        limit.rlim_cur = 512;
        if (given.given == Given::FullDisk) setrlimit(RLIMIT_FSIZE, &limit);
        const QString folder = folderPart(given.path);
        if (given.given == Given::ReadOnlyFolder)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        bool started = false;
        {
            // Lives for the export alone: the block ends it before the limit and the folder's
            // permissions are put back.
            const HeldToPermissions held;
            started = StartExcelDoc(t, {run, project, {}}, messages, [](const QString&) {});
        }
        // Put back before any check, because a failed ASSERT leaves the test at once and would
        // carry the small limit and the locked folder into whatever runs next.
        setrlimit(RLIMIT_FSIZE, &kept);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_FALSE(started);
        EXPECT_EQ(messages.asked.size(), 1);  // only whether to make the workbook
        // Has to stop the test on failure, since the next line takes the first message.
        ASSERT_EQ(messages.told.size(), 1);
        const std::string told = messages.told[0].toStdString();
        EXPECT_THAT(told, testing::HasSubstr(namePart(given.path).toStdString()));
        EXPECT_THAT(told, testing::HasSubstr(fileFaultMessage(given.reason, {}).toStdString()));
        // The wording of the question about an open workbook must not appear for these causes, as
        // closing a program would not help.
        EXPECT_THAT(told, testing::Not(testing::HasSubstr("Är öppen")));
        EXPECT_FALSE(fileExists(given.path));
        EXPECT_EQ(t.Act_NrOfRun, 0);
    }
}

}  // namespace
