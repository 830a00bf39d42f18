#include "project/loads/internal_loads_2017.h"

#include <gmock/gmock.h>

namespace {

TEST(InternalLoads2017, ANewSetHasADefaultEntryForEveryCombinationOfTheFirstZones) {
    InternalLoad_All_Class set;
    EXPECT_EQ(set.NrOfZone, 1);
    EXPECT_EQ(set.SimplifiedMenu, 1);
    for (int energy = 1; energy <= 6; ++energy) {
        EXPECT_EQ(set.DataNr(energy, 2, 1, 1), 1);
        EXPECT_EQ(set.DataNr(energy, 0, 2, 0), 1);
    }
    EXPECT_EQ(set.DataNr(3, 1, 1, 2), 0);
    const InternalLoad_OneClass& entry = set.Data(3, 1, 1, 1, 0);
    EXPECT_EQ(entry.EnergyType, 3);
    EXPECT_EQ(entry.NrOfTimes, 4);
    EXPECT_THAT((std::array{entry.Klockslag[0], entry.Klockslag[1], entry.Klockslag[2], entry.Klockslag[3]}),
                testing::ElementsAre(0, 8, 18, 24));
    EXPECT_THAT((std::array{entry.MatrisValue[1], entry.MatrisValue[2], entry.MatrisValue[3]}),
                testing::ElementsAre(1, 2, 1));
    EXPECT_FLOAT_EQ(entry.Power_Average[0], 38.0F / 24);

    // Reading zone 5 makes the entry and raises the highest zone.
    EXPECT_EQ(set.Data(4, 2, 2, 5, 0).EnergyType, 4);
    EXPECT_EQ(set.NrOfZone, 5);
}

TEST(InternalLoads2017, TheWorkingListTakesCopiesAndGivesThemBack) {
    InternalLoad_All_Class set;
    set.Data(1, 1, 1, 1, 0).MatrisValue[2] = 7;
    set.SetTempHeats(1, 1, 1, 1);
    EXPECT_EQ(set.TempHeatsNr, 1);  // entry 0 and the spare one
    set.TempHeatsActiveNr = 0;
    EXPECT_EQ(set.TempHeat().MatrisValue[2], 7);
    set.TempHeat().MatrisValue[2] = 9;
    EXPECT_EQ(set.Data(1, 1, 1, 1, 0).MatrisValue[2], 7);  // a copy, not the stored entry

    set.AddTempHeats();
    EXPECT_EQ(set.TempHeatsNr, 2);
    set.TempHeatsActiveNr = 1;
    set.TempHeat().MatrisValue[1] = 5;
    set.SubTempHeats(0);
    EXPECT_EQ(set.TempHeatsNr, 1);
    set.TempHeatsActiveNr = 0;
    EXPECT_EQ(set.TempHeat().MatrisValue[1], 5);  // the former entry 1

    set.AtetchTempHeats(1, 1, 1, 1);
    EXPECT_EQ(set.Data(1, 1, 1, 1, 0).MatrisValue[1], 5);
}

// Removing from an empty working list, or an entry it does not hold, changes nothing: the count never goes
// below 0 and no entry outside the list is read or released.
TEST(InternalLoads2017, RemovingAnEntryTheWorkingListDoesNotHoldChangesNothing) {
    InternalLoad_All_Class set;
    EXPECT_EQ(set.TempHeatsNr, 0);
    EXPECT_NO_THROW(set.SubTempHeats(0));
    EXPECT_EQ(set.TempHeatsNr, 0);
    set.SetTempHeats(1, 1, 1, 1);
    set.TempHeatsActiveNr = 0;
    set.TempHeat().MatrisValue[2] = 6;
    for (const int index : {-1, 2, 300}) {
        EXPECT_NO_THROW(set.SubTempHeats(index)) << index;
        EXPECT_EQ(set.TempHeatsNr, 1) << index;
        EXPECT_EQ(set.TempHeat().MatrisValue[2], 6) << index;
    }
}

TEST(InternalLoads2017, ACopyOfASetHasItsEntriesAndCountsButKeepsItsOwnSettings) {
    InternalLoad_All_Class source;
    source.Data(2, 1, 2, 3, 1).PersonAntal = 80;
    source.setDataNr(2, 1, 2, 3, 2);
    source.Data(2, 1, 2, 3, 1).Avg[1] = 4;
    InternalLoad_All_Class copy;
    copy.SimplifiedMenu = 0;
    copy.Data(1, 1, 1, 1, 0).MatrisValue[1] = 3;
    copy.CopyOf(source);
    EXPECT_EQ(copy.NrOfZone, 3);
    EXPECT_EQ(copy.SimplifiedMenu, 0);
    EXPECT_EQ(copy.DataNr(2, 1, 2, 3), 2);
    EXPECT_EQ(copy.Data(2, 1, 2, 3, 1).PersonAntal, 80);
    EXPECT_EQ(copy.Data(2, 1, 2, 3, 1).Avg[1], 0);  // worked out from the profile, and not copied
    EXPECT_EQ(copy.Data(1, 1, 1, 1, 0).MatrisValue[1], 1);
}

TEST(InternalLoads2017, TheDiagramScaleRisesInStepsOfOneTwoAndFive) {
    InternalLoad_OneClass entry;
    const auto scaleWithTop = [&](float highest) {
        entry.MatrisValue[2] = highest;
        return profileScale(entry);
    };
    const struct {
        float highest, top, code;
    } cases[] = {{2, 2, 2}, {3.7F, 5, 5}, {7, 10, 1}, {0.8F, 1, 1}, {150, 200, 2}};
    for (const auto& c : cases) {
        const ProfileScale scale = scaleWithTop(c.highest);
        EXPECT_FLOAT_EQ(scale.top, c.top) << c.highest;
        EXPECT_EQ(scale.code, c.code) << c.highest;
    }
    entry.MatrisValue = {};
    EXPECT_EQ(profileScale(entry).top, 0);
    EXPECT_EQ(profileScale(entry).code, 0);
}

TEST(InternalLoads2017, AveragesOfTheDayAndTheNight) {
    InternalLoad_OneClass entry;
    entry.x();  // standard times: the mean powers
    EXPECT_EQ(entry.Avg[1], 1);
    EXPECT_EQ(entry.Avg[2], 2);
    EXPECT_EQ(entry.max[0], 2);
    EXPECT_EQ(entry.min[0], 1);

    // Own times: points at 0, 6, 20 and 24 h with the values 1, 3, 2. An interval here takes the value of
    // the point where it starts: by hand the night is 6 h at 1, 06-08 2 h at 3, 18-20 2 h at 3 and 20-24 4 h
    // at 2, over 14 h; the day is 10 h at 3. The step past the last point goes back to 0 h with the value 0.
    entry.Option_Type = 1;
    entry.NrOfTimes = 4;
    entry.Klockslag = {0, 6, 20, 24};
    entry.MatrisValue = {1, 3, 2, 0};
    entry.x();
    EXPECT_FLOAT_EQ(entry.Avg[1], 3);
    EXPECT_FLOAT_EQ(entry.Avg[2], (6 * 1 + 2 * 3 + 2 * 3 + 4 * 2) / 14.0F);
    EXPECT_EQ(entry.max[0], 3);
}

TEST(InternalLoads2017, ClockTimesAsTextAndBack) {
    EXPECT_EQ(PCloc(8.5F), "08:30");
    EXPECT_EQ(PCloc(24), "24:00");
    EXPECT_EQ(PCloc(0), "00:00");
    EXPECT_EQ(PCloc(6.25F), "06:15");
    EXPECT_EQ(PCloc(8.999F), "08:59:56");  // cut, not rounded to 09:00
    const struct {
        const char* text;
        float hours;
    } times[] = {{"8", 8}, {"8:30", 8.5F}, {"8:30:30", 8.508333F}, {"", 0}, {"1:2:3:4", 0}, {"12.5", 12.5F}};
    for (const auto& time : times) EXPECT_NEAR(Cloc(time.text), time.hours, 1e-5) << time.text;
}

/// The times and values of the intervals, as the editor lists them.
std::vector<std::pair<float, float>> intervals(const InternalLoad_OneClass& entry) {
    std::vector<std::pair<float, float>> rows;
    for (int i = 1; i < entry.pointCount(); ++i) rows.emplace_back(entry.Klockslag[i], entry.MatrisValue[i]);
    return rows;
}

TEST(InternalLoads2017, AnEndTimePutsThePointsInOrder) {
    using Rows = std::vector<std::pair<float, float>>;
    constexpr float second = 1.0F / 3600;
    InternalLoad_OneClass entry;
    EXPECT_TRUE(entry.setEndTime(0, Cloc("12:30")));
    EXPECT_EQ(intervals(entry), (Rows{{12.5F, 1}, {18, 2}, {24, 1}}));

    entry = {};
    EXPECT_TRUE(entry.setEndTime(0, 20));  // after 18:00: the two points change places
    EXPECT_EQ(intervals(entry), (Rows{{18, 2}, {20, 1}, {24, 1}}));

    entry = {};
    EXPECT_TRUE(entry.setEndTime(0, 18));  // the next point moves a second on
    EXPECT_FLOAT_EQ(entry.Klockslag[2], 18 + second);

    entry = {};
    EXPECT_TRUE(entry.setEndTime(1, 24));  // a middle point at 24:00 moves a second back
    EXPECT_FLOAT_EQ(entry.Klockslag[2], 24 - second);

    for (float wrong : {25.0F, -1.0F, 24 + second}) EXPECT_FALSE(entry.setEndTime(0, wrong));
    EXPECT_EQ(entry.Klockslag[1], 8);

    // Two points that meet a second below 24:00 both find a place below it.
    entry = {};
    entry.Klockslag[1] = 24 - second;
    EXPECT_TRUE(entry.setEndTime(1, 24));
    EXPECT_FLOAT_EQ(entry.Klockslag[1], 24 - 2 * second);
    EXPECT_FLOAT_EQ(entry.Klockslag[2], 24 - second);
    EXPECT_EQ(entry.Klockslag[3], 24);
}

TEST(InternalLoads2017, ARemovedIntervalHandsItsTimeToTheNextOrTheLastToTheOneBefore) {
    using Rows = std::vector<std::pair<float, float>>;
    InternalLoad_OneClass entry;  // 00-08 1, 08-18 2, 18-24 1
    EXPECT_TRUE(entry.removeInterval(0));
    EXPECT_EQ(intervals(entry), (Rows{{18, 2}, {24, 1}}));
    EXPECT_EQ(entry.NrOfTimes, 3);
    entry = {};
    EXPECT_TRUE(entry.removeInterval(2));
    EXPECT_EQ(intervals(entry), (Rows{{8, 1}, {24, 2}}));
    EXPECT_TRUE(entry.removeInterval(0));
    EXPECT_EQ(intervals(entry), (Rows{{24, 2}}));
    for (int row : {0, -1, 1}) EXPECT_FALSE(entry.removeInterval(row)) << "the only interval stays";
    EXPECT_EQ(entry.NrOfTimes, 2);
}

TEST(InternalLoads2017, AnAddedIntervalRunsFrom24To24) {
    InternalLoad_OneClass entry;
    entry.addInterval();
    EXPECT_EQ(entry.NrOfTimes, 5);
    EXPECT_EQ(entry.Klockslag[4], 24);
    EXPECT_EQ(entry.Klockslag[5], 24);
    entry.NrOfTimes = 255;
    entry.addInterval();
    EXPECT_EQ(entry.NrOfTimes, 255);
}

}  // namespace
