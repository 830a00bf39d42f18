/*
 * Drives a project document through saving, opening, restoring and automatic backup on real files
 * in fresh folders, and reads the result back from disk. Formatted notes live in a file beside the
 * project, so most cases ask whether the two still belong together after a failure, a rename or a
 * cut. Messages are recorded and the save dialogs answer from one string, so nothing waits for a
 * user. The last part kills forked processes while they save, and a project must then be whole,
 * with its own notes.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "core/settings/backups.h"
#include "core/stored_string.h"
#include "core/texts.h"
#include "laid_out_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/auto_backup.h"
#include "project/file/notes_file.h"
#include "project/file/project_document.h"
#include "project/file/project_file.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

namespace {

/// While it lives, the disk is full for any file that grows beyond 4 kB.
class FullDisk {
public:
    FullDisk() {
        // The old limits are kept first. Only the soft limit is lowered, since a process without
        // privileges cannot raise a lowered hard limit again. The limit holds for the whole
        // process, and going past it raises SIGXFSZ, which ends a process that neither ignores nor
        // handles it.
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit small{4096, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

Project projectOfArea(float area, const QByteArray& richNotes = {}) {
    Project project;
    project.building.Bv_Totalyta = area;
    // Notes are marked as formatted only when there are some, so a project made from an area alone
    // has plain, empty notes.
    project.notes = {.Bv_NoteMode = !richNotes.isEmpty(), .richText = richNotes};
    return project;
}

Project inFile(const QString& path) { return ReadProjectFile(path, catalogue()); }

// Gives each test a folder of its own and an open document. The order of the members matters: path
// is built from folder, and document is given messages and choose, so these must be there before
// it. Both save dialogs return chosen, and while that is empty they count as cancelled.
struct Document : testing::Test {
    float area() const { return document.project().building.Bv_Totalyta; }

    const QString folder = freshFolder();
    const QString path = folder + "/Villa.qh5";
    QString chosen;
    SavePathChooser choose = [this](const QString&, const QString&) { return chosen; };
    RecordedMessages messages;
    ProjectDocument document{messages, catalogue(), {choose, choose}};
};

TEST_F(Document, AsksWheneverThereAreChanges) {
    EXPECT_TRUE(document.AskSaveChanges());
    EXPECT_TRUE(messages.asked.isEmpty());

    document.change(projectOfArea(100));
    EXPECT_NE(document.project().Pv_ChangeTime, neverChanged);
    EXPECT_FALSE(document.AskSaveChanges(Answer::Cancel));
    // Going on without saving is allowed, but the changes are not thrown away here: the document
    // still counts as changed below.
    EXPECT_TRUE(document.AskSaveChanges(Answer::No));
    EXPECT_FALSE(document.AskSaveChanges()) << "the save dialog was cancelled";
    EXPECT_TRUE(document.isChanged());

    chosen = folder + "/Villa";
    EXPECT_TRUE(document.AskSaveChanges());
    // Four calls since the change but two questions: an answer passed to the call takes the place
    // of asking.
    EXPECT_EQ(messages.asked.size(), 2);
    EXPECT_FALSE(document.isChanged());
    // The name was chosen without an ending, and the project's own was added.
    EXPECT_EQ(document.title(), "Villa.qh5");
    EXPECT_EQ(inFile(path).building.Bv_Totalyta, 100);
    QFile::remove(path);
    EXPECT_EQ(document.title(), Strings(1191)) << "a file moved away is not named as if it were there";
}

TEST_F(Document, APathWithoutANameIsNotWrittenAsAHiddenFile) {
    document.change(projectOfArea(50, ""));
    EXPECT_FALSE(document.saveTo(""));
    EXPECT_FALSE(document.saveTo(folder + "/"));
    EXPECT_FALSE(document.saveTo(folder + "/.qh5"));
    EXPECT_EQ(messages.told.size(), 3);
    EXPECT_TRUE(listFiles(folder).isEmpty());
    // An empty path with only the ending added would land in the working directory, outside the
    // folder looked at above.
    EXPECT_FALSE(QFile::exists(".qh5"));
    EXPECT_TRUE(document.isChanged());
}

TEST_F(Document, ASaveThatFailsHalfWayLeavesTheOldFileAndTheChanges) {
    document.change(projectOfArea(50, "{\\rtf1 gammal}"));
    ASSERT_TRUE(document.saveTo(path));
    const QByteArray before = readFile(path);
    document.change(projectOfArea(100, "{\\rtf1 ny}"));
    {
        // The limit is lifted at the end of this inner block, before the checks below need to read
        // files again.
        const FullDisk full;
        EXPECT_FALSE(document.AskSaveChanges());
        EXPECT_FALSE(document.saveTo(folder + "/Annan.qh5"));
    }
    EXPECT_EQ(messages.told.size(), 2);
    // The reason twice, under the title that the project could not be saved.
    EXPECT_EQ(messages.titles.mid(1), QStringList(2, Strings(1727)));  // after the question
    const QStringList lines = messages.told[0].split('\n');
    // The text is the same reason twice, so the first half of its lines must equal the second.
    ASSERT_EQ(lines.size() % 2, 0);
    EXPECT_EQ(lines.mid(0, lines.size() / 2), lines.mid(lines.size() / 2));
    EXPECT_EQ(lines[0], QDir::toNativeSeparators(path) +
                            ": kan inte sparas, filen skulle bli större än systemet tillåter");
    EXPECT_TRUE(document.isChanged());
    EXPECT_EQ(document.path(), path);
    EXPECT_TRUE(readFile(path) == before);
    // The notes must be the old ones too; new notes beside an old project would be a mixture of
    // two saves.
    EXPECT_EQ(inFile(path).notes.richText, "{\\rtf1 gammal}");
    // Neither the second name nor any half-written file may be left behind.
    EXPECT_EQ(listFiles(folder), QStringList({"Villa.qh5", "Villa.rtf"}));
}

// The tests run as the superuser, whom the system lets write any file: the refusal of the read-only project
// file is the program's own reading of the file's mode.
TEST_F(Document, ASaveThatCannotBeMadeNamesTheProjectAndItsReason) {
    document.change(projectOfArea(50, "{\\rtf1 villa}"));
    ASSERT_TRUE(document.saveTo(path));
    const QByteArray before = readFile(path);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    document.change(projectOfArea(100, "{\\rtf1 ny}"));
    EXPECT_FALSE(document.SaveProject());
    const QString shown = QDir::toNativeSeparators(path);
    EXPECT_EQ(messages.told.value(0).section('\n', 0, 0), shown + ": kan inte sparas, filen är skrivskyddad");
    EXPECT_TRUE(readFile(path) == before);

    // The folder is made and removed again, so that its parent exists and only the last step of
    // the path is missing.
    const QString gone = freshFolder() + "/borta";
    makeFolder(gone);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_FALSE(document.saveTo(gone + "/p.qh5"));
    EXPECT_EQ(messages.told.value(1).section('\n', 0, 0),
              QDir::toNativeSeparators(gone + "/p.qh5") + ": kan inte sparas, mappen finns inte");
    EXPECT_TRUE(document.isChanged());
}

TEST_F(Document, AFailedOpenKeepsTheOpenProject) {
    // Saving first gives the document a path, so that the end can check that both path and changes
    // outlive the failed openings.
    document.saveTo(path);
    document.change(projectOfArea(100));
    // The first 5000 bytes of a real project start correctly and then break off, which is the
    // damaged case; the other files fail for what they are.
    writeFile(folder + "/kort.qh5", readFile(path).left(5000));
    writeFile(folder + "/1995.qh5", QByteArray::fromHex("40D34248"));
    writeFile(folder + "/tom.qh5", {});
    // A file that cannot be read is told under the title of a read error, a missing one under opening. A
    // damaged file is told as such, and why, without the name just chosen; the others say what the file is.
    for (const char* name : {"/kort.qh5", "/1995.qh5", "/tom.qh5", "/saknas.qh5"}) {
        EXPECT_FALSE(document.OpenProject(folder + name));
        // Taking the message away leaves the list to the next file, so each round sees only its
        // own.
        const QString told = messages.told.takeLast();
        const bool damaged = QString(name) == "/kort.qh5";
        EXPECT_EQ(told.contains(name), !damaged) << name;
        if (damaged) {
            EXPECT_TRUE(told.startsWith(Strings(1462) + '\n' + Strings(1463) + '\n')) << told.toStdString();
        }
        const bool missing = QString(name) == "/saknas.qh5";
        EXPECT_EQ(messages.titles.takeLast(), missing ? Strings(1446) : Strings(1464) + ")") << name;
    }
    EXPECT_EQ(messages.title, "");
    EXPECT_EQ(area(), 100);
    EXPECT_EQ(document.path(), path);
    EXPECT_TRUE(document.isChanged());
}

// The layout of an earlier build is chosen for one opening: the files opened after it are read by their own
// version code, as a file of 2016 without the rules' primary-energy data is.
TEST_F(Document, AnEarlierBuildsLayoutHoldsForTheOneOpeningItWasChosenFor) {
    const QString older = folder + "/2016.qh5";
    const QByteArray bytes = LaidOutFile({.version = 201605}).bytes;
    writeFile(older, bytes);
    document.saveTo(path);
    ASSERT_TRUE(document.OpenProject(path, {.Pl_LayoutOverride = LayoutOverride::LaterBuild}));
    ASSERT_TRUE(document.OpenProject(older)) << messages.told.value(0).toStdString();
    // Read directly, without any chosen layout, the same bytes must give the same project. A
    // layout still in force from the opening before would show here.
    EXPECT_TRUE(document.project() == projectFromBytes(bytes, older, catalogue()));
}

TEST_F(Document, OpeningBringsDamagedRuleEntriesWithinWhatCanBeEntered) {
    // Files once damaged so: a primary-energy factor and a rule setting without end, written as they stood.
    Project endlessFactor = projectOfArea(600);
    endlessFactor.primaryEnergyFactors.TAL(2) = -3.4e38f;
    Project endlessSetting = projectOfArea(600);
    endlessSetting.rules.Fastighetsel_Belysning = 3.4e38f;
    for (const auto& [name, damaged] :
         {std::pair{"endless factor", endlessFactor}, std::pair{"endless rule setting", endlessSetting}}) {
        WriteProjectFile(damaged, path);
        ASSERT_TRUE(document.OpenProject(path)) << name;
        // One damaged entry gives one message, and taking it out below lets the second case start
        // from an empty list.
        ASSERT_EQ(messages.told.size(), 1) << name;
        const QString told = messages.told.takeFirst();
        EXPECT_TRUE(told.contains("E+38")) << told.toStdString();
        const Project& project = document.project();
        // Only one of the two projects has the damaged factor. There it is brought to the limit,
        // -1e9; in the other it was not touched and stays 1.
        EXPECT_EQ(project.primaryEnergyFactors.TAL(2),
                  damaged.primaryEnergyFactors.TAL(2) < -1e9f ? -1e9f : 1.0f)
            << name;
        EXPECT_LE(project.rules.Fastighetsel_Belysning, 1e9f) << name;
    }
}

TEST_F(Document, AFileOf1995OrOneThatIsNotThereIsToldAndKeepsTheOpenProject) {
    WriteProjectFile(projectOfArea(7, ""), path);
    ASSERT_TRUE(document.OpenProject(path));
    const QString old = folder + "/Gammal.qh5";
    QByteArray bytes(4, '\0');
    // The file begins with its version as a little-endian float, and the zeros after it only give
    // it length. The year is what stands before the last two digits: 199550 is 1995.
    qToLittleEndian(199550.0F, bytes.data());
    writeFile(old, bytes + QByteArray(400, '\0'));
    messages.told.clear();
    EXPECT_FALSE(document.OpenProject(old));
    EXPECT_TRUE(messages.told.join("").contains(
        "är sparad med QH5 från 1995. Projektfiler från före 1996 går inte att öppna."))
        << messages.told.join("").toStdString();
    EXPECT_EQ(area(), 7);
    messages.told.clear();
    EXPECT_FALSE(document.OpenProject(folder + "/Saknas.qh5"));
    EXPECT_TRUE(messages.told.value(0).startsWith(Strings(1445))) << messages.told.join("").toStdString();
    EXPECT_TRUE(messages.told.value(0).endsWith("Saknas.qh5 !")) << messages.told.join("").toStdString();
    EXPECT_EQ(area(), 7);
}

TEST_F(Document, OpeningTellsOfOldFilesAndQuestionsSuspectLeakage) {
    writeFile(path, LaidOutFile({.version = 199901}).bytes);
    EXPECT_TRUE(document.OpenProject(path));
    const QString notice = messages.told.join("");
    EXPECT_TRUE(notice.startsWith(Strings(1452) + "1999)\n\n" + Strings(1453) + "\n\n"))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(Strings(1449) + "199901\n\n\n" + Strings(1450))) << notice.toStdString();

    Project project;
    project.building.leakage = {0.5F, 0.2F, -13};
    WriteProjectFile(project, path);
    // The answer must be set before the opening, because the question about the leakage is put
    // during it.
    messages.answer = Answer::No;
    const InEnglish english;
    EXPECT_TRUE(document.OpenProject(path));
    // Answering no keeps the first value, uses it for the second as well and sets the factor to 0,
    // so that the leakage no longer varies with temperature.
    EXPECT_EQ(document.project().building.leakage, (Leakage{0.5F, 0.5F, 0}));
    EXPECT_EQ(messages.asked.value(0), Strings(388) + "\nVill du ändå använda dessa?");
    EXPECT_TRUE(messages.titles.contains("Suspekt värde!"));
}

TEST_F(Document, ARestoredOldFileComesBackWithoutTheNoticeOfItsAge) {
    writeFile(path, LaidOutFile({.version = 199901}).bytes);
    EXPECT_TRUE(document.restoreFrom(path));
    // The same file does give this notice when it is opened, so the silence comes from restoring
    // and not from the file.
    EXPECT_FALSE(messages.told.join("").contains(Strings(1452)));
}

TEST_F(Document, AFileOfANewerProgramIsToldWithASound) {
    writeFile(path, LaidOutFile({.version = 220001}).bytes);
    EXPECT_TRUE(document.OpenProject(path));
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_TRUE(messages.told.contains(Strings(1459)));
    writeFile(path, LaidOutFile().bytes);
    EXPECT_TRUE(document.OpenProject(path));
    // The count is not reset between the openings, so 1 means that the second one added nothing.
    EXPECT_EQ(messages.beeps, 1) << "a file of this program is opened in silence";
}

TEST_F(Document, AFileOf2004To2006ReadInStepTellsNoError) {
    for (const int version : {200401, 200600}) {
        writeFile(path, LaidOutFile({.version = version}).bytes);
        EXPECT_TRUE(document.OpenProject(path)) << version;
        EXPECT_FALSE(messages.told.join('\n').contains("Error in reasinf file")) << version;
    }
}

TEST_F(Document, FormattedNotesTravelWithTheProjectsFolder) {
    WriteProjectFile(projectOfArea(1, "{\\rtf1 villa}"), path);
    WriteProjectFile(projectOfArea(2, "{\\rtf1 kontor}"), folder + "/Kontor.qh5");
    const QString moved = freshFolder() + "/flyttad";
    // After the move no path from the time of saving leads to the notes; they have to be found
    // from where the project file is now. The second project in the folder shows that each finds
    // its own.
    ASSERT_TRUE(QDir().rename(folder, moved));
    EXPECT_EQ(inFile(moved + "/Villa.qh5").notes.richText, "{\\rtf1 villa}");
}

TEST_F(Document, FormattedNotesAreFoundUnderAnyName) {
    // The two names differ only in letters that a project file cannot hold.
    for (const QString name : {"Дом", "Сад"})
        WriteProjectFile(projectOfArea(1, name.toUtf8()), folder + '/' + name + ".qh5");
    // If the notes were found by the name as the project file can store it, the two would be the
    // same and the later notes might turn up for both.
    EXPECT_EQ(inFile(folder + "/Сад.qh5").notes.richText, "Сад");

    ASSERT_TRUE(MakeAutoBackup(projectOfArea(1, "kopia"), folder, {"Łódź.qh5"}));
    EXPECT_EQ(inFile(backupPath(folder)).notes.richText, "kopia");

    WriteProjectFile(projectOfArea(1, "villa"), path);
    // Project and notes are renamed together, so the notes must be looked for under the present
    // name and not the one stored at saving.
    for (const QString ending : {".qh5", ".rtf"}) QDir(folder).rename("Villa" + ending, "Hus" + ending);
    EXPECT_EQ(inFile(folder + "/Hus.qh5").notes.richText, "villa");
}

TEST_F(Document, NotesTooLargeToReadAreToldAndNeverWrittenOver) {
    WriteProjectFile(projectOfArea(1, "{\\rtf1 kort}"), path);
    const QString notes = folder + "/Villa.rtf";
    // The opening text and the closing brace take 8 bytes, so the file is exactly 100,000 bytes
    // above the limit.
    const QByteArray large = "{\\rtf1 " + QByteArray(mostNotesBytes + 100'000 - 8, 'x') + '}';  // 64.1 MB
    writeFile(notes, large);
    ASSERT_TRUE(document.OpenProject(path));
    ASSERT_EQ(messages.told.size(), 1);
    EXPECT_TRUE(messages.told[0].startsWith(QDir::toNativeSeparators(notes)))
        << messages.told[0].toStdString();
    EXPECT_TRUE(messages.told[0].contains("(64,1 MB)")) << messages.told[0].toStdString();

    // Notes typed in their place and saved leave the file that was not read as it was.
    Project typed = document.project();
    typed.notes.richText = "{\\rtf1 ny}";
    document.change(typed);
    ASSERT_TRUE(document.SaveProject());
    // Reading the file back needs a higher limit than the usual one. The comparison stands inside
    // EXPECT_TRUE so that a failure does not print both files.
    EXPECT_TRUE(readFile(notes, 2 * mostNotesBytes) == large);
    EXPECT_EQ(messages.told.value(1), Strings(20317).arg(QDir::toNativeSeparators(notes)))
        << "the typed notes are not saved, and the user is told";
    // Writing without the document must hold to the same rule, since the protection would
    // otherwise depend on who saves.
    WriteProjectFile(typed, path);
    EXPECT_TRUE(readFile(notes, 2 * mostNotesBytes) == large);
    EXPECT_EQ(listFiles(folder), QStringList({"Villa.qh5", "Villa.rtf"}));
    // Saved elsewhere, the typed notes go beside the new file.
    ASSERT_TRUE(document.saveTo(folder + "/Kopia.qh5"));
    EXPECT_EQ(inFile(folder + "/Kopia.qh5").notes.richText, "{\\rtf1 ny}");
}

TEST(NotesFile, IsNamedAfterItsProjectInTheSameFolder) {
    // Only a point in the file's own name counts, so the notes never land in another folder or nowhere.
    const std::pair<QString, QString> cases[] = {
        {"Proj/Kontor.qh5", "Proj/Kontor.rtf"}, {"a.b\\c", "a.b\\c.rtf"}, {"abc", "abc.rtf"}};
    for (const auto& [project, notes] : cases)
        EXPECT_EQ(notesPathFor(project), notes) << project.toStdString();
}

TEST_F(Document, AProjectFileCannotPullInOtherFiles) {
    const QString elsewhere = freshFolder() + "/hemlig.rtf";
    const QString beside = folder + "/nyckel.txt";
    for (const QString& secret : {elsewhere, beside}) {
        writeFile(secret, "secret");
        // The stored path is tried both in full and relative to the project's folder, and for a
        // file outside that folder as well as one beside the project.
        for (const QString& stored : {secret, QDir(folder).relativeFilePath(secret)}) {
            writeFile(path, projectFileBytes(projectOfArea(1, "-"), path, stored));
            EXPECT_EQ(inFile(path).notes.richText, "") << stored.toStdString();
        }
    }
}

TEST_F(Document, BlockedNotesGetAnotherNameOrKeepTheProjectChanged) {
    // A folder with the name of the notes file keeps the notes from being written under it.
    makeFolder(folder + "/Villa.rtf");
    document.change(projectOfArea(100, "{\\rtf1 villa}"));
    // The save itself succeeds, as the project file is written. The notes are not, because the
    // dialog for another name is cancelled, and the document therefore stays changed.
    EXPECT_TRUE(document.saveTo(path));
    EXPECT_TRUE(document.isChanged());
    EXPECT_FALSE(document.AskSaveChanges());

    chosen = folder + "/Noter.rtf";
    EXPECT_TRUE(document.AskSaveChanges());
    // The project has to remember the other name, since its notes are no longer named after it.
    EXPECT_EQ(inFile(path).notes, document.project().notes);
}

TEST_F(Document, NotesThatCannotBeWrittenUnderTheNameChosenFailTheSave) {
    makeFolder(folder + "/Villa.rtf");
    document.change(projectOfArea(100, "{\\rtf1 villa}"));
    chosen = folder + '/' + QString(300, 'n') + ".rtf";  // longer than a file name may be
    EXPECT_FALSE(document.saveTo(path));
    EXPECT_TRUE(document.isChanged());
    EXPECT_EQ(messages.titles.value(messages.titles.size() - 1), Strings(1727));  // could not be saved
}

TEST_F(Document, BackupsRotateWithTheirOwnNotesAndCanBeRestored) {
    const QDateTime start({2026, 3, 1}, {14, 5, 0});
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(MakeAutoBackup(projectOfArea(n, QByteArray::number(n)), folder,
                                   {"C:\\Data\\Villa.qh5", "Tak/../golv", start.addSecs(n)}));
    // Generation 1 is the newest. After four backups the generations hold 4, 3 and 2, that is 5 -
    // generation, and the first has dropped out.
    for (int generation = 1; generation <= 3; ++generation)
        EXPECT_EQ(inFile(backupPath(folder, generation)).notes.richText, QByteArray::number(5 - generation));
    // The time-stamped copies are made only where more than 2 GB are free, so their names can be
    // checked only then.
    if (FreeDiskSpace(folder) > 2e9) {
        // The name holds time, project and the description of the change. Slashes in the
        // description become underscores, as they would otherwise split the name into folders.
        EXPECT_EQ(listFiles(folder, "*.qhb").value(0), "QH5_20260301-140501&Villa&Tak_.._golv.qhb");
        const QString other = freshFolder();
        const InEnglish english;
        ASSERT_TRUE(MakeAutoBackup(projectOfArea(1), other, {{}, "Fönster & dörrar", start}));
        ASSERT_TRUE(MakeAutoBackup(projectOfArea(1), other, {"C:\\Data\\Villa.QH5", {}, start.addSecs(1)}));
        // The same second again: the copy that there is stays.
        ASSERT_TRUE(MakeAutoBackup(projectOfArea(2), other, {"C:\\Data\\Villa.QH5", {}, start.addSecs(1)}));
        // A project without a path is called EjLagrad. The ending is dropped only in small
        // letters, so ".QH5" stays in the name.
        EXPECT_EQ(listFiles(other, "*.qhb"), QStringList({"QH5_20260301-140500&EjLagrad&Fönster & dörrar.qhb",
                                                          "QH5_20260301-140501&Villa.QH5.qhb"}));
        EXPECT_EQ(inFile(other + "/QH5_20260301-140501&Villa.QH5.qhb").building.Bv_Totalyta, 1);
    }
    // The folder asked for would lie inside a file, so it cannot be made, and the backup reports
    // failure by its return value.
    EXPECT_FALSE(MakeAutoBackup({}, backupPath(folder) + "/no folder", {}));
    // It begins, as the project file does, with the decimal sign and the path that the project was saved to.
    BinaryReader backup(readFile(backupPath(folder)));
    // Passes over the version, the float at the start of the file.
    backup.spare<float>();
    EXPECT_EQ(ReadCodedString(backup), ",C:\\Data\\Villa.qh5");

    document.saveTo(path);
    EXPECT_TRUE(document.restoreFrom(backupPath(folder, 2)));
    // Generation 2 of four is the third backup. Restoring takes the content only: the document
    // keeps its path and counts as changed until it is saved.
    EXPECT_EQ(area(), 3);
    EXPECT_EQ(document.path(), path);
    EXPECT_TRUE(document.isChanged());
}

TEST_F(Document, BackupsTakeTheirNotesWithThemWhenTheyGo) {
    if (FreeDiskSpace(folder) <= 2e9) GTEST_SKIP() << "no time-stamped copies are made on so small a disk";
    const QDateTime start({2026, 3, 1}, {14, 5, 0});
    // Forty edits within two seconds, as when edits come quickly.
    for (int n = 1; n <= 40; ++n)
        ASSERT_TRUE(MakeAutoBackup(projectOfArea(n, QByteArray::number(n)), folder,
                                   {path, "", start.addSecs((n - 1) / 20)}));
    // (n - 1) / 20 is 0 for the first twenty edits and 1 for the rest, so forty backups share two
    // time stamps and give two copies.
    EXPECT_EQ(listFiles(folder, "*.qhb").size(), 2);
    // Without removal each of the forty backups could leave a notes file of its own behind.
    EXPECT_LE(listFiles(folder, "*.rtf").size(), 2 + 4) << "a copy's and the generations' notes at most";
    for (int generation = 1; generation <= 3; ++generation)
        EXPECT_EQ(inFile(backupPath(folder, generation)).notes.richText, QByteArray::number(41 - generation));
    for (const QString& copy : listFiles(folder, "*.qhb"))
        EXPECT_FALSE(inFile(folder + '/' + copy).notes.richText.isEmpty()) << copy.toStdString();

    // Kept for no day, every copy goes with its notes at the next start; the generations keep theirs.
    ProgramBackup_Class backups(folder);
    backups.Option_Set({.NumberOfDays = 0});
    ASSERT_FALSE(backups.StartProgram());
    EXPECT_TRUE(listFiles(folder, "*.qhb").isEmpty());
    EXPECT_LE(listFiles(folder, "*.rtf").size(), 4);
    // Removing the copies must not take notes that a generation still uses, although both came
    // from the same edits.
    for (int generation = 1; generation <= 3; ++generation)
        EXPECT_EQ(inFile(backupPath(folder, generation)).notes.richText, QByteArray::number(41 - generation));
}

TEST_F(Document, ASaveCutShortAfterTheProjectFileIsFinishedAtTheNextOpening) {
    WriteProjectFile(projectOfArea(1, "{\\rtf1 gammal}"), path);
    // Made in memory only, so that the test can put the project file and the waiting notes on disk
    // one at a time, as a save cut short would leave them.
    const QByteArray newer = projectFileBytes(projectOfArea(2, "{\\rtf1 ny}"), path, {});
    const QString notes = folder + "/Villa.rtf";

    // Cut short before the project file took its place: the waiting notes are for a file that never came.
    writeFile(pendingNotesPath(notes), pendingNotes(newer, "{\\rtf1 ny}"));
    // The waiting notes carry a digest of the project file they belong to. It does not match the
    // old file on disk, so the old notes stand.
    EXPECT_EQ(inFile(path).notes.richText, "{\\rtf1 gammal}");
    // And after.
    writeFile(pendingNotesPath(notes), pendingNotes(newer, "{\\rtf1 ny}"));
    // Now the file that the digest was made from is in place, and the next reading must bring the
    // waiting notes in.
    writeFile(path, newer);
    EXPECT_EQ(inFile(path).notes.richText, "{\\rtf1 ny}");
    // The waiting file is gone once its notes have taken their place.
    EXPECT_EQ(listFiles(folder), QStringList({"Villa.qh5", "Villa.rtf"}));
    // Notes of the largest size that is read wait with the digest before them, and still come in.
    const QByteArray largest = "{\\rtf1 " + QByteArray(mostNotesBytes - 8, 'x') + '}';
    const QByteArray newest = projectFileBytes(projectOfArea(3, largest), path, {});
    writeFile(pendingNotesPath(notes), pendingNotes(newest, largest));
    writeFile(path, newest);
    // The digest makes the waiting file longer than the limit for notes, so the limit has to be
    // applied to the notes alone.
    EXPECT_EQ(inFile(path).notes.richText.size(), mostNotesBytes);
    EXPECT_EQ(listFiles(folder), QStringList({"Villa.qh5", "Villa.rtf"}));
}

TEST_F(Document, ABackupCutShortBeforeItTookItsPlaceIsOfferedAndMovedIn) {
    ASSERT_TRUE(MakeAutoBackup(projectOfArea(1, "1"), folder, {}));
    ASSERT_TRUE(MakeAutoBackup(projectOfArea(2, "2"), folder, {}));
    // As a backup cut short between writing itself and moving the older ones down leaves it.
    writeFile(folder + "/QH5_BackUp_new.qh5", projectFileBytes(projectOfArea(3), backupPath(folder)));
    const QStringList backups = backupsNewestFirst(folder);
    ASSERT_EQ(backups.size(), 3);
    // The unfinished backup is the newest one and is offered first, ahead of both numbered
    // generations.
    EXPECT_EQ(inFile(backups[0]).building.Bv_Totalyta, 3);

    ASSERT_TRUE(MakeAutoBackup(projectOfArea(4, "4"), folder, {}));
    // The waiting backup is moved in before the new one: the generations hold 4, 3 and 2, and the
    // oldest, 1, drops out. Writing over it would have lost 3.
    for (int generation = 1; generation <= 3; ++generation)
        EXPECT_EQ(inFile(backupPath(folder, generation)).building.Bv_Totalyta, 5 - generation);
    EXPECT_EQ(backupsNewestFirst(folder).size(), 3);
}

TEST(Kills, ASaveOrBackupKilledAtAnyMomentLeavesTheOldProjectOrTheNew) {
    const auto saveAndBackUp = [](const QString& path, const QString& backups, float area) {
        // The area is repeated in the notes, so a project file of one save with notes of another
        // can be recognised.
        const Project project = projectOfArea(area, "{\\rtf1 " + QByteArray::number(area) + '}');
        WriteProjectFile(project, path);
        MakeAutoBackup(project, backups, {path});
    };
    const auto isOldOrNew = [](const QString& path) {
        const Project project = inFile(path);
        const float area = project.building.Bv_Totalyta;
        return (area == 1 || area == 2) &&
               project.notes.richText == "{\\rtf1 " + QByteArray::number(area) + '}';
    };
    // The fixed seed gives the same series of random draws in every run, though the moments still
    // vary with the measured time.
    std::mt19937 random(20261228);
    std::chrono::microseconds saveTime{};
    for (int kill = 0; kill < 200; ++kill) {
        const QString folder = freshFolder();
        const QString path = folder + "/Villa.qh5";
        const QString backups = folder + "/backups";
        saveAndBackUp(path, backups, 1);
        if (kill == 0) {
            QElapsedTimer clock;
            clock.start();
            // Measured once, in other files, so that the project under test still holds only the
            // first save when the child starts.
            saveAndBackUp(folder + "/prov.qh5", folder + "/prov", 2);
            saveTime = std::chrono::microseconds(clock.nsecsElapsed() / 1000);
        }
        const pid_t saver = fork();
        if (saver == 0) {
            saveAndBackUp(path, backups, 2);
            // Leaves the child at once. An ordinary return would let it go on with the loop and
            // the remaining tests as a second test program.
            _exit(0);
        }
        // The wait goes up to 1.2 times the measured time, so that some kills fall after the save
        // and the whole span of it is covered.
        std::this_thread::sleep_for(std::uniform_int_distribution<long>(0, saveTime.count() * 6 / 5)(random) *
                                    std::chrono::microseconds(1));
        ::kill(saver, SIGKILL);
        // Waits until the child is really gone; before that it could still be writing while the
        // files are checked.
        waitpid(saver, nullptr, 0);

        EXPECT_TRUE(isOldOrNew(path)) << kill;
        const QStringList offered = backupsNewestFirst(backups);
        // The first save made a backup before the child started, so there must be one to offer
        // whenever the kill came.
        ASSERT_FALSE(offered.isEmpty()) << kill;
        EXPECT_TRUE(isOldOrNew(offered.front())) << kill;
    }
}

TEST(Kills, TwoProgramsSavingOneProjectNeverLeaveItWithTheOthersNotes) {
    const auto notesOf = [](float area) { return "{\\rtf1 " + QByteArray::number(area) + '}'; };
    const auto saveOften = [&](const QString& path, float area) {
        // A save may fail while the other program is at the same files. That is allowed here and
        // the loop goes on; what counts is the state left on disk.
        for (int save = 0; save < 40; ++save) try {
                WriteProjectFile(projectOfArea(area, notesOf(area)), path);
            } catch (const Error&) {
            }
    };
    std::mt19937 random(20261231);
    QElapsedTimer clock;
    clock.start();
    // Times a full run of forty saves without a rival, which sets the span for the random kills.
    saveOften(freshFolder() + "/prov.qh5", 1);
    const auto savingTime = std::chrono::microseconds(clock.nsecsElapsed() / 1000);

    for (int round = 0; round < 16; ++round) {
        const QString path = freshFolder() + "/Villa.qh5";
        WriteProjectFile(projectOfArea(1, notesOf(1)), path);
        std::vector<pid_t> savers;
        for (float area : {2, 3}) {
            savers.push_back(fork());
            if (savers.back() == 0) {
                saveOften(path, area);
                _exit(0);
            }
        }
        // Most rounds end with both killed at some moment of their saving, the last ones with both done.
        if (round < 12) {
            std::this_thread::sleep_for(std::uniform_int_distribution<long>(0, savingTime.count())(random) *
                                        std::chrono::microseconds(1));
            for (pid_t saver : savers) ::kill(saver, SIGKILL);
        }
        // Both children are waited for in the rounds without a kill too, so that the file is read
        // only when nobody writes it.
        for (pid_t saver : savers) waitpid(saver, nullptr, 0);

        const Project project = inFile(path);
        const float area = project.building.Bv_Totalyta;
        // Area 1 is possible when both were killed before their first save was done.
        EXPECT_TRUE(area >= 1 && area <= 3) << round;
        // Whichever save came last, its notes must be the ones beside it.
        EXPECT_EQ(project.notes.richText, notesOf(area)) << round;
    }
}

TEST_F(Document, TheFloorAreaIsReadWithoutTheRest) {
    // There is no file yet, so the value passed in comes back unchanged.
    EXPECT_EQ(GetProjectFileArea(path, 7, messages), 7);
    const QByteArray bytes = projectFileBytes(projectOfArea(1234), "a");
    // The area's last byte is byte 242 of the file. With exactly that many bytes it can be read,
    // and with one fewer the value passed in comes back.
    const qsizetype areaEnd = 230 + 6 + 2 + 4;
    writeFile(path, bytes.left(areaEnd));
    EXPECT_EQ(GetProjectFileArea(path, 7, messages), 1234);
    writeFile(path, bytes.left(areaEnd - 1));
    EXPECT_EQ(GetProjectFileArea(path, 7, messages), 7);
    EXPECT_EQ(messages.told.size(), 1);

    const InEnglish english;
    QFile::remove(path);
    GetProjectFileArea(path, 7, messages);
    EXPECT_EQ(messages.told.back(), "No File: " + path);
}

}  // namespace
