/*
 * Checks the table of Sveby sites, the loaders of the reference libraries and the filing of a site
 * record. The table is tested by reckoning the nearest station and substitute anew from the
 * coordinates, with a few known sites as fixed points. The loaders read short texts that
 * fileWith() puts in a file, chosen to hold empty columns, comments and missing values. The record
 * is written and read back in binary and then as text, and compared with what went in.
 */
#include "climate/sites.h"

#include <gmock/gmock.h>

#include "climate/site_record.h"
#include "core/field_filing.h"
#include "platform/files.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

namespace {

TEST(SvebySites, StationsAndSubstitutesAreTheNearest) {
    for (int number : svebySites) {
        const SvebySite& site = svebySite(number);
        // Stations are chosen by the sum of the differences in degrees, substitutes by the
        // straight line, and the two can disagree: 3 and 3 degrees make 6 by the sum, farther than
        // 5 and 0, but 4.2 by the straight line, which is nearer.
        const auto distanceTo = [&](int station) {
            const SvebySite& other = svebySite(referenceStation(station).site);
            return std::abs(site.Latitude - other.Latitude) + std::abs(site.Longitud - other.Longitud);
        };
        for (int station : referenceStations)
            EXPECT_LE(distanceTo(site.referenceStation), distanceTo(station)) << number;
        EXPECT_THAT(geographicFactor(number), testing::AllOf(testing::Ge(0.8f), testing::Le(1.9f))) << number;
        // The substitute is the nearest site of the county with a factor of its own, as the crow flies.
        if (site.NearPrimEnergyFaktorOrt == 0) continue;
        EXPECT_EQ(svebySite(site.NearPrimEnergyFaktorOrt).Lan, site.Lan);
        const auto straightTo = [&](int other) {
            return std::hypot(site.Latitude - svebySite(other).Latitude,
                              site.Longitud - svebySite(other).Longitud);
        };
        // The site itself is passed over, since at distance 0 no substitute could be as near. A
        // site at the same distance as the chosen one is allowed.
        for (int other : svebySites) {
            const SvebySite& candidate = svebySite(other);
            if (other == number || candidate.Lan != site.Lan ||
                candidate.PrimEnergyFaktor == noPrimEnergyFaktor)
                continue;
            EXPECT_LE(straightTo(site.NearPrimEnergyFaktorOrt), straightTo(other)) << number << " " << other;
        }
    }
    // The three lie in Hälsingland, which is Gävleborgs län.
    for (const char* name : {"Delsbo", "Edsbyn", "Ljusdal"})
        EXPECT_EQ(svebySite(findSvebySite(name)).Lan, "Gävleborgs län") << name;
    EXPECT_EQ(svebySite(60).referenceStation, 8);
    EXPECT_EQ(svebySite(60).NearPrimEnergyFaktorOrt, 218);
    EXPECT_EQ(svebySite(165).referenceStation, 6);
    EXPECT_EQ(svebySite(96).NearPrimEnergyFaktorOrt, findSvebySite("Gällivare"));
    EXPECT_EQ(referenceStation(svebySite(1).referenceStation).QH5_NR, 57403);
    EXPECT_EQ(SelSiteFromLatAndLong(55.6f, 13.0f), 147);
    // The space and bracket together leave one underscore, while the space inside the brackets is
    // dropped.
    EXPECT_EQ(RemoveSwedSign("Sälen (Hög fjäll)"), "Salen_Hogfjall");
}

QString fileWith(const QByteArray& contents) {
    const QString path = freshFolder() + "/library.qhi";
    writeFile(path, contents);
    return path;
}

TEST(SvebySites, ASubstituteStandsInOnlyForAMissingFactorAndWithoutOneTheFactorIsOne) {
    const int malmo = findSvebySite("Malmö");
    // The cases below borrow this factor, so a change to it in the table stops the test here.
    ASSERT_EQ(svebySite(malmo).PrimEnergyFaktor, 0.8f);
    const struct {
        float own;
        int substitute;
        float factor;
    } cases[] = {{1.1f, malmo, 1.1f}, {noPrimEnergyFaktor, malmo, 0.8f}, {noPrimEnergyFaktor, 0, 1}};
    for (const auto& expected : cases) {
        // Built by hand, since the factor is reckoned from these two fields and the case need not
        // exist in the table.
        const SvebySite site{.PrimEnergyFaktor = expected.own,
                             .NearPrimEnergyFaktorOrt = expected.substitute};
        EXPECT_EQ(geographicFactor(site), expected.factor) << expected.own << " " << expected.substitute;
    }
}

TEST(ReferenceLibraries, EachHasItsOwnColumns) {
    const auto energy = LoadEnergyFromFile(fileWith("' comment\nKiruna\t12\t\t3.5\t\nEND\n"));
    ASSERT_EQ(energy.size(), 1u);
    // The empty column between 12 and 3.5 is read as -999, while the first and last numbers are 0.
    EXPECT_EQ(energy[0].Data, (StationData{0, 12, -999, 3.5f, 0}));
    EXPECT_THROW(LoadEnergyFromFile(fileWith("no tab\nEND\n")), FileError);

    // A design station's numbers are held as read, in double precision.
    const auto design =
        LoadAshraeFromFile(fileWith("0\ttitle\n1\tSWEDEN\t\n2\t123 STOCKHOLM\t59.65\t17.95\t61\t101.0875\n"));
    // Only the line that starts with 2 makes a station. It takes its country from the line with 1
    // above it, and its number from the digits that open its name.
    ASSERT_EQ(design.size(), 1u);
    EXPECT_THAT(design[0], testing::FieldsAre("123 STOCKHOLM", "SWEDEN", 123,
                                              DesignStationData{123, 59.65, 17.95, 61, 101.0875}));

    ClimateLibClass library;
    library.AverageYear = LoadAverageYearFromFile(fileWith(
        "A\t\t1\t60\t15\t0\t-99\t-99\nB\t\t2\t61,5\t15\t0\t4,5\t-99\nC\t\t3\t58,5\t15\t0\t6\t7\n' end\n"));
    // A lies on the very point asked for, while B and C are each 1.5 degrees of latitude away. The
    // decimal commas must be understood for this to hold.
    EXPECT_EQ(library.Nearast_AverageYear(60, 15), 1u);  // A has no temperature, and B wins the tie.
    // N() takes the last column, 7 for C, and falls back on the one before where the last is -99,
    // 4.5 for B.
    EXPECT_EQ(library.AverageYear[1].N(), 4.5);
    EXPECT_EQ(library.AverageYear[2].N(), 7);
}

TEST(SiteRecord, SurvivesBothFormats) {
    Sites record;
    RecordedMessages messages;
    record.FileName = record.klimatfilsnamn(3, messages);
    EXPECT_TRUE(messages.told.isEmpty());
    Sites unknown;
    EXPECT_EQ(unknown.klimatfilsnamn(6, messages), "");
    EXPECT_EQ(messages.told, QStringList{"Not defined nnr in Class:Sites,Function:klimatfilsnamn,Name:6"});
    // Values unlike those of a new record, so that a field left out of the filing shows in the
    // comparison.
    record.places(10).MySitesMTempOldv = 6.5f;
    record.Adress.Dir = "here";
    EXPECT_EQ(klimatfilsnr(record.FileName), 3);
    // A name that matches no climate file gives 6, the very number that klimatfilsnamn() has no
    // name for.
    EXPECT_EQ(klimatfilsnr("nowhere\\stokholm.klm"), 6);

    BinaryWriter binary;
    write(binary, record);
    Sites copy;
    BinaryReader binaryReader(binary.bytes());
    read(binaryReader, copy);
    EXPECT_EQ(copy.places, record.places);
    EXPECT_EQ(copy.FilenameId, "(version 2000) Stockholm");

    FieldWriter text;
    write(text, record, "LSites");
    EXPECT_EQ(text.lines().size(), 11 + 5 + 1);
    FieldReader textReader(text.bytes());
    // The copy is emptied first, or values left from the binary reading could hide a field that
    // the text does not bring back.
    read(textReader, copy = {});
    EXPECT_EQ(copy.SiteName, "STOCKHOLM");
    EXPECT_EQ(copy.Adress, record.Adress);
}

}  // namespace
