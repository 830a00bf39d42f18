/*
 * Checks how the days of each month are divided between summer, winter and spring/autumn. An entry
 * through setDay or setPart is cut to the month, and the other parts then shrink or grow until the
 * month is full again. ActiveSort remembers whether days or percent were entered last.
 * Spring/autumn can also be switched off, which leaves its months empty until they are filled
 * again.
 */
#include "project/loads/summer_season.h"

#include <gmock/gmock.h>

namespace {

using enum YearPart;

struct Division {
    float summer, winter, springAutumn;
};

Division daysOf(const SommarDeffClass& season, int month) {
    return {season.Day(Summer, month), season.Day(Winter, month), season.Day(SpringAutumn, month)};
}

void expectDays(const SommarDeffClass& season, int month, Division expected) {
    const Division days = daysOf(season, month);
    EXPECT_FLOAT_EQ(days.summer, expected.summer) << month;
    EXPECT_FLOAT_EQ(days.winter, expected.winter) << month;
    EXPECT_FLOAT_EQ(days.springAutumn, expected.springAutumn) << month;
}

}  // namespace

TEST(SummerSeason, ANewDivisionHasThreeMonthsOfSummerAndOfWinter) {
    const SommarDeffClass season;
    // June to August have 92 days and December to February 90 in a year of 365, which leaves 183.
    EXPECT_FLOAT_EQ(season.totalDays(Summer), 92);
    EXPECT_FLOAT_EQ(season.totalDays(Winter), 90);
    EXPECT_FLOAT_EQ(season.totalDays(SpringAutumn), 183);
    EXPECT_EQ(season.ActiveSort, SeasonInput::Days);
    EXPECT_FALSE(season.NoSprinAutum());
}

TEST(SummerSeason, AnEntryIsCutToItsMonthAndTheOtherPartsMakeRoom) {
    struct Case {
        YearPart part;
        int month;
        float days;
        Division expected;
    };
    // Days left over go to the part that held the month: January's 31 winter days become 11 beside
    // 20 of summer. In the last case no other part has days in March, so the entry of 10 goes back
    // to 31.
    for (const Case& c : {Case{Summer, 4, 40, {30, 0, 0}},
                          {Summer, 4, -3, {0, 0, 30}},
                          {Summer, 1, 20, {20, 11, 0}},
                          {Summer, 3, 10, {10, 0, 21}},
                          {Winter, 7, 10, {21, 10, 0}},
                          {SpringAutumn, 3, 10, {0, 0, 31}}}) {
        SommarDeffClass season;
        // Starting from Percent shows that setDay itself switches the unit to Days.
        season.ActiveSort = SeasonInput::Percent;
        season.setDay(c.part, c.month, c.days);
        expectDays(season, c.month, c.expected);
        EXPECT_EQ(season.ActiveSort, SeasonInput::Days);
    }
    SommarDeffClass season;
    season.setDay(Summer, 1, 20);
    EXPECT_NEAR(season.Part(Summer, 1), 64.5, 0.05);
    EXPECT_NEAR(season.Part(Winter, 1), 35.5, 0.05);
    EXPECT_FLOAT_EQ(season.Part(SpringAutumn, 1), 0);
}

TEST(SummerSeason, PercentEntriesGiveTheDaysOfTheMonth) {
    SommarDeffClass season;
    season.setPart(Summer, 9, 50);
    expectDays(season, 9, {15, 0, 15});
    EXPECT_EQ(season.ActiveSort, SeasonInput::Percent);
    // 120 is cut to 100 %, so winter takes all 30 days and pushes out both halves of 15.
    season.setPart(Winter, 9, 120);
    expectDays(season, 9, {0, 30, 0});
}

TEST(SummerSeason, MayToSeptemberIsAHundredAndFiftyThreeDays) {
    SommarDeffClass season;
    // The 31 entered for June and September is cut to 30, giving 31 + 30 + 31 + 31 + 30 = 153.
    for (int month : months) season.setDay(Summer, month, month >= 5 && month <= 9 ? 31 : 0);
    EXPECT_FLOAT_EQ(season.totalDays(Summer), 153);
}

TEST(SummerSeason, WithoutSpringAndAutumnSummerAndWinterShareEveryMonth) {
    SommarDeffClass season;
    season.setNoSprinAutum(true);
    // Switching off clears April's spring days without handing them on; the next entry in the
    // month fills it, as 12 winter days do below.
    expectDays(season, 4, {0, 0, 0});
    expectDays(season, 7, {31, 0, 0});
    season.setDay(Winter, 4, 12);
    expectDays(season, 4, {18, 12, 0});

    // The copies are taken while October is still empty, as only there do the two calls differ.
    // `false` keeps summer's 0 and gives winter the rest, `true` keeps winter's 0 and gives it to
    // summer.
    SommarDeffClass summerLed = season, winterLed = season;
    summerLed.Set_NoSprinAutum(false);
    winterLed.Set_NoSprinAutum(true);
    expectDays(summerLed, 10, {0, 31, 0});
    expectDays(winterLed, 10, {31, 0, 0});
    expectDays(winterLed, 1, {0, 31, 0});
    EXPECT_TRUE(winterLed.NoSprinAutum());
}
