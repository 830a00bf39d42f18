#include "climate/climate_loading.h"

#include <gmock/gmock.h>

#include "climate/built_in_sites.h"
#include "climate/climate_catalogue.h"
#include "climate/climate_folders.h"
#include "climate/hourly_year.h"
#include "climate/site_list.h"
#include "climate/sites.h"
#include "core/settings/folder_table.h"
#include "core/texts.h"
#include "platform/files.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A user's climate folder, filled with copies of shipped files.
struct ClimateLoading : testing::Test {
    const QString own = freshFolder();
    const ClimateFolders ownFirst{own, shippedClimateFolder()};

    static QByteArray shipped(const QString& name) { return readFile(shippedClimateFolder() + '/' + name); }
    /// A shipped hourly file whose first line no longer says that the program modelled it.
    static QByteArray official(const QString& name) {
        const QByteArray modelled = shipped(name);
        return "Official year" + modelled.mid(modelled.indexOf('\n'));
    }
    void put(const QString& name, const QByteArray& contents) const {
        makeFolder(folderPart(own + '/' + name));
        writeFile(own + '/' + name, contents);
    }
    static ClimateIdentity site(const QString& name) { return svebyIdentity(findSvebySite(name)); }
};

TEST_F(ClimateLoading, StandardClimatesComeWithWhatTheirFormatHas) {
    const ClimateClass numbered = LoadClimate({.Kl_SiteNr = 37416}, climateFolders(Adress()));
    EXPECT_EQ(numbered.Name, "Stockholm");
    EXPECT_NEAR(numbered.AverageTemperature, 7.8, 0.1);
    EXPECT_NEAR(numbered.Longitude, -18, 0.1);
    EXPECT_TRUE(numbered.Description.contains("Inte en officiell"));
    EXPECT_TRUE(numbered.Kl_StaFileRead && numbered.Kl_HumFileRead && numbered.DetaljedTemp);
    EXPECT_EQ(numbered.Kl_ReflectionSets, 111);
    EXPECT_EQ(std::accumulate(numbered.Kl_HumidityHours.begin(), numbered.Kl_HumidityHours.end(), 0), 8760);

    const ClimateClass& builtIn = shippedClimate(3);
    EXPECT_EQ(builtIn.Name, "Stockholm version 2000");
    EXPECT_EQ(shippedClimate(0).SiteName, "MALMÖ");  // named as the others, never by the climate before it
    EXPECT_EQ(builtIn.Kl_ClassHoursHeavy, numbered.Kl_ClassHoursHeavy);
    EXPECT_FALSE(builtIn.Kl_StaFileRead || builtIn.Kl_HumFileRead || builtIn.DetaljedTemp);
}

TEST_F(ClimateLoading, SvebySiteHasItsOwnYearAndItsStationsSunScaled) {
    const ClimateClass& kiruna = shippedClimate("Kiruna");
    const ClimateClass& jokkmokk = shippedClimate("Jokkmokk");
    // The shipped years are modelled from normals, and say so wherever the climate is named.
    EXPECT_EQ(kiruna.Name, "Kiruna (modellerat år)");
    // An official file in its place is named by its generation.
    const QString file = "Sveby16/" + hourlyFileStem(findSvebySite("Kiruna")) + ".csv";
    put(file, official(file));
    const ClimateClass official = LoadClimate(site("Kiruna"), ownFirst);
    EXPECT_EQ(official.Name, "Kiruna (Sveby 2016)");
    EXPECT_TRUE(fileExists(official.FilenameFull)) << official.FilenameFull.toStdString();
    // The co-run names Sveby's own normal year as such, and the modelled one as modelled.
    ClimatID_Class met;
    met.SameClimate(official);
    met.SameClimate(kiruna);
    EXPECT_EQ(met.ClimateID_Text(), "SVEBY NORMALÅR Kiruna och Kiruna (modellerat år)");
    EXPECT_NEAR(kiruna.AverageTemperature, -0.35, 0.1);
    EXPECT_NE(kiruna.Kl_MonthClassHours, jokkmokk.Kl_MonthClassHours);
    EXPECT_EQ(kiruna.Kv_SolarCurve, jokkmokk.Kv_SolarCurve);
    EXPECT_NEAR(kiruna.RadCorrection(Radiation::Diffuse), 803.0 / 851, 0.01);
    EXPECT_THAT(jokkmokk.RadCorrection, testing::Each(1));

    // Its coldest day is 9 K below that of its station, Östersund.
    EXPECT_LT(shippedClimate("Hemavan").Kv_HeavyTempLimits(DayPart::Night, 0).lowest, -30.9);
}

TEST_F(ClimateLoading, NumbersAndNamesMatchExactlyInAnyLetterCase) {
    put("123 Other.CLM", shipped("37416 Stockholm.clm"));
    put("123 OTHER.STA", shipped("37416 Stockholm.sta"));
    EXPECT_TRUE(LoadClimate({.Kl_SiteNr = 123}, {own}).Kl_StaFileRead);
    EXPECT_THROW(LoadClimate({.Kl_SiteNr = 12}, {own}), MissingClimate);
    put("124  St. Eriks.clm", shipped("37416 Stockholm.clm"));
    EXPECT_EQ(LoadClimate({.Kl_SiteNr = 124}, {own}).Name, "St");  // The name ends at the first full stop.

    for (const char* name : {"Edsbyn.csv", "Habo.csv", "Stockholm-Bromma.csv", "Malmö 81-10 SvebySMHI.csv",
                             "HEDE_1981.CSV", "Växjö.csv"})
        put(QString("sveby16/") + name, "");
    const auto fileOf = [&](const char* name) {
        return namePart(findHourlyFile({own}, findSvebySite(name), SvebyGeneration::NormalYear));
    };
    for (const char* name : {"Ed", "Håbo", "Stockholm", "Malmö"}) EXPECT_EQ(fileOf(name), "") << name;
    EXPECT_EQ(fileOf("Hede"), "HEDE_1981.CSV");
    EXPECT_EQ(fileOf("Växjö"), "Växjö.csv");
}

/// The folder's catalogue names a missing climate in the message: a list closed by one last line, whose lines
/// count only the columns that end in a tab, and which a column that is no date ends.
TEST_F(ClimateLoading, AMissingNumberedClimateIsToldByItsNumberAloneWhateverTheCatalogueNames) {
    put("ClimateFiles.qhi",
        "500\t500 A.clm\tAby\t2001-01-01\t\r\n"
        "no tab at all\r\n"
        "501\t501 B.clm\tBby\r\n"
        "502\t502 C.clm\tCby\tnot a date\t\r\n"
        "503\t503 D.clm\tDby\t2001-01-01\t\r\n"
        "504\t504 E.clm\tEby\t2001-01-01\t\r\n");
    // It names the climates listed before a date it cannot read, those whose names a tab ends.
    const ClimatInfoClass catalogue = readClimateCatalogue(own + "/ClimateFiles.qhi");
    EXPECT_EQ(catalogue.Name(500), "Aby");
    EXPECT_EQ(catalogue.Name(501), "");
    EXPECT_EQ(catalogue.Name(502), "Cby");
    EXPECT_EQ(catalogue.Name(503), "");
    const auto message = [&](int number) {
        try {
            LoadClimate({.Kl_SiteNr = number}, {own});
        } catch (const MissingClimate& missing) {
            return missing.message().section('\n', 0, 0);
        }
        return QString();
    };
    // The catalogue lists the site, but the message gives the number only.
    EXPECT_EQ(message(500), "Kan inte hitta klimat med nr 500");
    EXPECT_EQ(message(37416), "Kan inte hitta klimat med nr 37416");
}

/// The catalogue holds a thousand climates; those listed after them are not read.
TEST_F(ClimateLoading, TheCatalogueHoldsAThousandClimates) {
    QByteArray list;
    for (int number = 1; number <= 1001; ++number)
        list += QByteArray::number(number) + "\t" + QByteArray::number(number) + ".clm\tPlace " +
                QByteArray::number(number) + "\t\r\n";
    put("ClimateFiles.qhi", list + "END\r\n");
    const ClimatInfoClass catalogue = readClimateCatalogue(own + "/ClimateFiles.qhi");
    EXPECT_EQ(catalogue.entries.size(), 1000u);
    EXPECT_EQ(catalogue.Name(1000), "Place 1000");
    EXPECT_EQ(catalogue.Name(1001), "");
    // An empty line and one without a tab take their places among the thousand.
    put("ClimateFiles.qhi", "\r\nno tab\r\n" + list + "END\r\n");
    const ClimatInfoClass withGaps = readClimateCatalogue(own + "/ClimateFiles.qhi");
    EXPECT_EQ(withGaps.entries.size(), 1000u);
    EXPECT_EQ(withGaps.Name(998), "Place 998");
    EXPECT_EQ(withGaps.Name(999), "");
}

TEST_F(ClimateLoading, NameFindsASiteWhoseNumberIsStale) {
    ClimateIdentity identity = site("Österåker");
    identity.SVEBY16 = 5;
    EXPECT_EQ(LoadClimate(identity, ownFirst).identity.SVEBY16, 306);
    identity.SVEBY16_SiteName = "Atlantis";
    EXPECT_THAT([&] { LoadClimate(identity, ownFirst); }, ThrowsMessage<Error>(HasSubstr("Atlantis")));
    // A project that stored no name keeps its site by the number; a kind of year that there is none of is
    // refused with the site, never loaded as if it were one.
    ClimateIdentity unnamed = site("Österåker");
    unnamed.SVEBY16_SiteName.clear();
    EXPECT_EQ(LoadClimate(unnamed, ownFirst).identity.SVEBY16_SiteName, site("Österåker").SVEBY16_SiteName);
    ClimateIdentity noKind = site("Österåker");
    noKind.SVEBY16_Generation = static_cast<SvebyGeneration>(3);
    EXPECT_THAT([&] { LoadClimate(noKind, ownFirst); }, ThrowsMessage<Error>(HasSubstr("Österåker")));
}

TEST_F(ClimateLoading, MissingFilesAreReportedWhenTheSiteIsChosen) {
    put("ClimateFiles.qhi", shipped("ClimateFiles.qhi"));
    EXPECT_THAT([&] { LoadClimate({.Kl_SiteNr = 337418}, {own}); },
                ThrowsMessage<MissingClimate>(testing::Eq("Kan inte hitta klimat med nr 337418")));
    // An older climate file is not looked for elsewhere: the message says where it belongs.
    EXPECT_THAT([&] { LoadClimate({.Kl_SiteNr = 3}, {own}); },
                ThrowsMessage<Error>(testing::Eq(
                    (::Strings(1228) + '\n' + ::Strings(1229) + '\n' + ::Strings(1230)).toStdString())));
    EXPECT_THAT([&] { LoadClimate(site("Ed"), {own}); }, ThrowsMessage<MissingClimate>(HasSubstr("Ed.csv")));
    // The message is the line that says what is missing, with nothing after it.
    for (const ClimateIdentity& missing : {ClimateIdentity{.Kl_SiteNr = 337418}, site("Ed")})
        EXPECT_THAT([&] { LoadClimate(missing, {own}); },
                    ThrowsMessage<MissingClimate>(testing::Not(HasSubstr("\n"))));

    // Without the station's hourly file the site still loads, with its sun uncorrected.
    put("Sveby16/Ed.csv", shipped("Sveby16/Ed.csv"));
    put("Sveby16/57405.clm", shipped("Sveby16/57405 Göteborg.clm"));
    RecordedMessages messages;
    EXPECT_THAT(LoadClimate(site("Ed"), {own}, &messages).RadCorrection, testing::Each(1));
    EXPECT_EQ(messages.told.size(), 1);
}

TEST_F(ClimateLoading, TestYearsAndSpecialSitesComeFromTheUsersFiles) {
    const ClimateIdentity testYear = svebyIdentity(findSvebySite("Lund"), SvebyGeneration::TestYear2015);
    EXPECT_FALSE(hasHourlyFiles(ownFirst, SvebyGeneration::TestYear2015));
    EXPECT_THROW(LoadClimate(testYear, ownFirst), MissingClimate);
    put("Sveby15/Lund 2015.csv", official("Sveby16/Visby.csv"));
    const ClimateClass lund = LoadClimate(testYear, ownFirst);
    EXPECT_EQ(lund.Name, "Lund SVEBY TESTÅR 2015 (Sveby 2015 Testår)");
    EXPECT_EQ(lund.Kl_ClassHoursHeavy, shippedClimate("Visby").Kl_ClassHoursHeavy);
    EXPECT_FALSE(lund.Kl_StaFileRead);  // The station's would not fit this year.

    put("SpecialSite/København.csv", shipped("Sveby16/Falsterbo.csv"));
    ASSERT_EQ(specialSiteNames(ownFirst), QStringList{"København"});
    ClimateIdentity special{
        .SVEBY16 = 1, .SVEBY16_Generation = SvebyGeneration::SpecialSite, .SVEBY16_SiteName = "København"};
    const ClimateClass climate = LoadClimate(special, ownFirst);
    EXPECT_EQ(climate.Name, "København");
    EXPECT_EQ(climate.Kl_ClassHoursHeavy, shippedClimate("Falsterbo").Kl_ClassHoursHeavy);
    EXPECT_EQ(climate.Kv_SolarCurve, shippedClimate("Malmö").Kv_SolarCurve);
    EXPECT_THAT(climate.RadCorrection, testing::Each(1));
    special.SVEBY16_SiteName = "../Sveby15/Lund 2015";
    EXPECT_THROW(LoadClimate(special, ownFirst), MissingClimate);

    // A file whose ending is in capitals is offered by the place's name alone, and that name loads it.
    put("SpecialSite/Bornholm.CSV", shipped("Sveby16/Falsterbo.csv"));
    ASSERT_EQ(specialSiteNames(ownFirst), QStringList({"Bornholm", "København"}));
    special.SVEBY16_SiteName = "Bornholm";
    EXPECT_EQ(LoadClimate(special, ownFirst).Name, "Bornholm");
}

TEST_F(ClimateLoading, DamagedFileIsNamed) {
    const QStringList files{"Sveby16/Lund.csv", "Sveby16/Lund.sta", "Sveby16/Malmö 81-10 SvebySMHI.csv",
                            "Sveby16/57401 Malmo.clm", "Sveby16/57401 Malmo.stf"};
    for (const QString& file : files) put(file, shipped(file));
    for (const QString& file : files) {
        const QByteArray sound = shipped(file);
        for (const QByteArray& damaged :
             {QByteArray(), sound.left(sound.size() / 2 + 1), QByteArray(sound.size(), '\xfe')}) {
            put(file, damaged);
            EXPECT_THAT([&] { LoadClimate(site("Lund"), ownFirst); },
                        ThrowsMessage<FileError>(HasSubstr(file.toStdString())));
        }
        put(file, sound);
    }
    put(files[0], shipped(files[0]).replace("\n0;1;1;5;;;", "\n0;1;1;5;;;999;"));
    EXPECT_THAT([&] { LoadClimate(site("Lund"), ownFirst); },
                ThrowsMessage<FileError>(HasSubstr("rad 9: fält 7")));
}

TEST_F(ClimateLoading, TheSiteListShowsTheFixedMeanOfEachOlderSite) {
    const auto site = [&](int number) {
        const SiteList list = FillSiteList(ownFirst);
        return std::pair{std::ranges::find(list.sites, number, &SiteEntry::SiteNr)->MeanTemp, list.problems};
    };
    // Göteborg's shipped year averages 8.78 °C; the list shows the site's fixed 7.9 °C all the same.
    EXPECT_EQ(site(2).first, 7.9f);
    EXPECT_EQ(site(5).first, 2.7f);
    put("klm/Goteborg.klm", shipped("klm/Goteborg.klm").left(4000));
    EXPECT_EQ(site(2).first, 7.9f);
    EXPECT_THAT(site(2).second.join(' ').toStdString(), HasSubstr("Goteborg.klm"));
}

TEST_F(ClimateLoading, AnOlderFileOfAnotherNameIsAskedAbout) {
    put("klm/test.klm", shipped("klm/Malmo.klm"));
    const SiteList list = FillSiteList(ownFirst);
    EXPECT_THAT(list.problems.join('|').toStdString(), HasSubstr("test.klm ?"));
    EXPECT_EQ(std::ranges::count(list.sites, 0, &SiteEntry::SiteNr), 1);
}

// A climate file whose name begins with blanks is found under the name it has on disk.
TEST_F(ClimateLoading, NumberedClimateNamedWithLeadingBlanksIsFoundWhereItLies) {
    put(" 37416 Stockholm.clm", "x");
    const QString path = findNumberedClimate(ownFirst, 37416);
    EXPECT_TRUE(path.endsWith("/ 37416 Stockholm.clm")) << path.toStdString();
    EXPECT_TRUE(fileExists(path));
}

TEST(ClimateNames, FileNamesGiveNumbersAndIds) {
    for (const auto& [name, number] : {std::pair{" 37416 Stockholm.clm", 37416},
                                       {"Stockholm.clm", 0},
                                       {"borlänge.klm", 4},
                                       {"Ostersnd.klm", 5},
                                       {"abc.klm", -1},
                                       {"Växjö (Kronhjorten)", -1},
                                       {"Stockholm", 3}})
        EXPECT_EQ(CheckSiteNr(name), number) << name;
    EXPECT_EQ(CheckFilenameId(2, "x"), "(version 2000) Göteborg");
    for (const auto& [name, id] : {std::pair{"Malmo.clm", "Site 37416"},
                                   {"37416 Stockholm.clm", "Stockholm"},
                                   {"37416.clm", ".clm"},
                                   {"37416", ""}})
        EXPECT_EQ(CheckFilenameId(37416, name), id) << name;
}

TEST(ClimateIdentity, CoRunTellsClimatesApartAndListsTheFirstThree) {
    ClimatID_Class met;
    EXPECT_TRUE(met.SameClimate(shippedClimate("Kiruna")));
    EXPECT_FALSE(met.SameClimate(shippedClimate("Jokkmokk")));  // the same climate file
    EXPECT_TRUE(met.SameClimate(shippedClimate("Kiruna")));
    EXPECT_FALSE(met.SameClimate(shippedClimate(3)));
    EXPECT_FALSE(met.SameClimate(shippedClimate(37416)));
    EXPECT_EQ(met.ClimateID_Text(),
              "Kiruna (modellerat år) och Jokkmokk (modellerat år) och Stokholm.klm...");

    // Two special sites of the user's own are listed apart, each by its own name.
    ClimatID_Class special;
    for (const char* name : {"Hede", "Växjö"}) {
        ClimateClass own;
        own.identity = {
            .SVEBY16 = 1, .SVEBY16_Generation = SvebyGeneration::SpecialSite, .SVEBY16_SiteName = name};
        special.SameClimate(own);
    }
    EXPECT_EQ(special.ClimateID_Text(), "Hede och Växjö");
}

// A Sveby site is one climate whatever standard site a zone file keeps beside it; another set of years of
// the site is another climate.
TEST(ClimateIdentity, ASvebySiteIsTheSameClimateWhateverStandardSiteIsKeptBesideIt) {
    ClimatID_Class met;
    ClimateClass lund;
    lund.identity = {.Kl_SiteNr = 37405,
                     .SVEBY16 = 120,
                     .SVEBY16_Generation = SvebyGeneration::NormalYear,
                     .SVEBY16_SiteName = "Lund"};
    EXPECT_TRUE(met.SameClimate(lund));
    lund.identity.Kl_SiteNr = 3;
    EXPECT_TRUE(met.SameClimate(lund));
    lund.identity.SVEBY16_Generation = SvebyGeneration::TestYear2016;
    EXPECT_FALSE(met.SameClimate(lund));
}

}  // namespace
