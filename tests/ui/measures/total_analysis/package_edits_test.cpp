/*
 * Checks the edits a measure package goes through without any window: row texts, removal, copying
 * and reordering, the change of count, favourites, lifetime classes, text import and the package
 * file. Measures are reached by places that count from 1, and most tests start from a small
 * package whose names show where each measure went. Two themes return: a lowered count hides
 * entries instead of erasing them, and an operation that throws leaves the package equal to what
 * it was.
 */
#include "ui/measures/total_analysis/package_edits.h"

#include <gmock/gmock.h>

#include "platform/error.h"
#include "project/measures/measure_package_file.h"
#include "project/measures/package_maintenance.h"
#include "support/common/sandbox.h"

using testing::ElementsAre;

namespace {

/// A package of `count` measures named "M1", "M2" and so on.
TotalAnalysClass packageOf(int count) {
    TotalAnalysClass package;
    package.measures.clear();
    // The loop counts from 1 because that is how Åtgärd() counts, so the measure "M2" is also
    // Åtgärd(2) until an edit moves it.
    for (int place = 1; place <= count; ++place) {
        TotalAnalysÅtgärdClass& measure = package.measures.emplace_back();
        measure.nr = static_cast<std::int16_t>(place);
        measure.Namn = QString("M%1").arg(place);
    }
    return package;
}

// The names follow the order of the list, so comparing them shows where each measure went,
// whatever its number now says.
std::vector<QString> namesOf(const TotalAnalysClass& package) {
    std::vector<QString> names;
    for (const auto& measure : package.measures) names.push_back(measure.Namn);
    return names;
}

// Read apart from the names, since a reordering has to move the names while the numbers stay 1, 2,
// 3 and so on.
std::vector<int> numbersOf(const TotalAnalysClass& package) {
    std::vector<int> numbers;
    for (const auto& measure : package.measures) numbers.push_back(measure.nr);
    return numbers;
}

}  // namespace

TEST(MeasureRows, ShowNumberNameAndGroupsInTheOrderMustCombinationExclusion) {
    TotalAnalysClass package = packageOf(3);
    package.groups(MeasureGroupKind::Must, 2).Gruppnamn = "Tak";
    package.groups(MeasureGroupKind::Combination, 1).Gruppnamn = "Fasad";
    package.groups(MeasureGroupKind::Exclusion, 3).Gruppnamn = "Värmepump";
    package.Åtgärd(2).EjKombinationsIndex = 3;
    package.Åtgärd(3).SkallGrupp = 2, package.Åtgärd(3).KombinationsIndex = 1,
    package.Åtgärd(3).EjKombinationsIndex = 3;
    // M1 belongs to no group, so its row ends after the name. M3 belongs to one of each kind,
    // which shows the order of the three parts.
    EXPECT_EQ(measureRowText(package, 1), "1 - M1");
    EXPECT_EQ(measureRowText(package, 2), "2 - M2 Tillhör EjKombinationsgrupp 3 (Värmepump)");
    EXPECT_EQ(
        measureRowText(package, 3),
        "3 - M3 Tillhör Skallgrupp 2 (Tak) Tillhör Kombinationsgrupp 1 (Fasad) Tillhör EjKombinationsgrupp 3 "
        "(Värmepump)");
}

// Starting from M1 to M4, removing place 2 leaves M1, M3, M4, and copying place 1 sets the copy
// right behind its original.
TEST(MeasureEdits, RemoveCopyAndReorderKeepTheNumbersInStepWithThePlaces) {
    TotalAnalysClass package = packageOf(4);
    Deldata(package, 2);
    EXPECT_THAT(namesOf(package), ElementsAre("M1", "M3", "M4"));
    Clone(package, 1);
    EXPECT_THAT(namesOf(package), ElementsAre("M1", "M1", "M3", "M4"));
    // Places 0, 5 and 9 lie outside the four measures, so all three calls are ignored and the
    // count stays 4.
    Deldata(package, 0), Deldata(package, 5), Clone(package, 9);
    EXPECT_EQ(package.AntalÅtgärder(), 4);
    // Each entry names the old place whose measure comes next: M1, M1, M3, M4 taken as 3, 1, 2, 4
    // gives M3, M1, M1, M4. The numbers are then written afresh from 1.
    reorderMeasures(package, {3, 1, 2, 4});
    EXPECT_THAT(namesOf(package), ElementsAre("M3", "M1", "M1", "M4"));
    EXPECT_THAT(numbersOf(package), ElementsAre(1, 2, 3, 4));
}

TEST(MeasureCount, LoweringHidesMeasuresThatRaisingBringsBack) {
    TotalAnalysClass package = packageOf(8);
    package.Åtgärd(7).kostnad = 77;
    // M6 to M8 are hidden here and not erased. Raising the count to 10 returns them, M7 with its
    // cost of 77, and only places 9 and 10 get fresh measures.
    setMeasureCount(package, 5);
    EXPECT_EQ(package.AntalÅtgärder(), 5);
    setMeasureCount(package, 10);
    EXPECT_THAT(namesOf(package),
                ElementsAre("M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "Ny åtgärd", "Ny åtgärd"));
    EXPECT_EQ(package.Åtgärd(7).kostnad, 77);
    EXPECT_EQ(package.Åtgärd(10).nr, 10);

    // A place that something else fills forgets what was hidden there.
    setMeasureCount(package, 5);
    package.measures.resize(6);
    // The resize filled place 6 without going through setMeasureCount, so the hidden M6 is
    // dropped. M7 was not covered, and comes back with its cost when the count reaches 7.
    forgetCoveredMeasures(package);
    setMeasureCount(package, 7);
    EXPECT_EQ(package.Åtgärd(6).Namn, "Ny åtgärd");
    EXPECT_EQ(package.Åtgärd(7).kostnad, 77);
}

TEST(MeasureCount, IsTheLeadingNumberOfTheBoxToTheNearestEven) {
    // A comma ends the number, so "7,6" gives 7, while "7.6" is read whole and rounds to 8. The
    // halves 7.5 and 8.5 both give 8, the even neighbour. Text without a number and negative
    // numbers give 0, and large ones stop at 254.
    const std::vector<std::pair<QString, int>> cases{{"7,6", 7}, {"7.6", 8}, {"7.5", 8}, {"8.5", 8},
                                                     {"abc", 0}, {"", 0},    {"-3", 0},  {"99999", 254}};
    for (const auto& [text, count] : cases) EXPECT_EQ(typedMeasureCount(text), count) << text.toStdString();
}

TEST(Favourites, HeatPumpsReplaceEveryMeasure) {
    TotalAnalysClass package = packageOf(12);
    // The code in the second field decides what is loaded. This one works with an empty builder
    // table, and its five pumps take the place of all twelve measures.
    EXPECT_EQ(applyFavourite({"5 Bergvärmepumpar", "¤Värmepumpar"}, package, {}), FavouriteEffect::BuiltIn);
    ASSERT_EQ(package.AntalÅtgärder(), 5);
    // For each pump, the text expected in Data(4) and the cost that goes with it. The vector
    // counts from 0, so place 1 is read from sizes[0].
    const std::vector<std::pair<QString, float>> sizes{
        {"4", 34}, {"9", 94}, {"14", 114}, {"22", 154}, {"34", 224}};
    for (int place = 1; place <= 5; ++place) {
        const TotalAnalysÅtgärdClass& pump = package.Åtgärd(place);
        EXPECT_EQ(pump.nr, place);
        EXPECT_EQ(pump.typ, 8);
        EXPECT_EQ(pump.UnderTyp, 2);
        EXPECT_EQ(pump.Namn, "Minskning av luftflöde till 0,3 l/sm2");
        EXPECT_EQ(pump.Data(1), "0,1");
        EXPECT_EQ(pump.Data(3), "1");
        EXPECT_EQ(pump.Data(4), sizes[place - 1].first);
        EXPECT_EQ(pump.kostnad, sizes[place - 1].second);
        EXPECT_EQ(pump.Brukstid, 1);
        EXPECT_EQ(pump.EjKombinationsIndex, 1);
    }
    EXPECT_EQ(package.groups(MeasureGroupKind::Exclusion, 1).Gruppnamn, "Värmepump");
    EXPECT_EQ(package.MedelBrukstid, 30);
}

TEST(Favourites, LoadWhatTheirFileSaysWhateverTheirName) {
    const TotalAnalysClass before = packageOf(3);
    TotalAnalysClass package = before;
    bool built = false;
    // Stands in for the real builders. The flag shows that this function ran, and the ten measures
    // show that it was given the package under test.
    const PackageBuilders builders{
        {"¤SSA", [&](TotalAnalysClass& p) { built = true, p.measures.resize(10); }}};
    // An asterisk or an empty file field changes nothing and reports no error, unlike an unknown
    // code, which gets an effect of its own.
    EXPECT_EQ(applyFavourite({"x", "*"}, package, builders), FavouriteEffect::Nothing);
    EXPECT_EQ(applyFavourite({"x", ""}, package, builders), FavouriteEffect::Nothing);
    EXPECT_EQ(applyFavourite({"x", "¤XYZ"}, package, builders), FavouriteEffect::Unknown);
    EXPECT_EQ(package, before);
    // Text that is neither empty, an asterisk nor a code is taken as a path. The folder is fresh,
    // so the file is missing and reading throws before the package is touched.
    EXPECT_THROW(applyFavourite({"x", freshFolder() + "/gone.tot"}, package, builders), Error);
    EXPECT_EQ(package, before);

    const QString path = freshFolder() + "/Kontor.tot";
    saveMeasurePackage(packageOf(2), path);
    EXPECT_EQ(applyFavourite({"Standardanalys äldre kontor", path}, package, builders),
              FavouriteEffect::ReadFile);
    EXPECT_EQ(package.AntalÅtgärder(), 2);
    EXPECT_EQ(applyFavourite({"x", "¤SSA"}, package, builders), FavouriteEffect::BuiltIn);
    EXPECT_TRUE(built);
    EXPECT_EQ(package.AntalÅtgärder(), 10);
}

TEST(Favourites, AddedAfterARestoreTakesTheFileThatStoodAtItsPlace) {
    std::vector<AnalysisFavourite> ten = standardFavourites();
    // The standard favourites fill places 0 to 6, so these three stand at 7 to 9, each with a file
    // that tells its place.
    for (int i = 7; i < 10; ++i) ten.push_back({QString("F%1").arg(i), QString("/p/f%1.tot").arg(i)});
    FavouriteTable table(ten);
    table.restore();
    EXPECT_EQ(table.count(), 7);
    // The restore lowered the count to 7 but left the entries above it. Adding uncovers place 7,
    // which gets the new name while keeping the file of F7.
    table.add();
    EXPECT_EQ(table[7].TotalAnalys_Fav_Name, "Ny favorit");
    EXPECT_EQ(table[7].TotalAnalys_Fav_File, "/p/f7.tot");
    // The later favourites move down one place, so the second standard one now stands first. The
    // count falls from 8 to 7, and stored() hands out just those seven.
    table.remove(0);
    EXPECT_EQ(table.count(), 7);
    EXPECT_EQ(table[0].TotalAnalys_Fav_File, "¤SBA");
    EXPECT_EQ(table.stored().size(), 7u);
    EXPECT_EQ(standardFavouriteOf("¤Värmepumpar"), 6);
    EXPECT_EQ(standardFavouriteOf("¤XYZ"), -1);
}

TEST(Lifetimes, OkKeepsTheFirstClassOfEachLengthAndLeavesThoseBeyondTheCount) {
    const auto keptYears = [](std::vector<float> years) {
        TotalAnalysClass package;
        LifetimeDraft draft = lifetimesOf(package);
        draft.count = static_cast<int>(years.size());
        // The colour is set to the class's own number, which serves as a mark: the kept pairs then
        // tell which of several equal lengths survived.
        for (int n = 1; n <= draft.count; ++n) draft.classes(n) = {years[n - 1], n};
        keepLifetimes(package, draft);
        std::vector<std::pair<float, int>> kept;
        for (int n = 1; n <= package.AntalBrukstider; ++n)
            kept.emplace_back(package.lifetimes(n).BrukstidsTid, package.lifetimes(n).BrukstidsFärg);
        return kept;
    };
    using Kept = std::vector<std::pair<float, int>>;
    EXPECT_EQ(keptYears({15, 30, 15}), (Kept{{15, 1}, {30, 2}}));
    // Classes 1 to 3 all last 10 years, so the first stays, and the class of 20 years moves up to
    // second place still marked 4.
    EXPECT_EQ(keptYears({10, 10, 10, 20}), (Kept{{10, 1}, {20, 4}}));

    TotalAnalysClass package;
    LifetimeDraft draft = lifetimesOf(package);
    EXPECT_EQ(draft.count, 3);
    draft.count = 2;
    draft.DrawBruksLines = false;
    keepLifetimes(package, draft);
    EXPECT_EQ(package.AntalBrukstider, 2);
    // Only the count was lowered. The third class keeps its 40 years in the package, beyond the
    // two in use.
    EXPECT_EQ(package.lifetimes(3).BrukstidsTid, 40);
    EXPECT_EQ(package.DrawBruksLines, 0);
}

TEST(TextImport, SplitsAtEveryTab) {
    // The number of fields is one more than the number of tabs, so a closing tab yields an empty
    // last field and an empty text yields one empty field.
    EXPECT_THAT(SplitToArray("a\tb\t", u'\t'), ElementsAre("a", "b", ""));
    EXPECT_THAT(SplitToArray("", u'\t'), ElementsAre(""));
    EXPECT_THAT(SplitToArray("abc", u'\t'), ElementsAre("abc"));
    EXPECT_THAT(SplitToArray("a\t\tb", u'\t'), ElementsAre("a", "", "b"));
}

TEST(TextImport, MakesAMeasureOfEachLineAfterTheHeading) {
    TotalAnalysClass package = packageOf(3);
    package.Åtgärd(1).UnderTyp = 4;
    package.Åtgärd(1).setData(1, "0,2");
    // The heading is skipped and each further line fills the measure at its place. What the list
    // has no column for, here UnderTyp and the data, stays from the earlier measure, and fields
    // after the fifth are ignored.
    importMeasureList(package,
                      {"Namn\tKostnad\tEnhet\tKategori\tBeskrivning",
                       "Tilläggsisolering\t1 200,5\tKr / M2A\tFasader\tPå södra fasaden\textra",
                       "Ny panna\t2.5\tMkr\tVÄRMEPRODUKTION", "Tätning\t\tkkr\tBottenplatta och källare\t"});
    ASSERT_EQ(package.AntalÅtgärder(), 3);
    const TotalAnalysÅtgärdClass& wall = package.Åtgärd(1);
    EXPECT_EQ(wall.Namn, "Tilläggsisolering");
    // "1 200,5" is read with its space and decimal comma, and the next line's "2.5" with a point.
    EXPECT_FLOAT_EQ(wall.kostnad, 1200.5f);
    EXPECT_EQ(wall.KostnadSort, 8);  // per m² of the treated area
    EXPECT_EQ(wall.typ, 2);
    EXPECT_EQ(wall.Beskrivning, "På södra fasaden");
    EXPECT_EQ(wall.UnderTyp, 4);
    EXPECT_EQ(wall.Data(1), "0,2");
    EXPECT_FLOAT_EQ(package.Åtgärd(2).kostnad, 2.5f);
    EXPECT_EQ(package.Åtgärd(2).KostnadSort, 2);
    EXPECT_EQ(package.Åtgärd(2).typ, 8);
    EXPECT_EQ(package.Åtgärd(2).Beskrivning, "");
    // An empty cost field counts as 0 and is no error.
    EXPECT_EQ(package.Åtgärd(3).kostnad, 0);
    EXPECT_EQ(package.Åtgärd(3).typ, 5);

    // One line after the heading leaves one measure, so the list shrinks too. A category that is
    // not recognised gives type 1.
    importMeasureList(package, {"Rubrik", "Bara en\t5\tkr\tnågot annat"});
    ASSERT_EQ(package.AntalÅtgärder(), 1);
    EXPECT_EQ(package.Åtgärd(1).KostnadSort, 0);
    EXPECT_EQ(package.Åtgärd(1).typ, 1);
}

TEST(TextImport, ReadsNothingFromAFileWithALineItCannotRead) {
    TotalAnalysClass package = packageOf(2);
    const TotalAnalysClass before = package;
    // The line for A is readable and stands first, yet it must not reach the package when the line
    // for B fails.
    EXPECT_THROW(importMeasureList(package, {"Rubrik", "A\t1\tkr", "B\ttio\tkr"}), Error);
    EXPECT_EQ(package, before);
    // A heading and 256 measures, which is refused for their number alone.
    EXPECT_THROW(importMeasureList(package, QStringList(257, "A\t1")), Error);
    EXPECT_EQ(package, before);
    // A line holds at most 255 fields; the 256th would fall outside the table the fields are read into.
    EXPECT_THROW(importMeasureList(package, {"Rubrik", "A\t1" + QString("\tx").repeated(254)}), Error);
    EXPECT_EQ(package, before);
    // "A", "1" and 253 more make 255 fields, the most that is accepted. The call above has one
    // more.
    importMeasureList(package, {"Rubrik", "A\t1" + QString("\tx").repeated(253)});
    EXPECT_EQ(package.AntalÅtgärder(), 1);
}

TEST(PackageFile, APackageWrittenAndReadBackEqualsItself) {
    // The heat pumps replace the three measures with five, so the file has to carry a package with
    // a group and filled data.
    TotalAnalysClass package = packageOf(3);
    setHeatPumpPackage(package);
    package.Åtgärd(2).Beskrivning = "Två rader";
    package.PrisEl = 1.25f;
    package.AntalBrukstider = 4;
    package.lifetimes(4) = {25, 0x123456};
    // The path is also set in the package before saving, so that it agrees with the file the
    // package is read back from.
    const QString path = freshFolder() + "/Paket.tot";
    package.SparaMall_filnamn = path;
    saveMeasurePackage(package, path);
    EXPECT_EQ(loadMeasurePackage(path), package);
}
