/*
 * Checks text files whose lines hold entries of the form <key>text</>: how one line is read, how a
 * copy without repeated entries is made, and how a file is derived in which each key is its own
 * text. The file tests write into a fresh folder and read back what was left there.
 */
#include "core/keyed_text_files.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "support/common/sandbox.h"

TEST(KeyedTextFiles, ReadsAnEntryUpToTheFirstClosingBracketOfItsKey) {
    const struct {
        QString line;
        // Empty where the line holds no complete entry, as when the opening bracket or the closing
        // </> is missing.
        std::optional<KeyedRow> row;
    } cases[] = {
        {"xx<time>tid</>yy", KeyedRow{"time", "tid"}},
        {"<pil>a>b</>", KeyedRow{"pil", "a>b"}},
        {"<a>b", std::nullopt},
        {"a>b</>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [line, row] : cases) EXPECT_EQ(keyedEntry(line), row) << line.toStdString();
    EXPECT_EQ(keyedFileName("Formhandler", "swedish"), "Formhandler_svenska.txt");
    EXPECT_EQ(keyedFileName("Formhandler", "English"), "Formhandler_English.txt");
}

TEST(KeyedTextFiles, CleaningKeepsTheFirstOfEachRepeatBesideTheFile) {
    const QString file = freshFolder() + "/Plant_svenska.txt";
    // Key and text are compared together and by case, so <a>c</>, <A>b</> and <a>B</> are no
    // repeats of <a>b</>. The empty line and <x>y hold no entry and are dropped, which leaves five
    // of the nine lines.
    const QStringList original{"<a>b</>",   "<a>b</>", "<a>c</>", "",       "<x>y",
                               "<k>v>w</>", "<a>b</>", "<A>b</>", "<a>B</>"};
    writeLines(file, original);
    ASSERT_TRUE(writeWithoutRepeats(file));
    EXPECT_EQ(readLines(file + "1"), QStringList({"<a>b</>", "<a>c</>", "<k>v>w</>", "<A>b</>", "<a>B</>"}));
    // Seven characters of the entry and the two of the line end make nine bytes.
    EXPECT_EQ(readFile(file + "1").left(9), "<a>b</>\r\n");
    EXPECT_EQ(readLines(file), original);
}

TEST(KeyedTextFiles, CleaningAFileWithoutRepeatsCopiesItsEntriesAndAMissingFileWritesNothing) {
    const QString folder = freshFolder();
    writeLines(folder + "/Plant_svenska.txt", {"  <a>b</> kommentar", "rubrik"});
    // The name differs from the file's own in case only, and the file must still be found.
    ASSERT_TRUE(writeWithoutRepeats(folder + "/plant_SVENSKA.txt"));
    EXPECT_EQ(readLines(folder + "/Plant_svenska.txt1"), QStringList({"<a>b</>"}));

    EXPECT_FALSE(writeWithoutRepeats(folder + "/Other_svenska.txt"));
    EXPECT_FALSE(fileExists(folder + "/Other_svenska.txt1"));
}

TEST(KeyedTextFiles, MakesEachKeyItsOwnTranslation) {
    const QString folder = freshFolder();
    writeLines(folder + "/standard_svenska.txt", {"<Tid>time</>", "skräp", "<effekt>power</>"});
    // A line without an entry is not skipped but becomes <></>, so rows keep their numbers; keys
    // are put in small letters, Tid as tid.
    writeKeysAsTranslations(folder + "/standard_svenska.txt", folder + "/standard_english.txt");
    EXPECT_EQ(readLines(folder + "/standard_english.txt"),
              QStringList({"<tid>tid</>", "<></>", "<effekt>effekt</>"}));
}
