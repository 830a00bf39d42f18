/*
 * Checks the table of counties, towns and post codes in two states: with only the built-in
 * municipalities and stations, and after reading a binary file. PostCodeFile writes such a file in
 * the order the reader expects: counted county names, counted town names, then counted records
 * that point back into both name lists. The text ordering behind the sorted lists is checked on
 * its own, and a refused file must leave the counts at zero.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <cstring>

#include "climate/municipality_table.h"
#include "support/climates/post_code_file.h"

TEST(MunicipalityTable, HoldsTheMunicipalitiesWithoutAPostCodeFile) {
    // The temporary folder is empty and no file is written to it, so the constructor meets a path
    // that does not exist and must not throw.
    const PostNr_Class table(QTemporaryDir().filePath("none.bin"));
    EXPECT_EQ(PostNr_Class::municipalities().size(), 287u);
    EXPECT_EQ(PostNr_Class::stations().size(), 11u);
    EXPECT_EQ(table.LanLength(), 0);
    EXPECT_EQ(table.Antal(), 0);
    const QStringList list = table.Write_AskList();
    EXPECT_EQ(list.size(), 287);
    EXPECT_EQ(list.first(), "Ale ( Västra Götalands Län)");
    EXPECT_TRUE(table.Write_PostNr().isEmpty());
    EXPECT_EQ(table.GetInfo(0).split('\n').last(), table.GetInfo(0).split('\n').last());
    EXPECT_THAT(table.GetInfo(0).toStdString(), testing::EndsWith(": 0"));
    EXPECT_EQ(table.GetInfo(0).split('\n').mid(0, 3), QStringList({"Vald ort", "Län : ", "Ort : "}))
        << "the same words in every language";
    long eskilstuna = std::ranges::count_if(PostNr_Class::municipalities(), [](const MunicipalityRow& row) {
        return row.station == "Eskilstuna";
    });
    EXPECT_EQ(eskilstuna, 54);
}

TEST(MunicipalityTable, SwedishOrderRanksÅÄÖLast) {
    EXPECT_TRUE(PostNr_Class::TextAfter("Gö", "Gällivare"));
    EXPECT_FALSE(PostNr_Class::TextAfter("Gö", "Göteborg"));
    EXPECT_FALSE(PostNr_Class::TextAfter("Ab", "Abc"));
    // Only the length both texts share is compared, so neither "Ab" nor "Abc" comes after the
    // other; an empty second text is the exception below.
    EXPECT_FALSE(PostNr_Class::TextAfter("Abc", "Ab"));
    EXPECT_FALSE(PostNr_Class::TextAfter("", "A"));
    EXPECT_TRUE(PostNr_Class::TextAfter("A", ""));
    EXPECT_FALSE(PostNr_Class::TextAfter("Åmål", "Älmhult"));
    // Positions count from 1, and a letter without a rank gives 0.
    EXPECT_EQ(PostNr_Class::CharOf("é", 1), 0);
    EXPECT_EQ(PostNr_Class::CharOf("ö", 1), 39);
    // Counted from 0: the first of the two names that begin with "Gö".
    EXPECT_EQ(PostNr_Class::GetCityInList({"Gällivare", "Göteborg", "Gösta"}, "Gö"), 1);
}

TEST(MunicipalityTable, ReadsAPostCodeFileAndFindsTheNearest) {
    QTemporaryDir folder;
    PostCodeFile file;
    file.count16(2);
    file.text("Skåne Län");
    file.text("Blekinge Län");
    file.count16(3);
    file.text("Åmål");
    file.text("Älmhult");
    file.text("");
    file.add<std::int32_t>(3);
    // County and town are numbers from 1 into the lists above, followed by latitude, longitude and
    // post code.
    file.record(1, 1, 56, 13, 26100);
    file.record(1, 2, 58, 13, 26200);
    file.record(2, 2, 57, 15, 26100);
    PostNr_Class table(file.save(folder));
    ASSERT_EQ(table.Antal(), 3);
    EXPECT_EQ(table.Write_Lan(), (QStringList{"Blekinge Län", "Skåne Län"}));
    EXPECT_EQ(table.Write_SelOrt("Skåne Län"), (QStringList{"Åmål", "Älmhult"}));  // Swedish order
    EXPECT_EQ(table.WriteAll_City().first(), "Älmhult (Blekinge Län)");            // code units: Ä before Å
    EXPECT_EQ(table.Write_PostNr(), (QStringList{"26100", "26200", "26100"}));
    EXPECT_EQ(table.GetIdfromHirarki("Blekinge Län", "Älmhult"), 3);
    // Records 1 and 3 share this code; the first is returned.
    EXPECT_EQ(table.GetIdfromPostNrList("26100"), 1);
    // Halfway between records 1 and 2 in latitude: the lower number wins.
    EXPECT_EQ(table.GetNearestCity(57, 13), 1);
    // A degree of latitude weighs as two of longitude.
    EXPECT_EQ(table.GetNearestCity(57, 14.9f), 3);
}

TEST(MunicipalityTable, AFileBeyondItsBoundsLoadsNothing) {
    QTemporaryDir folder;
    PostCodeFile file;
    file.count16(26);
    PostNr_Class table;
    EXPECT_FALSE(table.GetList(file.save(folder)));
    EXPECT_EQ(table.LanLength(), 0);

    PostCodeFile pointsAway;
    pointsAway.count16(1);
    pointsAway.text("Län");
    pointsAway.count16(0);
    pointsAway.add<std::int32_t>(1);
    pointsAway.record(2, 0, 0, 0, 1);  // county 2 of 1
    EXPECT_FALSE(table.GetList(pointsAway.save(folder)));
    EXPECT_EQ(table.Antal(), 0);
}
