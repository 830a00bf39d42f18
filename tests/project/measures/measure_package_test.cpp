/*
 * Checks the measure package itself: what it starts with, how reading a place differs from taking
 * one, the catalogue of type names, and the bytes it is filed as. Several block tests find a field
 * by adding up the sizes of all that stands before or after it, so those sums hold only for empty
 * texts and known counts. Others write a package and expect an equal one back, or damage a few
 * bytes and expect an error.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "project/measures/measure_package_file.h"
#include "project/measures/measure_types.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/records/block_bytes.h"
#include "support/records/varied_measures.h"

namespace {

/// Bytes before the lifetime settings when the package's own texts are empty: 150 of numbers and 259 texts.
constexpr int settingsSize = 150 + 259 * 2;
// After the settings come two switches and the count of lifetime classes, 2 bytes each, and then
// 26 classes of 8 bytes: 668 + 6 + 208 = 882. An empty text takes 2 bytes and each character 2
// more, so a package text that is not empty moves everything behind it.
constexpr int measureCountOffset = settingsSize + 3 * 2 + 26 * 8;

}  // namespace

TEST(MeasurePackage, StartsWithFiveMeasures) {
    // The const matters: reading place 6 of this package throws, whereas the same call on a
    // package that may change would add the place.
    const TotalAnalysClass package;
    ASSERT_EQ(package.AntalÅtgärder(), 5);
    EXPECT_EQ(package.Åtgärd(2).Namn, "Byte av fönster");
    EXPECT_EQ(package.Åtgärd(2).Data(3), "80");
    // Brukstid is an index into the lifetime table, not a number of years.
    EXPECT_EQ(package.lifetimes(package.Åtgärd(4).Brukstid).BrukstidsTid, 30);
    EXPECT_EQ(package.groups(MeasureGroupKind::Combination, 1).Gruppnamn, "Fasad & fönsterbyte");
    EXPECT_THROW(package.Åtgärd(6), RangeError);
}

TEST(MeasurePackage, TakingAnEmptyPlaceMakesItAMeasureOfThePackage) {
    TotalAnalysClass package;
    // The call itself changes the package: with five measures, asking for place 12 adds places 6
    // to 12.
    EXPECT_EQ(package.Åtgärd(12).Namn, "Ny åtgärd");
    EXPECT_EQ(package.AntalÅtgärder(), 12);
    EXPECT_EQ(package.Åtgärd(2).Namn, "Byte av fönster") << "the measures before it stay";
    package.Åtgärd(3).Namn = "Tak";
    // Place 3 was there already, so taking it adds nothing.
    EXPECT_EQ(package.AntalÅtgärder(), 12);
    EXPECT_THROW(package.Åtgärd(0), RangeError);
    // Places run from 1 to maxMeasures; a place outside that range is refused, not added.
    EXPECT_THROW(package.Åtgärd(TotalAnalysClass::maxMeasures + 1), RangeError);
}

TEST(MeasurePackage, AStepWithoutASecondMeasureIsToldUncombined) {
    RecordedMessages messages;
    AnalysStep(3, 1, messages);
    EXPECT_TRUE(messages.told.isEmpty());
    // A second measure of 0 means that there is none.
    AnalysStep(3, 0, messages);
    EXPECT_EQ(messages.told, QStringList{"Okombinerad analys med åtgärd nr"});
}

TEST(Measure, DataValuesThatWereNeverSetAreZero) {
    TotalAnalysÅtgärdClass measure;
    // Setting place 3 fills the places before it with "0", so the list has no gaps.
    measure.setData(3, "12,5");
    EXPECT_EQ(measure.data, (std::vector<QString>{"0", "0", "12,5"}));
    // Reading past the end gives "0" without making the list longer, unlike taking a place in a
    // package.
    EXPECT_EQ(measure.Data(5), "0");
    EXPECT_EQ(measure.DataAntal(), 3) << "a read leaves the measure as it is";
    EXPECT_FLOAT_EQ(measure.DataSgn(3), 12.5F);
    EXPECT_FLOAT_EQ(measure.DataSgn(4), 0);
    EXPECT_THROW(measure.Data(0), RangeError);
}

TEST(MeasureTypes, HaveTheirSubtypes) {
    std::vector<int> counts;
    // The list starts with type 1, so the single 0 in the expected counts belongs to type 13.
    for (int typ = 1; typ <= ÅtgärdsTypAntal; ++typ) counts.push_back(ÅtgärdsSubTypAntal(typ));
    EXPECT_EQ(counts, (std::vector{2, 5, 1, 5, 5, 6, 4, 4, 4, 2, 4, 4, 0, 1, 4, 4, 1}));
    EXPECT_EQ(GetÅtgärdsTypNamn(8, 2), "Byte av uppvärmningssystemsdel");
    EXPECT_EQ(GetÅtgärdsTypNamn(13, 1), "-") << "named, though not offered";
    EXPECT_EQ(GetÅtgärdsTypNamn(13, 2), "");
    // Type 18 is beyond the catalogue and gives an empty name, not an error, even for subtype 0,
    // which otherwise names the type.
    EXPECT_EQ(GetÅtgärdsTypNamn(18, 0), "");
}

// The catalogue's names are spelt right, and the types that share a subtype share its name.
TEST(MeasureTypes, TheirNamesAreSpeltRight) {
    EXPECT_EQ(GetÅtgärdsTypNamn(1, 2), "Manuell indata (specificerat för olika delar)");
    for (int typ : {2, 4, 5}) {
        EXPECT_EQ(GetÅtgärdsTypNamn(typ, 2), "Tillägg av skikt med uvärde") << typ;
        EXPECT_EQ(GetÅtgärdsTypNamn(typ, 4), "Ange förbättrad isolering i procent av tidigare u-värde")
            << typ;
    }
    EXPECT_EQ(GetÅtgärdsTypNamn(10, 1), "Ändring av innetemperatur");
    EXPECT_EQ(GetÅtgärdsTypNamn(10, 2), "Ange ny innetemperatur");
    EXPECT_EQ(TotalAnalysClass().groups(MeasureGroupKind::Must, 2).Gruppnamn, "Skallgrupp nr 2");
}

TEST(MeasureBlock, ComesBackUnchanged) {
    for (const TotalAnalysClass& package : {TotalAnalysClass{}, variedMeasurePackage()})
        EXPECT_EQ(readBlock<TotalAnalysClass>(blockBytes(package)), package);
}

TEST(MeasureBlock, KeepsTheMeasureJustAboveALoweredCount) {
    // Of two measures after a count lowered to 2, the place just above it is filed, and the one beyond not.
    TotalAnalysClass package = variedMeasurePackage();
    // A copy, so the changes below do not reach measure 2 of the package.
    TotalAnalysÅtgärdClass third = package.Åtgärd(2);
    third.Namn = "Tilläggsisolering";
    third.nr = 3;
    third.SolarAreaÅtgärd(1) = 42;
    package.aboveCount = {{3, third}, {4, package.Åtgärd(1)}};
    TotalAnalysClass expected = package;
    // With two measures, place 3 is count + 1 and is filed; only place 4 may be missing after
    // reading, and all else must be equal.
    expected.aboveCount.erase(4);
    EXPECT_EQ(readBlock<TotalAnalysClass>(blockBytes(package)), expected);
}

TEST(MeasureBlock, HasTheSizeThatItsCountsGive) {
    TotalAnalysClass package;
    // New groups have names, and the sum below counts each name as empty.
    for (MeasureGroup& group : package.groups) group.Gruppnamn.clear();
    for (const int count : {0, 3}) {
        package.measures.assign(count, {});
        // Counted from the name of a new measure, so the sum follows if that name changes.
        const int measure = 1522 + 30 * 2 + 2 * TotalAnalysÅtgärdClass{}.Namn.size();
        const int step = 90 * 4 + 4 * 2 + 2;
        const int stateFiles = 81 * ((count + 1) * 2 + 2);
        // The 78 × 12 bytes are the groups: a setting of "0" takes 4, an empty name 2, the cost 4
        // and the basis 2.
        const int rest = 2 + 12 + 4 + 78 * 12 + 2 + 4 + 256 * 2;
        const QByteArray bytes = blockBytes(package);
        EXPECT_EQ(valueAt<std::int16_t>(bytes, measureCountOffset), count);
        // The number of filed places is count + 2: place 0, the measures, and the place just above
        // them, so an empty package still files two. The 4 bytes ahead of them are the count and
        // the steps taken.
        EXPECT_EQ(bytes.size(),
                  measureCountOffset + 4 + (count + 2) * (measure + step + 3 * 4) + stateFiles + rest);
    }
}

// Each of the 78 groups files its setting, name, cost and basis ahead of the fixed places (a count and one
// row) and the 256 analysis parts; a new group's setting is "0".
TEST(MeasureBlock, FilesANewGroupsSettingAsZero) {
    TotalAnalysClass package;
    for (MeasureGroup& group : package.groups) group.Gruppnamn.clear();
    const QByteArray bytes = blockBytes(package);
    // Counted back from the end, because what stands before the groups grows with the measures.
    const int groups = static_cast<int>(bytes.size()) - (78 * (4 + 2 + 4 + 2) + 2 + 2 * 2 + 256 * 2);
    for (int group = 0; group < 78; ++group)
        EXPECT_EQ(valueAt<QString>(bytes, groups + 12 * group), "0") << group;
}

TEST(MeasureBlock, FilesTheResultsOfTheStepsAndReadsThemAsNone) {
    TotalAnalysClass package;
    package.measures.clear();  // places 0 and 1 are filed, and steps 0 and 1
    TotalAnalysClass analysed = package;
    FiledStep step;
    step.IntRänta = 12.5F;
    step.Beskrivning = "Tätning";
    step.carriers(4)[6] = 250;  // the last figure of the record
    analysed.lastAnalysis.AntalÅtgärderValda = 1;
    // Step 0 stays empty and step 1 has values in its first figure, its text and its last figure,
    // so a shift in between shows.
    analysed.lastAnalysis.filedSteps = {{}, step};
    const QByteArray bytes = blockBytes(analysed);
    const int measure = 1522 + 30 * 2 + 2 * TotalAnalysÅtgärdClass{}.Namn.size();
    const int emptyStep = 90 * 4 + 4 * 2 + 2;
    // Past the count and the steps taken, the two filed measures, 2 more bytes and the empty step
    // 0.
    const int stepOne = measureCountOffset + 4 + 2 * measure + 2 + emptyStep;
    EXPECT_EQ(valueAt<std::int16_t>(bytes, measureCountOffset + 2), 1) << "the steps taken";
    EXPECT_EQ(valueAt<float>(bytes, stepOne), 12.5F);
    EXPECT_EQ(valueAt<float>(bytes, stepOne + 4), 12.5F) << "the analysis's copy of it";
    // Sixteen figures of 4 bytes stand before the text.
    EXPECT_EQ(valueAt<QString>(bytes, stepOne + 16 * 4), "Tätning");
    // The seven letters make this step 14 bytes longer than an empty one, and its last figure
    // begins 8 bytes before the end.
    EXPECT_EQ(valueAt<float>(bytes, stepOne + emptyStep + 2 * 7 - 8), 250);
    EXPECT_EQ(bytes.size(), blockBytes(package).size() + 2 * 7);
    // The results are filed but not taken back: the package read equals the one without an
    // analysis.
    EXPECT_EQ(readBlock<TotalAnalysClass>(bytes), package);
}

TEST(MeasureBlock, RefusesMoreMeasuresThanThereArePlaces) {
    QByteArray bytes = blockBytes(TotalAnalysClass{});
    // The low byte comes first, so the count of 5 turns into 255, more than a package can hold.
    bytes[measureCountOffset] = '\xFF';
    EXPECT_THROW(readBlock<TotalAnalysClass>(bytes), FileError);
    bytes[measureCountOffset + 1] = '\xFF';  // -1: a damaged count below none
    EXPECT_THROW(readBlock<TotalAnalysClass>(bytes), FileError);

    // The count of lifetime classes stands after two switches; the table holds 26 classes, 0 to 25.
    const QByteArray whole = blockBytes(TotalAnalysClass{});
    for (const auto& [low, high, refused] :
         {std::tuple{'\x19', '\0', false}, {'\x1A', '\0', true}, {'\xFF', '\xFF', true}}) {
        QByteArray lifetimes = whole;
        // The bytes make 25, which is the highest class, then 26 and -1. Each round starts from a
        // whole copy, so nothing else is damaged.
        lifetimes[settingsSize + 4] = low;
        lifetimes[settingsSize + 5] = high;
        if (refused)
            EXPECT_THROW(readBlock<TotalAnalysClass>(lifetimes), FileError) << int(low);
        else
            EXPECT_EQ(readBlock<TotalAnalysClass>(lifetimes).AntalBrukstider, 25);
    }

    TotalAnalysClass package;
    package.measures.resize(255);
    // Writing refuses the count as well, so no block is made that reading would turn down.
    EXPECT_THROW(blockBytes(package), Error);
}

TEST(MeasureFile, IsReadWithOrWithoutTheCatalogue) {
    const QString path = freshFolder() + "/paket.tot";
    TotalAnalysClass package;
    package.PrisEl = 2;
    saveMeasurePackage(package, path);
    const QByteArray saved = readFile(path);

    BinaryWriter catalogue;
    // Twenty-six types, each a subtype count and 26 names. Numbers outside the catalogue are
    // written too, with empty names; leaving them out would shift all that follows.
    for (int typ = 0; typ <= 25; ++typ) {
        catalogue.as<std::int16_t>(ÅtgärdsSubTypAntal(typ));
        for (int subtype = 0; subtype <= 25; ++subtype) catalogue(GetÅtgärdsTypNamn(typ, subtype));
    }
    // The insertion works on a copy, so saved stays as it was written. The catalogue goes in just
    // ahead of the lifetime settings.
    const QByteArray older = QByteArray(saved).insert(settingsSize, catalogue.bytes());
    // Has to be compared before SparaMall_filnamn is set below, since a block read from memory
    // knows no path.
    EXPECT_EQ(readBlock<TotalAnalysClass>(older, 201301), package);

    package.SparaMall_filnamn = path;
    // No version is passed to the load, so both forms must be read from the bytes alone. Bytes
    // after the block do no harm, while a file one byte short is refused below.
    for (const QByteArray& bytes : {saved, older, QByteArray(saved + "left-overs")}) {
        writeFile(path, bytes);
        EXPECT_EQ(loadMeasurePackage(path), package);
    }
    writeFile(path, saved.chopped(1));
    EXPECT_THROW(loadMeasurePackage(path), FileError);
}
