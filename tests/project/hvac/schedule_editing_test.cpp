/*
 * Exercises the editing operations on a daily schedule: parsing and formatting clock times,
 * limiting the mouse, changing points, laying patterns, repairing typed input and rescaling
 * levels. A schedule is a row of time and level points in Mat, where the first and last points are
 * the ends of the day at 0 and 1440 minutes and the ones between are the switches. Most tests
 * build a schedule, run an operation that changes it in place, and compare the points that result.
 * The last tests cover storing schedules as template files and in the program settings.
 */
#include "project/hvac/schedule_editing.h"

#include <gmock/gmock.h>

#include <tuple>

#include "core/settings/program_settings.h"
#include "platform/files.h"
#include "project/hvac/schedule_templates.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

namespace {

using Points = std::vector<SchedulePoint>;

// The switches go in exactly as given, neither sorted nor checked, so a test can also build the
// faulty schedules that sorting and acceptance have to deal with. Both ends of the day are at
// level 0, which matters wherever a test looks at the last point.
Shema withSwitches(const Points& switches) {
    Shema schedule;
    schedule.Mat = {{0, 0}, {1440, 0}};
    schedule.Mat.insert(schedule.Mat.begin() + 1, switches.begin(), switches.end());
    return schedule;
}

// Needs both ends of the day to be present: with fewer than two points the range would run
// backwards.
Points switchesOf(const Shema& schedule) { return {schedule.Mat.begin() + 1, schedule.Mat.end() - 1}; }

}  // namespace

// Text is read as hours, with minutes after a colon or a decimal part after a comma. Minutes above
// 59 carry over, so "7:90" is 420 + 90 = 510, and "8,5" is 8.5 * 60 = 510. Unreadable text gives
// 0, and so does 600 hours, since 36000 minutes exceed 32767.
TEST(ScheduleEditing, ClockTimes) {
    for (const auto& [text, minutes] : {std::pair{"8", 480},
                                        {"8:30", 510},
                                        {":45", 45},
                                        {"7:90", 510},
                                        {"8,5", 510},
                                        {"x", 0},
                                        {"600", 0},
                                        {"-600", 0},
                                        {"546", 32760}})
        EXPECT_EQ(ParseKlockslag(text), minutes) << text;
    // Beyond a 16-bit number the editor beeps.
    EXPECT_EQ(clockMinutes("600"), std::nullopt);
    // 546 hours are the last whole hours that fit: 546 * 60 = 32760, while 547 would give 32820.
    // Unlike ParseKlockslag, clockMinutes returns no value on overflow, so a caller can tell it
    // from midnight.
    EXPECT_EQ(clockMinutes("546"), 32760);
    // Minutes are rounded before they are split, so that 59.5 is one o'clock and not midnight.
    for (const auto& [minutes, text] : {std::pair{0.0, "00:00"},
                                        {90.0, "01:30"},
                                        {485.6, "08:06"},
                                        {59.5, "01:00"},
                                        {61.5, "01:02"},
                                        {1439.6, "24:00"},
                                        {1440.0, "24:00"}})
        EXPECT_EQ(Klockslag(minutes), text) << minutes;
}

// A load's new point lies 30 minutes after the last switch, or after midnight if there is none,
// and one level above it.
TEST(ScheduleEditing, AnAppendedPointComesHalfAnHourLaterAndTheDayEndsAsItBegan) {
    Shema load = withSwitches({});
    // Both ends are raised to 2 so that the end of the day visibly keeps the starting level
    // instead of following the appended points.
    load.Mat = {{0, 2}, {1440, 2}};
    appendPoint(load);
    EXPECT_EQ(load.Mat, (Points{{0, 2}, {30, 3}, {1440, 2}}));
    appendPoint(load);
    EXPECT_EQ(load.Mat, (Points{{0, 2}, {30, 3}, {60, 4}, {1440, 2}}));
    // A fan goes from full speed to the hygiene flow, and from any other code to full speed.
    for (const auto& [before, after] : {std::pair{1.0F, 0.0F}, {0.5F, 1.0F}, {0.0F, 1.0F}}) {
        // Appending does not hold the time within the day: 1425 + 30 = 1455 lies past 1440 and is
        // still added. Times beyond the day are dealt with later, in acceptSchedule.
        Shema fan = withSwitches({{1425, before}});
        fan.Vag = true;
        appendPoint(fan);
        EXPECT_EQ(switchesOf(fan), (Points{{1425, before}, {1455, after}})) << before;
        EXPECT_EQ(fan.Mat.back(), (SchedulePoint{1440, 0}));
    }
}

TEST(ScheduleEditing, TheMouseIsHeldWithinItsLimitsAndCutDownToWholeSteps) {
    // The horizontal axis has 240 units for 1440 minutes, so a unit is six minutes and a quarter
    // of an hour is 15 / 6 = 2.5 units.
    const float quarterHour = static_cast<float>(ParseKlockslag("0:15")) / 6;
    EXPECT_EQ(quarterHour, 2.5f);
    // x, lower, upper, step: the limited x and the snapped one
    for (const auto& [x, lower, upper, step, held, snapped] : {std::tuple{37.f, 0.f, 240.f, 2.5f, 37.f, 35.f},
                                                               {300.f, 0.f, 240.f, 50.f, 240.f, 200.f},
                                                               {-5.f, 10.f, 240.f, 50.f, 10.f, 0.f},
                                                               {37.f, 20.f, 240.f, 0.f, 37.f, 20.f}}) {
        // The position is passed by reference and comes back held within the limits, while the
        // return value is that position cut down to a multiple of the step counted from 0. With x
        // = 300 and step 50, moved becomes 240 and the result 200. The result can therefore fall
        // below the lower limit, as -5 is held at 10 and snaps to 0. A step of 0 gives the lower
        // limit rather than a division by zero.
        float moved = x;
        EXPECT_EQ(Limit_X(moved, lower, upper, step), snapped) << x;
        EXPECT_EQ(moved, held) << x;
    }
    for (const auto& [y, step, held, snapped] : {std::tuple{130.f, 10.f, 100.f, 100.f},
                                                 {57.f, 10.f, 57.f, 50.f},
                                                 {-3.f, 10.f, 0.f, 0.f},
                                                 {57.f, 0.f, 57.f, 0.f}}) {
        // The vertical limits are fixed at 0 and 100 and not passed in. A step of 0 gives 0 here,
        // while the held value still follows the mouse.
        float moved = y;
        EXPECT_EQ(Limit_Y(moved, step), snapped) << y;
        EXPECT_EQ(moved, held) << y;
    }
}

// The test for a whole number comes first, so 0.004 shows as "0" although it is small. Other
// levels below 0.05, including negative ones, get three digits and an exponent: 0.012 is 120E-04.
// From 0.05 on there are two decimals after a comma, and digits is the least number of places
// before it, so 5.5 with 2 gives "05,50".
TEST(ScheduleEditing, LevelsShowWholeWithTwoDecimalsOrAsAPowerOfTen) {
    for (const auto& [level, digits, text] : {std::tuple{3.004f, 1, "3"},
                                              {-2.0f, 1, "-2"},
                                              {0.004f, 1, "0"},
                                              {0.012f, 1, "120E-04"},
                                              {0.0499f, 1, "499E-04"},
                                              {-0.5f, 1, "-500E-03"},
                                              {0.05f, 1, "0,05"},
                                              {5.5f, 1, "5,50"},
                                              {5.5f, 2, "05,50"},
                                              {12.25f, 2, "12,25"}})
        EXPECT_EQ(FormatLevel(level, digits), text) << level;
}

// Equal times count as sorted, and 1440 itself still belongs to the day.
TEST(ScheduleEditing, OnlySwitchesOutOfOrderOrOutsideTheDayAreUnsorted) {
    EXPECT_TRUE(isSorted(withSwitches({{100, 1}, {100, 2}, {1440, 3}})));
    EXPECT_FALSE(isSorted(withSwitches({{600, 1}, {500, 2}})));
    EXPECT_FALSE(isSorted(withSwitches({{1500, 1}})));
    EXPECT_FALSE(isSorted(withSwitches({{-1, 1}})));
    Shema endsEarly = withSwitches({{600, 1}});
    // The ends are put on the wrong sides of the switch at 600, so a check that included them
    // would fail here.
    endsEarly.Mat.front().time = 700;
    endsEarly.Mat.back().time = 500;
    EXPECT_TRUE(isSorted(endsEarly)) << "the ends of the day take no part";
}

TEST(ScheduleEditing, ANewScheduleHasOneLevelAndANewAxisButAFanKeepsItsFlows) {
    // The name and the automatic axis are set away from what a new schedule has, so a plain copy
    // would not pass.
    Shema load = withSwitches({{480, 3}});
    load.Namn = "Kontor";
    load.MaxEVärdeAuto = true;
    load.SetMax();
    const Shema fresh = newSchedule(load);
    EXPECT_EQ(fresh.Namn, "-");
    EXPECT_EQ(fresh.Mat, (Points{{0, 1}, {1440, 1}}));
    EXPECT_EQ(fresh.MaxEVärde, 10);
    EXPECT_FALSE(fresh.MaxEVärdeAuto);
    EXPECT_EQ(fresh.ScaleVärde, 0);

    const Shema fan{.Vag = true, .VagHel = 2, .UppEVärde = 1, .MaxEVärde = 1.2f};
    const Shema freshFan = newSchedule(fan);
    EXPECT_TRUE(freshFan.Vag);
    EXPECT_EQ(freshFan.VagHel, 2);
    EXPECT_EQ(freshFan.UppEVärde, 1);
    EXPECT_EQ(freshFan.MaxEVärde, 1.2f);
}

TEST(ScheduleEditing, AChangeIsInsertedOrReplacesTheOneAtItsTime) {
    Shema schedule = withSwitches({{720, 1}});
    // 720 is already taken, so the level changes and no point is added; one minute later at 721 is
    // a change of its own. A change at 0 replaces the level of the day's first point.
    insertChange(schedule, {720, 2});
    insertChange(schedule, {721, 3});
    insertChange(schedule, {0, 4});
    // The first stretch now runs from 0 to 720, so it is split at 360 and the new point takes the
    // stretch's level 4. The expected end of the day is at 3, the level of the last change, not
    // the 0 it was built with.
    splitStretch(schedule, 0);
    EXPECT_EQ(schedule.Mat, (Points{{0, 4}, {360, 4}, {720, 2}, {721, 3}, {1440, 3}}));
}

TEST(ScheduleEditing, AFullScheduleRefusesMorePointsAndCutsAPattern) {
    Shema schedule = withSwitches({{1400, 7}});
    // 99 rounds of two one-minute parts would give 198 changes. The pattern is cut to the room
    // left, and the later switch at 1400 keeps its place.
    applyPattern(schedule, {.påsl = 99, .Kl1 = 10, .minutes = {1, 1}});
    EXPECT_EQ(schedule.Ntal(), Shema::maxNtal);
    EXPECT_EQ(switchesOf(schedule).back(), (SchedulePoint{1400, 7}));
    EXPECT_THROW(appendPoint(schedule), Error);
    // No change lies at 1300, so this would need a new point; a full schedule reports an error
    // instead of dropping one silently.
    EXPECT_THROW(insertChange(schedule, {1300, 1}), Error);

    // From midnight, the pattern's own points end at the 99th place, at 08:10 and its first level.
    Shema fromMidnight;
    // 60 rounds of 5 + 5 minutes would give 120 points. Index 98 falls at 98 * 5 = 490 minutes,
    // and an even index carries the first level, 1.
    applyPattern(fromMidnight, {.påsl = 60, .Kl1 = 0, .minutes = {5, 5}});
    EXPECT_EQ(fromMidnight.Ntal(), 98);
    EXPECT_EQ(fromMidnight.Mat[98], (SchedulePoint{490, 1}));
    EXPECT_EQ(fromMidnight.Mat.back(), (SchedulePoint{1440, 1}));
    // One that begins at midnight adds nothing, and the day ends at the level of its last stretch.
    Shema late = withSwitches({{480, 3}});
    applyPattern(late, {.Kl1 = 1440});
    EXPECT_EQ(late.Mat, (Points{{0, late.Mat[0].level}, {480, 3}, {1440, 3}}));
}

TEST(ScheduleEditing, APatternReplacesOrKeepsWhatLiesWithinIt) {
    const Shema old = withSwitches({{480, 2}, {620, 5}, {1080, 0}});
    Points expected{{480, 1}, {525, 0}, {540, 1}, {585, 0}, {600, 1},
                    {645, 0}, {660, 1}, {705, 0}, {1080, 0}};
    Shema replaced = old, merged = old, fromMidnight = old;
    // The default pattern starts at 480 and runs four rounds of 45 minutes at level 1 and 15 at
    // level 0. The old switches at 480 and 620 go, while 1080 lies after the pattern and stays.
    applyPattern(replaced, {});
    EXPECT_EQ(switchesOf(replaced), expected);
    applyPattern(merged, {.integrera = true});
    // When merging, 620 survives between the pattern's 600 and 645. The old switch at 480 does
    // not, because the pattern has a point at the same time.
    expected.insert(expected.begin() + 5, {620, 5});
    EXPECT_EQ(switchesOf(merged), expected);
    // The points fall at 0, 600 and 1000; the next would be at 1600, outside the day, so the
    // remaining rounds are left out. The old switch at 1080 comes after the last point placed and
    // is kept.
    applyPattern(fromMidnight, {.påsl = 5, .Kl1 = 0, .minutes = {600, 400}});
    EXPECT_EQ(fromMidnight.Mat, (Points{{0, 1}, {600, 0}, {1000, 1}, {1080, 0}, {1440, 0}}));

    // A part that is not above 0 minutes gives changes at falling times, left for the sorting.
    Shema backwards;
    // The times go 600, 600 - 30 = 570, 570 + 10 = 580 and 580 - 30 = 550, and are stored in that
    // order.
    applyPattern(backwards, {.påsl = 2, .Kl1 = 600, .minutes = {-30, 10}});
    EXPECT_EQ(backwards.Mat, (Points{{0, 1}, {600, 1}, {570, 0}, {580, 1}, {550, 0}, {1440, 0}}));
    EXPECT_FALSE(isSorted(backwards));
}

// The end of the day takes the level of the point before it, whether the pattern replaces what lies within it
// or is merged with the schedule's points.
TEST(ScheduleEditing, APatternEndsTheDayAtTheLevelBeforeTheEndMergedOrNot) {
    Shema schedule = withSwitches({{480, 1}, {1080, 3}});
    schedule.Mat.back().level = 3;
    Shema replaced = schedule, merged = schedule;
    applyPattern(replaced, {});
    applyPattern(merged, {.integrera = true});
    EXPECT_EQ(replaced.Mat.back(), (SchedulePoint{1440, 3}));
    EXPECT_EQ(merged.Mat.back(), (SchedulePoint{1440, 3})) << "the switch at 18:00 stays before the end";
    EXPECT_EQ(switchesOf(merged), switchesOf(replaced)) << "no old point lies within the pattern";
}

// After a yes, a switch that is out of order moves to one minute after its predecessor, and those
// after it follow on: 600, 500, 700 become 600, 601, 602. Negative levels become 0. A switch past
// the end of the day is dropped together with those after it, even one at 1200 that lies within
// the day.
TEST(ScheduleEditing, AcceptanceRepairsAndAsksAboutTheOrder) {
    const std::pair<Points, Points> cases[] = {
        {{{600, 1}, {500, 2}, {700, 3}}, {{600, 1}, {601, 2}, {602, 3}}},
        {{{300, -2}, {1500, 1}}, {{300, 0}}},
        {{{300, 1}, {1500, 2}, {1200, 3}}, {{300, 1}}},
    };
    RecordedMessages yes, no;
    no.answer = Answer::No;
    for (const auto& [typed, accepted] : cases) {
        Shema schedule = withSwitches(typed);
        EXPECT_TRUE(acceptSchedule(schedule, yes));
        EXPECT_EQ(switchesOf(schedule), accepted);
    }
    Shema schedule = withSwitches(cases[0].first);
    EXPECT_FALSE(acceptSchedule(schedule, no));
    // Sorting instead of accepting keeps the typed times, each with its own level.
    sortPoints(schedule);
    EXPECT_EQ(switchesOf(schedule), (Points{{500, 2}, {600, 1}, {700, 3}}));

    // Declined: the switches above the question are repaired, those below it not.
    RecordedMessages once;
    once.answer = Answer::No;
    // The question comes at 500, which lies before 600. By then -5 has become 0 and the levels -1
    // and -2 have become 0, but 1500 and its level -3 have not been reached.
    Shema declined = withSwitches({{-5, -1}, {600, 1}, {500, -2}, {1500, -3}});
    EXPECT_FALSE(acceptSchedule(declined, once));
    EXPECT_EQ(switchesOf(declined), (Points{{0, 0}, {600, 1}, {500, 0}, {1500, -3}}));
    EXPECT_EQ(once.asked.size(), 1);

    // A fan schedule keeps the top of the editor's axis, 1.2 over its full-speed code 1; a load's follows its
    // levels.
    Shema fan = withSwitches({{480, 1}, {1080, 0}});
    fan.Vag = true;
    fan.MaxEVärde = 10;
    fan.MaxEVärdeAuto = true;
    Shema load = fan;
    load.Vag = false;
    ASSERT_TRUE(acceptSchedule(fan, yes) && acceptSchedule(load, yes));
    EXPECT_FLOAT_EQ(fan.MaxEVärde, 1.2F);
    EXPECT_FLOAT_EQ(load.MaxEVärde, 1);
}

// "-" makes the last switch the end of the day, at the level the day began with; a change taken from the list
// lets the points above it move down, the end of the day with its own level.
TEST(ScheduleEditing, RemovingAChangeLeavesTheEndOfTheDayAsEachToolSays) {
    Shema schedule;
    schedule.Mat = {{0, 1}, {480, 9}, {1080, 3}, {1440, 5}};
    Shema last = schedule, listed = schedule;
    removeLastPoint(last);
    EXPECT_EQ(last.Mat, (Points{{0, 1}, {480, 9}, {1440, 1}}));
    // The index counts all points of Mat, with the start of the day as 0, so 1 is the switch at
    // 480.
    removeChange(listed, 1);
    EXPECT_EQ(listed.Mat, (Points{{0, 1}, {1080, 3}, {1440, 5}}));
    Shema flat = dayAndNightLevels(9, 1);
    // Taking out the return to the night level leaves the day level's switch as the only one
    // between the ends.
    flat.Mat.erase(flat.Mat.begin() + 2);
    removeLastPoint(flat);
    EXPECT_EQ(flat.Mat, (Points{{0, 1}, {1440, 1}})) << "one switch at 08:00 leaves a flat day";
}

TEST(ScheduleEditing, RescalingIsLinear) {
    Shema schedule;
    schedule.Mat = {{0, 2}, {300, 6}, {600, 10}, {1440, 10}};
    // The lowest level goes to the first bound and the highest to the second: 6 becomes (6 - 2) /
    // (10 - 2) * 5 = 2.5.
    rescale(schedule, {0, 5});
    EXPECT_EQ(schedule.Mat, (Points{{0, 0}, {300, 2.5f}, {600, 5}, {1440, 5}}));
    Shema endsLow;
    endsLow.Mat = {{0, 2}, {480, 10}, {1080, 6}, {1440, 2}};
    rescale(endsLow, {0, 5});
    EXPECT_EQ(endsLow.Mat, (Points{{0, 0}, {480, 5}, {1080, 2.5f}, {1440, 0}})) << "the end is mapped too";
    Shema flat;
    // A flat schedule has no span to divide by; its day level becomes the upper bound.
    rescale(flat, {1, 4});
    EXPECT_EQ(flat.meanLevels()(DayPart::Day), 4);

    // The range is taken as the panel shows it, to the thousandth: these two levels show alike.
    Shema nearlyFlat;
    nearlyFlat.Mat = {{0, 0.0001f}, {300, 0.0004f}, {1440, 0.0004f}};
    EXPECT_TRUE(levelRange(nearlyFlat).isFlat());
    Shema apart;
    // These lie closer together than the pair above, but round to 1.000 and 1.001, so rounding
    // comes before comparing.
    apart.Mat = {{0, 1.0004f}, {300, 1.0006f}, {1440, 1.0006f}};
    EXPECT_FALSE(levelRange(apart).isFlat());
}

TEST(ScheduleEditing, AFanKeepsItsFlowsWhenItTakesTheLevelsOfALoad) {
    Shema fan{.Vag = true, .VagHel = 2, .UppEVärde = 1};
    // 7 is a load level and not a fan code; it comes to count as full speed, so the mean flow by
    // day is VagHel, 2.
    takePoints(fan, dayAndNightLevels(7, 0));
    EXPECT_EQ(fan.meanFlows()(DayPart::Day), 2);
    // A load's schedule takes the levels as they are, a negative one too.
    Shema load;
    takePoints(load, dayAndNightLevels(10, -2));
    EXPECT_EQ(load.Mat, dayAndNightLevels(10, -2).Mat);
}

TEST(ScheduleTemplateFiles, DamageAndFailedWritesAreErrors) {
    const QString path = freshFolder() + "/a.bsm";
    const Shema schedule = withSwitches({{480, 3}});
    writeScheduleTemplate(path, schedule);
    EXPECT_EQ(readScheduleTemplate(path).Mat, schedule.Mat);

    const QByteArray bytes = readFile(path);
    // The first variant is one byte short. The second has a changed byte at offset 4 and is longer
    // than the original, so a check for missing bytes alone would not catch it. The inner copy is
    // needed because replace changes the array it is called on.
    for (const QByteArray& damaged :
         {bytes.chopped(1), QByteArray(bytes).replace(4, 1, "\x64") + QByteArray(900, 0)}) {
        writeFile(path, damaged);
        EXPECT_THROW(readScheduleTemplate(path), FileError);
    }
    // The path leads through a.bsm, which is a file, so the folder cannot exist and the write has
    // to fail.
    EXPECT_THROW(writeScheduleTemplate(path + "/no/folder.bsm", schedule), FileError);
}

TEST(ScheduleTemplateFiles, TheStandardTemplatesDoNotComeBackOnceDeleted) {
    ProgramSettings settings;
    EXPECT_EQ(scheduleTemplatesOf(settings).GShema.size(), 2u);
    // An empty list that was stored must stay distinct from settings where nothing was stored,
    // which yield the two standard templates.
    storeScheduleTemplates(settings, {});
    EXPECT_TRUE(scheduleTemplatesOf(settings).GShema.empty());
}
