/*
 * Checks the lookup of a window's texts by key, first in the file of the named window and then in
 * the common one, and the record of keys that neither file holds. Each test writes its own
 * language files before it makes the lookup object, and the object reports through a message
 * recorder that the test reads afterwards.
 */
#include "core/keyed_texts.h"

#include <gmock/gmock.h>

#include <QFile>

#include "platform/text_files.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

namespace {

// Ends a recorded row that came with a translation. Rows are compared whole, so blanks and
// asterisks count.
const QString newRow = "</>   New row to language file  " + QString(59, '*');

}  // namespace

TEST(KeyedTexts, LooksInTheWindowsFileAndThenInTheCommonOne) {
    const QString folder = freshFolder();
    writeLines(folder + "/plant_svenska.txt",
               {"xx<time>tid</>yy", "<time>timme</>", "<Power>Effekt</>", "<a>b", "<save>&spara</>"});
    writeLines(folder + "/standard_svenska.txt",
               {"<price>pris i #(currency)#</>", "<façade>fasad. ny mening</>", "<pump>pump</>"});
    RecordedMessages messages;
    StdLang_Class texts(folder, "Svenska", messages);

    // The first of two entries with the same key wins, tid over timme. A capital in the text asked
    // for carries over to the answer, TIME giving Tid, but cannot change &spara, which begins with
    // a sign.
    const QList<std::pair<QString, QString>> cases{{"time", "tid"},        {"TIME", "Tid"},
                                                   {"**FCU*time", "Tid"},  {"Power", "Power"},
                                                   {"price", "pris i kr"}, {"12", "12"},
                                                   {"Pump", "Pump"},       {"Facade area", "Façade area"},
                                                   {"Sommartid", ""},      {"vinter och sommar", ""},
                                                   {"Save", "&spara"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(texts.S(text, "Plant"), expected) << text.toStdString();
    // The last argument turns off the capital that Time would otherwise give.
    EXPECT_EQ(texts.S("Time", "Plant", {}, true), "tid");
    EXPECT_EQ(texts.S_FirstLarge("time", "Plant"), "Tid");
    EXPECT_EQ(texts.S_FirstLarge("price", {}, "kr"), "Pris i KR");
    // The first letter after a full stop is raised too, and facade finds the key façade.
    EXPECT_EQ(texts.S_FirstLarge_Adv("facade"), "Fasad. Ny mening");
    EXPECT_EQ(texts.S_AllLarge("time", "Plant"), "TID");
    EXPECT_EQ(texts.S_AllSmall("TIME", "Plant"), "tid");
    // One message for each of the two texts with sommar in them; the other lookups tell nothing.
    EXPECT_EQ(messages.told, QStringList(2, "sommar in stlan"));
}

TEST(KeyedTexts, RecordsWhatTheCommonFileLacksForOneRun) {
    const QString folder = freshFolder();
    writeLines(folder + "/NotSetText.txt", {"from the run before"});
    RecordedMessages messages;
    {
        StdLang_Class texts(folder, "Svenska", messages);
        // Making the object must do away with the record that the run before left.
        EXPECT_FALSE(QFile::exists(texts.notSetTextPath()));
        for (const QString text : {"12", "W", "%", "kW", "é1"}) EXPECT_EQ(texts.S(text), text);
        EXPECT_EQ(texts.S("Heat", {}, "Värme"), "Värme");
        EXPECT_EQ(texts.S("Cold", "Plant", "Kyla"), "Cold");
        EXPECT_EQ(texts.S("Both", {}, "CASE"), "CASE");
        EXPECT_EQ(messages.told, QStringList{"error in stlan"});
        // Rows stand in the order of the lookups. Of the five short texts only kW leaves one; 12,
        // W, % and é1 are returned without a record.
        EXPECT_EQ(readLines(texts.notSetTextPath()),
                  QStringList({"<kW> ActualMenu=0 MenuName=Standard LastMenu=", "<Heat>Värme" + newRow,
                               "<Cold> ActualMenu=0 MenuName=Standard LastMenu=",  // no common file
                               "<Both>CASE" + newRow}));
    }
    StdLang_Class english(folder, "English", messages);
    // In English the key is the answer: the Swedish text passed along is ignored and nothing is
    // recorded. Estonian does the same here.
    EXPECT_EQ(english.S("Heat", {}, "Värme"), "Heat");
    EXPECT_EQ(english.S("Heat"), "Heat");
    EXPECT_FALSE(QFile::exists(english.notSetTextPath()));

    StdLang_Class estonian(folder, "Eesti", messages);
    EXPECT_EQ(estonian.S("Heat", {}, "Värme"), "Heat");
    EXPECT_FALSE(QFile::exists(estonian.notSetTextPath()));
}
