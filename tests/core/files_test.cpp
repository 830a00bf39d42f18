#include <gmock/gmock.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <csignal>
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

// A text written as one line of a text file stays one line: a line break within it is written as a blank.
TEST(Files, ALineBreakWithinALineIsWrittenAsABlank) {
    const QStringList written{"Rad ett\nrad två", "Slut\r\n"};
    EXPECT_EQ(linesToAnsi(written), QByteArray("Rad ett rad tv\xe5\r\nSlut \r\n"));
    EXPECT_EQ(linesFromAnsi(linesToAnsi(written)).size(), 2) << "every field after it keeps its place";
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

// Moving a file into place needs only its folder to be writable. The tests run as the superuser, whom the
// system lets write any file, so the refusal is the program's own reading of the file's mode.
TEST(Files, AFileMarkedReadOnlyIsNotReplaced) {
    const QString folder = freshFolder();
    const QString path = folder + "/hus.pdf";
    writeFile(path, "old");
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;  // 0444
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    try {
        writeFile(path, "new");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.fault(), FileFault::ReadOnlyFile);
        EXPECT_EQ(error.message(),
                  QDir::toNativeSeparators(path) + ": kan inte sparas, filen är skrivskyddad");
    }
    EXPECT_EQ(readFile(path), "old");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_EQ(namesIn(folder), QStringList{"hus.pdf"});
    ASSERT_TRUE(QFile::setPermissions(path, readOnly | QFile::WriteOwner));
    EXPECT_NO_THROW(writeFile(path, "new"));
    EXPECT_EQ(readFile(path), "new");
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

// A save that would take a file past the system's limit on file sizes is refused and told, and the program
// goes on. The limit is a real one, set in a process of its own that begins as the program does.
TEST(Files, AFileBeyondTheSizeLimitIsToldAndTheProgramGoesOn) {
    const QString folder = freshFolder();
    const QString path = folder + "/hus.qh5";
    writeFile(path, "old");
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t saver = fork();
    if (saver == 0) {
        close(channel[0]);
        std::signal(SIGXFSZ, SIG_DFL);  // as every program begins, whatever this one was given
        failWritesPastTheSizeLimit();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        QByteArray told = "no failure";
        try {
            writeFile(path, QByteArray(100'000, 'x'));
        } catch (const FileError& error) {
            told = error.message().toUtf8();
        }
        const bool sent = write(channel[1], told.constData(), told.size()) == told.size();
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    QByteArray told;
    char buffer[256];
    for (ssize_t got = 0; (got = read(channel[0], buffer, sizeof buffer)) > 0;) told.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by " << strsignal(WTERMSIG(status));
    EXPECT_EQ(QString::fromUtf8(told), QDir::toNativeSeparators(path) +
                                           ": kan inte sparas, filen skulle bli större än systemet tillåter");
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(namesIn(folder), QStringList{"hus.qh5"});
}

// The program says why in the chosen language; the system's reason, in its own language, comes in brackets
// only where the program's words do not say why.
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
                testing::MatchesRegex(".*/hus.qh5: kan inte sparas, enheten är skrivskyddad"));
    EXPECT_THAT(message([&] { readFile(path); }),
                testing::MatchesRegex(".*/hus.qh5: kan inte läsas \\(.+\\)"));
    const InEnglish english;
    EXPECT_THAT(message([&] { writeFile(path, "new"); }),
                testing::MatchesRegex(".*/hus.qh5: cannot be saved, the drive is read-only"));
}

// The system says why a save failed in its own language; the program says it in the chosen one instead.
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
    EXPECT_THAT(message(folder + "/fil/hus.qh5"),
                testing::MatchesRegex(".*/fil/hus.qh5: kan inte sparas, en del av sökvägen är ingen mapp"));
    EXPECT_THAT(message(folder + "/ingen/hus.qh5"),
                testing::MatchesRegex(".*/ingen/hus.qh5: kan inte sparas, mappen finns inte"));
    ASSERT_TRUE(QDir(folder).mkpath("mapp.qh5/hus"));
    EXPECT_THAT(message(folder + "/mapp.qh5"),
                testing::MatchesRegex(".*/mapp.qh5: kan inte sparas, det finns en mapp med det namnet"));
    {
        const InEnglish english;
        EXPECT_THAT(message(folder + "/fil/hus.qh5"),
                    testing::MatchesRegex(".*: cannot be saved, a part of the path is not a folder"));
    }
    // What this program, run by the administrator, cannot meet.
    const std::pair<std::errc, FileFault> causes[] = {
        {std::errc::read_only_file_system, FileFault::ReadOnlyDrive},
        {std::errc::permission_denied, FileFault::NoPermission},
        {std::errc::operation_not_permitted, FileFault::NoPermission},
        {std::errc::filename_too_long, FileFault::NameTooLong},
        {std::errc::file_too_large, FileFault::BeyondSizeLimit},
        {std::errc::directory_not_empty, FileFault::FolderInTheWay},
        {std::errc::io_error, FileFault::Unwritable}};
    for (const auto& [cause, fault] : causes) EXPECT_EQ(saveFault(std::make_error_code(cause)), fault);
    EXPECT_EQ(fileFaultMessage(FileFault::NoPermission, "/hus.qh5", "Permission denied"),
              "/hus.qh5: kan inte sparas, du saknar behörighet att skriva där");
    EXPECT_EQ(fileFaultMessage(FileFault::Unwritable, "/hus.qh5", "Input/output error"),
              "/hus.qh5: kan inte sparas (Input/output error)");
    const QString tooLong = folder + '/' + QString(256, u'å') + ".qh5";
    EXPECT_EQ(message(tooLong),
              (QDir::toNativeSeparators(tooLong) + ": kan inte sparas, namnet är för långt").toStdString());
}
