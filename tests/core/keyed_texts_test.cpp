#include "core/keyed_texts.h"

#include <gmock/gmock.h>

#include "platform/text_files.h"
#include "support/common/sandbox.h"

TEST(KeyedTexts, LooksInTheWindowsFileAndThenInTheCommonOne) {
    const QString folder = freshFolder();
    writeLines(folder + "/plant_svenska.txt",
               {"xx<time>tid</>yy", "<time>timme</>", "<Power>Effekt</>", "<a>b"});
    writeLines(folder + "/standard_svenska.txt",
               {"<price>pris i #(currency)#</>", "<façade>fasad. ny mening</>"});
    StdLang_Class texts(folder, "Svenska");

    const QList<std::pair<QString, QString>> cases{
        {"time", "tid"},        {"TIME", "Tid"}, {"**FCU*time", "Tid"},      {"Power", "Power"},
        {"price", "pris i kr"}, {"12", "12"},    {"Sommartid", "Sommartid"}, {"Facade area", "Façade area"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(texts.S(text, "Plant"), expected);
    EXPECT_EQ(texts.NotSetText(), QStringList({"Power", "Sommartid", "Façade area"}));
    EXPECT_EQ(texts.S_FirstLarge("price", {}, "kr"), "Pris i KR");
    EXPECT_EQ(texts.S_FirstLarge_Adv("facade"), "Fasad. Ny mening");
}
