#include <gmock/gmock.h>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "core/coded_text.h"
#include "core/field_filing.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/common/sandbox.h"

TEST(FieldFiling, WritesOneLinePerFieldWhateverItHolds) {
    FieldWriter file;
    file("Färg", QString("a\tb\r\nc"));
    file(indexed("Share", 2, 1), 0.6f);
    file("On", true);
    file.flag("Flag", true, -1);
    EXPECT_EQ(file.bytes(), "F\xe4rg\ta b c\r\nShare(2,1)\t0.6\r\nOn\tTrue\r\nFlag\t-1\r\n");
}

TEST(FieldFiling, ReadsByPosition) {
    FieldReader file(QByteArray("x\t2.5\nno tab\r\nx\ttrue\nx\ttext\tcomment\nx\t40000\n"));
    std::int16_t whole = 0;
    bool flag = true;
    QString text;
    file("Whole", whole);
    file("Whole", whole);
    file("Flag", flag);
    file("Text", text);
    EXPECT_EQ(std::tuple(whole, flag, text), std::tuple(2, false, "text"));
    EXPECT_THROW(file("TooLarge", whole), FileError);
    EXPECT_THROW(file("PastTheEnd", text), FileError);
}

TEST(CodedText, EndsAtAZeroOrWithTheFile) {
    BinaryWriter out;
    WriteCodedText(out, "Vägg");
    WriteCodedText(out, "");
    EXPECT_EQ(out.bytes(), QByteArray("V\xe4gg\0\0", 6));
    BinaryReader in(out.bytes() + "cut");
    for (const char* text : {"Vägg", "", "cut", ""}) EXPECT_EQ(ReadCodedText(in), text);
    // However long, as names and descriptions may be.
    BinaryReader unended(QByteArray(100'000, 'A'));
    EXPECT_EQ(ReadCodedText(unended), QString(100'000, 'A'));

    // A text with a 0 inside ends there, so that its rest is not read back as the field after it.
    BinaryWriter zero;
    WriteCodedText(zero, QString("ab") + QChar::Null + "cd");
    WriteCodedText(zero, "next");
    EXPECT_EQ(zero.bytes(), QByteArray("ab\0next\0", 8));
}

TEST(Paths, AnyLetterCaseAndEitherSlash) {
    const QString root = freshFolder();
    makeFolder(root + "/Climate");
    for (const char* name : {"b.CLM", "Åre.clm", "a.clm", "c.txt"}) writeFile(root + "/Climate/" + name, "");
    EXPECT_EQ(resolvePath(root, "CLIMATE\\åre.CLM"), root + "/Climate/Åre.clm");
    EXPECT_EQ(resolvePath(root + "\\climate\\New.clm"), root + "/Climate/New.clm");
    EXPECT_EQ(listFiles(root + "\\climate", "*.clm"), QStringList({"a.clm", "b.CLM", "Åre.clm"}));
    EXPECT_GT(FreeDiskSpace(root), 0);
    EXPECT_EQ(FreeDiskSpace(root + "/gone"), 0);
}

// The folder of a path, or its drive where it names no folder: a path of neither has none.
TEST(Paths, TheFolderOrDriveOfAPath) {
    for (const auto& [path, folder] : {std::pair{"C:/a/b.txt", "C:/a"},
                                       {"C:\\a\\b.txt", "C:\\a"},
                                       {"C:b.txt", "C:"},
                                       {"C:/b.txt", "C:"},
                                       {"/b.txt", ""},
                                       {"b.txt", ""}})
        EXPECT_EQ(DriveOrFolderOfPath(path), folder) << path;
}

// A folder that exists is given with a final "/", and one that does not gives way to the current folder.
TEST(Paths, AFolderThatDoesNotExistGivesWayToTheCurrentOne) {
    const QString root = freshFolder();
    const QString current = QDir::currentPath() + '/';
    for (const auto& [folder, given] : {std::pair{root, root + '/'},
                                        {root + '/', root + '/'},
                                        {root + "/gone", current},
                                        {QString(), current}})
        EXPECT_EQ(EnsureFolder(folder), given) << folder.toStdString();
}

TEST(Paths, TestsStayOutOfTheRealUsersFolders) {
    const QString sandbox = qEnvironmentVariable("HOME");
    ASSERT_TRUE(freshFolder().startsWith(sandbox));
    for (const QString& folder :
         {userFolder(), ProgramTempFolder(), documentsFolder(), QSettings("a", "b").fileName()})
        EXPECT_TRUE(folder.startsWith(sandbox)) << folder.toStdString();
}

// The system's temporary folder is shared by every user of the machine: a fixed name there may be made first,
// or linked elsewhere, by anyone, who would then read or replace what the program writes.
TEST(Paths, TheWorkingFolderIsTheUsersOwnAndNotInTheSharedTemporaryFolder) {
    const QString folder = ProgramTempFolder();
    EXPECT_FALSE(folder.startsWith(QDir::tempPath())) << folder.toStdString();
    EXPECT_TRUE(folderExists(folder));
    EXPECT_EQ(QFileInfo(folder).ownerId(), ::getuid());
}
