#include "project/measures/older_package_layout.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "project/measures/builtin_packages.h"
#include "support/records/block_bytes.h"

namespace {

/// What the earlier layout holds of a package, measure by measure.
QStringList heldOf(const TotalAnalysClass& package) {
    QStringList held{package.Namn, QString::number(package.PrisEl), QString::number(package.SolarArea)};
    for (const MeasureGroup& group : package.groups)
        held << group.Gruppnamn + QString::number(group.GruppKostnad) + "/" +
                    QString::number(group.GruppKostnadsSort);
    for (const TotalAnalysÅtgärdClass& m : package.measures)
        held << QString("%1 %2 %3/%4 %5 %6 %7 %8 %9")
                    .arg(m.nr)
                    .arg(m.Namn)
                    .arg(m.typ)
                    .arg(m.UnderTyp)
                    .arg(QStringList(m.data.begin(), m.data.end()).join(";"))
                    .arg(m.kostnad)
                    .arg(m.KostnadSort)
                    .arg(m.KombinationsIndex * 100 + m.EjKombinationsIndex)
                    .arg(m.RumVal(2));
    return held;
}

}  // namespace

TEST(OlderPackageLayout, ComesBackWithEveryMeasure) {
    TotalAnalysClass package;
    Set_Flerbostadshus_Ombyggnad(package, Building{});
    package.Namn = "Äldre";
    package.PrisEl = 1.5F;
    for (int copy = 0; copy < 20; ++copy)
        package.measures.push_back(package.Åtgärd(copy + 1));  // 35 measures
    for (std::size_t place = 0; place < package.measures.size(); ++place)
        package.measures[place].nr = static_cast<std::int16_t>(place + 1);
    package.Åtgärd(3).RumVal(2) = 0.5F;
    package.Åtgärd(3).setHelp(3, "Kommer inte med");

    package.Åtgärd(5).nr = 7;  // a number of its own stands as it is stored

    const TotalAnalysClass read = LoadNr(SaveNr(package, 0, 2));
    EXPECT_EQ(heldOf(read), heldOf(package));
    EXPECT_EQ(read.Åtgärd(5).nr, 7);
    EXPECT_EQ(read.Åtgärd(3).HelpAntal(), 3);
    EXPECT_EQ(read.Åtgärd(3).HelpLine(3), "");
    EXPECT_EQ(read.lifetimes, package.lifetimes);
}

TEST(OlderPackageLayout, WritesOnlyGroupsAndSolarAreaForAnotherFileType) {
    TotalAnalysClass package;
    for (MeasureGroup& group : package.groups) group.Gruppnamn.clear();
    EXPECT_EQ(SaveNr(package, 1, 1).size(), 78 * (2 + 4 + 2) + 4 + 2);
}

// 300 process lines and 400 steps are filed as counts, with 255 lines and 355 steps after them; the package
// keeps the counts that the file then holds, and reads back so.
TEST(OlderPackageLayout, ACountBeyondItsTableIsFiledAndThenLoweredToIt) {
    TotalAnalysClass package;
    package.lastAnalysis.ProcessSimulation = 300;
    package.lastAnalysis.MaxTal = 400;
    const QByteArray bytes = SaveNr(package, 0, 1);
    EXPECT_EQ(package.lastAnalysis.ProcessSimulation, 255);
    EXPECT_EQ(package.lastAnalysis.MaxTal, 355);
    const TotalAnalysClass read = LoadNr(bytes);
    EXPECT_EQ(read.lastAnalysis.ProcessSimulation, 255);
    EXPECT_EQ(read.lastAnalysis.MaxTal, 355);
}

TEST(OlderPackageLayout, RefusesWhatDoesNotFit) {
    for (const float code : {99999.0F, 300001.0F}) {
        BinaryWriter file;
        file(code);
        file.spare<std::int16_t>(100);
        try {
            LoadNr(file.bytes());
            ADD_FAILURE() << code << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), "Unlink in filereading") << code;
        }
    }
    TotalAnalysClass empty;
    const QByteArray bytes = SaveNr(empty, 0, 1);
    EXPECT_THROW(LoadNr(bytes.chopped(2)), FileError);

    // The number of measures stands right after the file of the package's last texts.
    TotalAnalysClass many;
    many.measures.resize(TotalAnalysClass::maxMeasures);
    QByteArray tooMany = SaveNr(many, 0, 1);
    EXPECT_EQ(LoadNr(tooMany).AntalÅtgärder(), TotalAnalysClass::maxMeasures);
    const qsizetype countAt = tooMany.indexOf(QByteArray::fromHex("fe00"));
    ASSERT_GT(countAt, 0);
    tooMany[countAt] = '\xff';
    EXPECT_THROW(LoadNr(tooMany), FileError);

    TotalAnalysClass broken;
    broken.lastAnalysis.ProcessSimulation = -1;
    EXPECT_THROW(SaveNr(broken, 0, 1), Error);
}

// A count beyond its table is filed as it stands, and its rows, like the result part after them, reach no
// further than the table's end; reading takes the same ends.
TEST(OlderPackageLayout, FilesCountsAsTheyStandAndReachNoFurtherThanItsTables) {
    TotalAnalysClass within;
    within.lastAnalysis.ProcessSimulation = 255;
    within.lastAnalysis.MaxTal = 355;
    within.AntalBrukstider = 25;
    TotalAnalysClass beyond = within;
    beyond.lastAnalysis.ProcessSimulation = 300;
    beyond.lastAnalysis.MaxTal = 400;
    beyond.AntalBrukstider = 30;
    const QByteArray kept = SaveNr(within, 0, 1);
    const QByteArray filed = SaveNr(beyond, 0, 1);
    ASSERT_EQ(filed.size(), kept.size());
    std::vector<qsizetype> differing;
    for (qsizetype i = 0; i < filed.size(); ++i)
        if (filed[i] != kept[i]) differing.push_back(i);
    ASSERT_EQ(differing.size(), 4U) << "the three counts, 300 in both its bytes";
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(filed.constData() + differing[0]), 300);

    const TotalAnalysClass read = LoadNr(filed);
    EXPECT_EQ(read.lastAnalysis.ProcessSimulation, 255);
    EXPECT_EQ(read.lastAnalysis.MaxTal, 355);
    EXPECT_EQ(read.AntalBrukstider, 25);
}
