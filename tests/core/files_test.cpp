#include <gmock/gmock.h>

#include <sys/mount.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "platform/files.h"
#include "platform/text_files.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/common/time_budget.h"

namespace {

QStringList namesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

/// A folder on a disk of 64 kB of its own, while it lives; empty where this machine does not allow one.
class SmallDisk {
public:
    explicit SmallDisk(unsigned long flags = 0) : folder_(freshFolder()) {
        if (mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", flags, "size=64k") != 0) {
            // Said on the error stream too, which the brief output of the tests keeps.
            std::cerr << "No disk of its own can be mounted here (" << std::strerror(errno)
                      << "): a test of a full or read-only disk is skipped.\n";
            folder_.clear();
        }
    }
    ~SmallDisk() {
        if (!folder_.isEmpty()) umount(QFile::encodeName(folder_).constData());
    }
    const QString& folder() const { return folder_; }

private:
    QString folder_;
};

}  // namespace

TEST(Files, TooLargeAFileIsRefusedByName) {
    const QString path = freshFolder() + "/tomma rader.txt";
    writeFile(path, QByteArray(mostTextFileBytes + 1, '\n'));
    try {
        readLines(path);
        FAIL() << "read";
    } catch (const FileTooLargeError& error) {
        EXPECT_THAT(error.message().toStdString(), testing::HasSubstr("tomma rader.txt"));
        EXPECT_THAT(error.message().toStdString(), testing::HasSubstr("större än de 4 MB"));
    }
    EXPECT_EQ(readFile(path).size(), mostTextFileBytes + 1);
    EXPECT_THROW(readFile(path, 1000), FileTooLargeError);
}

// Every kind of line end; the time tells that the text is gone over once, however many lines it holds.
TEST(Files, LinesEndAtEveryKindOfLineEndAndAreSplitInOnePass) {
    EXPECT_EQ(linesFromAnsi("a\r\nb\rc\nd"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(linesFromAnsi("\r\r\n\n"), QStringList({"", "", ""}));
    EXPECT_EQ(linesFromAnsi("\xe5 \r\n"), QStringList{QString::fromUtf8("å ")});
    EXPECT_EQ(linesFromAnsi(""), QStringList());
    const QByteArray empty = QByteArray("\r\n").repeated(4'000'000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(linesFromAnsi(empty).size(), 4'000'000);
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
}

TEST(Files, ANameAsLongAsANameMayBeIsSavedAgainAndAgain) {
    const QString folder = freshFolder();
    for (const int length : {20, 248, 251, 255}) {
        const QString name = QString(length - 4, 'a') + ".qh5";
        for (const char* contents : {"first", "second", "third"}) {
            writeFile(folder + '/' + name, contents);
            EXPECT_EQ(readFile(folder + '/' + name), contents) << length;
        }
        EXPECT_EQ(namesIn(folder), QStringList{name}) << "nothing is left beside it";
        QFile::remove(folder + '/' + name);
    }
}

TEST(Files, ASaveRemovesWhatAnInterruptedSaveOfTheSameFileLeft) {
    const QString folder = freshFolder();
    for (const char* name : {"p.qh5.saving-vNXVNs", "p.qh5.saving-x", "p.qh5.backup", "q.qh5.saving-nAvaih"})
        writeFile(folder + '/' + QString(name), "left");
    writeFile(folder + "/p.qh5", "new");
    EXPECT_THAT(namesIn(folder), testing::UnorderedElementsAre("p.qh5", "p.qh5.saving-x", "p.qh5.backup",
                                                               "q.qh5.saving-nAvaih"));
}

TEST(Files, AFullDiskIsSaidToBeFullAndKeepsTheOldFile) {
    const SmallDisk disk;
    if (disk.folder().isEmpty()) GTEST_SKIP() << "no small disk can be made here";
    const QString path = disk.folder() + "/hus.qh5";
    writeFile(path, "old");
    EXPECT_THROW(writeFile(path, QByteArray(100'000, 'x')), DiskFullError);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(namesIn(disk.folder()), QStringList{"hus.qh5"});
}

// The system's reason comes in brackets after the program's own words, in the chosen language.
TEST(Files, AFileThatCannotBeSavedOrReadIsToldInTheChosenLanguage) {
    const SmallDisk disk(MS_RDONLY);
    if (disk.folder().isEmpty()) GTEST_SKIP() << "no read-only disk can be made here";
    const auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const FileError& error) {
            return error.message().toStdString();
        }
        return std::string("no failure");
    };
    const QString path = disk.folder() + "/hus.qh5";
    EXPECT_THAT(message([&] { writeFile(path, "new"); }),
                testing::MatchesRegex(".*/hus.qh5: kan inte sparas, enheten är skrivskyddad \\(.+\\)"));
    EXPECT_THAT(message([&] { readFile(path); }),
                testing::MatchesRegex(".*/hus.qh5: kan inte läsas \\(.+\\)"));
    const InEnglish english;
    EXPECT_THAT(message([&] { writeFile(path, "new"); }),
                testing::MatchesRegex(".*/hus.qh5: cannot be saved, the drive is read-only \\(.+\\)"));
}

// The system says why a save failed in its own language; the program says it in the chosen one first.
TEST(Files, WhyASaveFailedIsToldInTheChosenLanguage) {
    const QString folder = freshFolder();
    writeFile(folder + "/fil", "");
    const auto message = [](const QString& path) {
        try {
            writeFile(path, "new");
        } catch (const FileError& error) {
            return error.message().toStdString();
        }
        return std::string("no failure");
    };
    EXPECT_THAT(
        message(folder + "/fil/hus.qh5"),
        testing::MatchesRegex(".*/fil/hus.qh5: kan inte sparas, en del av sökvägen är ingen mapp \\(.+\\)"));
    EXPECT_THAT(message(folder + "/ingen/hus.qh5"),
                testing::MatchesRegex(".*/ingen/hus.qh5: kan inte sparas, mappen finns inte \\(.+\\)"));
    {
        const InEnglish english;
        EXPECT_THAT(
            message(folder + "/fil/hus.qh5"),
            testing::MatchesRegex(".*: cannot be saved, a part of the path is not a folder \\(.+\\)"));
    }
    // What this program, run by the administrator, cannot meet.
    const std::pair<std::errc, FileFault> causes[] = {
        {std::errc::read_only_file_system, FileFault::ReadOnlyDrive},
        {std::errc::permission_denied, FileFault::NoPermission},
        {std::errc::operation_not_permitted, FileFault::NoPermission},
        {std::errc::io_error, FileFault::Unwritable}};
    for (const auto& [cause, fault] : causes) EXPECT_EQ(saveFault(std::make_error_code(cause)), fault);
    EXPECT_EQ(fileFaultMessage(FileFault::NoPermission, "/hus.qh5", "Permission denied"),
              "/hus.qh5: kan inte sparas, du saknar behörighet att skriva där (Permission denied)");
}
