/*
 * Checks the yearly cost by a power tariff, the choice of power class, the tariff's text file and
 * the bill as it is copied. A default tariff serves as the known case, and the file tests change
 * some of its values and expect the rest untouched.
 */
#include <gmock/gmock.h>

#include "platform/error.h"
#include "project/supply/prices/tariff_text.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

TEST(Tariff, StandardTariffPricesPowerAndSeasons) {
    // 9060 + 960 * 50 + 10000 * (3 * 0.734 + 6 * 0.394 + 3 * 0.141)
    EXPECT_NEAR(ManCalc({}, 50, 120'000), 106'950, 0.02);
}

TEST(Tariff, ALevelBelongsToTheClassAbove) {
    const Taxesystem_Class tariff;
    // A class includes its lower limit: 30.99 is still in class 0 and 31 is in class 1. The last
    // class, 4, has no upper end here, as 5000 shows.
    for (auto [power, k] : {std::pair{0.0f, 0}, {30.99f, 0}, {31, 1}, {420, 3}, {421, 4}, {5000, 4}})
        EXPECT_EQ(tariff.powerClass(power), k) << power;
}

TEST(TariffFile, ComesBackAsSaved) {
    Taxesystem_Class tariff;
    // The name holds the ";", "<" and ">" that the file itself uses to divide values and mark
    // tags.
    tariff.Namn = "Söder; låg <temperatur>";
    tariff.EffektberäkningsTyp = ChargedPower::HighestDayPart;
    tariff.EnergiAvgift(TariffSeason::Summer, 4) = 0.25f;
    tariff.EffektNivå(5) = 9000;
    const QString path = freshFolder() + "/tariff.ftx";
    SaveTextFile(path, tariff);
    EXPECT_EQ(LoadTextFile(path), tariff);
    EXPECT_EQ(tariffLines({})[5], "<Fastavgift>9060;9060;24984;44628;64704</>");
}

TEST(TariffFile, ChangesOnlyWhatItNamesAndRefusesShortLines) {
    Taxesystem_Class expected;
    expected.EffektNivå = {0, 50.5f, 100.5f, 200, 400, 1000};
    // The unknown tag and the loose text are skipped, and both decimal signs are read.
    EXPECT_EQ(tariffFromLines({"<Other>1</>", "noise", "<Maxeffekt>0;50,5;100.5;200;400;1000</>"}), expected);
    EXPECT_THROW(tariffFromLines({"<Maxeffekt>0;50;100</>"}), FileError);
    EXPECT_THROW(tariffFromLines({"<Fastavgift>1;2;x;4;5</>"}), FileError);
}

TEST(Tariff, BillCopiesAsATable) {
    const Taxesystem_Class tariff;
    const QStringList lines =
        CopyData(tariff, tariffCost(tariff, 35, PerMonth<float>::filledWith(1000))).split('\r');
    // Lines end in a carriage return alone. The power charge is 960 * 35 = 33600.
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[1], "Effektklass\t31\ttill\t111\tkW");
    EXPECT_TRUE(lines[2].startsWith("FastAvgift\t"));
    EXPECT_EQ(lines[3], "Effektavgift\t960\tkr/kW *\t35\tkW =\t33600\tkr");
    EXPECT_TRUE(lines[12].startsWith("Energiavgift för Juli\t1000\t") && lines[12].endsWith("\t141\tkr"));
    const InEnglish english;
    EXPECT_TRUE(
        CopyData(tariff, {}).startsWith("Max effekt\t0\tkW\rEffektklass\t0\ttill\t31\tkW\rFastAvgift\t"))
        << "the bill keeps its Swedish words in every language";
    EXPECT_TRUE(CopyData(tariff, {}).contains("\rEnergiavgift för Juli\t")) << "and its Swedish month names";
}
