#include "engine/ventilation/day_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ventilation/temperature_course.h"

namespace {

using enum DayPart;

struct Equilibria {
    float atBaseFlow, atMaxFlow;
};

/// A room between 20 and 24 °C with a time constant of ten hours.
DayCycle settled(Equilibria day, Equilibria night) {
    DayCycle cycle{.setPoint = 24, .heatingSetPoint = {20, 20}};
    const auto phase = [&](DayPart part, Equilibria temps) {
        const float free = std::max(temps.atBaseFlow, 20.f);
        cycle.systemTemp(part) = free > 24 ? std::max(temps.atMaxFlow, 24.f) : free;
        return Phase{
            part, temps.atBaseFlow, temps.atMaxFlow, 20, 0.1f, 0.1f, temps.atBaseFlow > temps.atMaxFlow};
    };
    cycle.first = phase(Day, day);
    cycle.second = phase(Night, night);
    settleDayCycle(cycle);
    return cycle;
}

}  // namespace

TEST(TemperatureCourse, StopsAtItsLimit) {
    // Halfway from 20 to 30 °C takes ln 2 time constants.
    const Approach rising{Course::Rising, 20, 30, 25, 0.1f, 10};
    const double time = 10 * std::log(2), degreeHours = 30 * time - 50;
    EXPECT_NEAR(TempAfterTime(rising).time, time, 1e-4);
    EXPECT_NEAR(TempAfterTime(rising).mean, degreeHours / time, 1e-4);
    EXPECT_NEAR(TimeToReachTemp(rising).mean, (degreeHours + 25 * (10 - time)) / 10, 1e-4);

    const CourseResult unlimited = TimeToReachTemp({Course::Falling, 30, 20, 15, 0.1f, 10});
    EXPECT_NEAR(unlimited.end, 20 + 10 / std::exp(1), 1e-4);
    EXPECT_EQ(unlimited.time, 10);
    // 0.01 K of a 10 K fall at 10/h takes -ln(0.999) / 10 = 0.0001 h, twice the 0.00005 h at hand. A limit
    // so near stops a falling room all the same; a rising one goes on for its time, 0.0005 of the 10 K.
    const CourseResult nearFall = TimeToReachTemp({Course::Falling, 30, 20, 29.99f, 10, 0.00005f});
    EXPECT_EQ(nearFall.end, 29.99f);
    EXPECT_EQ(nearFall.mean, 29.99f);
    EXPECT_NEAR(nearFall.time, -std::log(0.999) / 10, 1e-7);
    const CourseResult nearRise = TimeToReachTemp({Course::Rising, 20, 30, 20.01f, 10, 0.00005f});
    EXPECT_NEAR(nearRise.end, 20.005, 1e-4);
    EXPECT_NEAR(nearRise.mean, 20.005, 1e-4);
    // Below its lower limit of 24 °C as the night begins, the room is brought up to it through the 14 h
    // night: the mean is 20 + 3 (1 - 4/3) / ln(3/4) = 20 + 1 / ln(4/3) °C.
    const CourseResult pastItsLimit = TempAfterTime({Course::Falling, 23, 20, 24, 0.1f, 14});
    EXPECT_EQ(pastItsLimit.time, 0);
    EXPECT_EQ(pastItsLimit.end, 24);
    EXPECT_NEAR(pastItsLimit.mean, 20 + 1 / std::log(4.0 / 3), 1e-4);
}

TEST(TemperatureCourse, ARoomAtItsEquilibriumOrItsLimitKeepsItAsItsMean) {
    // A room that stands at the temperature it tends to stays there: through a 14 h night at 21 °C, or a
    // 10 h day at 26 °C, its mean is that temperature, on either course and whatever limit lies beyond. So is
    // the mean of one that starts at its limit.
    for (Course course : {Course::Rising, Course::Falling})
        for (float temp : {21.f, 26.f}) {
            const float limit = course == Course::Rising ? noTempLimit : -noTempLimit;
            const Approach approach{course, temp, temp, limit, 0.1f, temp < 25 ? 14.f : 10.f};
            for (const CourseResult& result : {TempAfterTime(approach), TimeToReachTemp(approach)}) {
                EXPECT_EQ(result.end, temp);
                EXPECT_EQ(result.mean, temp);
            }
            // Held at its limit from the start, towards an equilibrium 4 K beyond it.
            const float beyond = course == Course::Rising ? temp + 4 : temp - 4;
            const CourseResult atLimit = TempAfterTime({course, temp, beyond, temp, 0.1f, 10});
            EXPECT_EQ(atLimit.end, temp);
            EXPECT_EQ(atLimit.mean, temp);
        }
}

TEST(DayCycle, AFreeRoomReturnsToItsStartAndKeepsTheMeanOfItsEquilibria) {
    const DayCycle cycle = settled({23.5f, 23.5f}, {21, 21});
    EXPECT_EQ(cycle.mode, OperatingMode::Floating);
    EXPECT_NEAR(wholeDayMean(cycle.first.mean, cycle.second.mean), wholeDayMean(23.5f, 21), 1e-3);
    EXPECT_NEAR(cycle.highest, 23.5 - (23.5 - cycle.lowest) / std::exp(1), 1e-3);
    EXPECT_EQ(cycle.pattern.entries(3).startHour, 10);
}

TEST(DayCycle, HeatingHoldsTheLowerLimit) {
    const DayCycle cycle = settled({10, 10}, {5, 5});
    EXPECT_EQ(cycle.mode, OperatingMode::Heated);
    for (float temp : {cycle.first.mean, cycle.second.mean, cycle.highest, cycle.lowest}) EXPECT_EQ(temp, 20);
}

TEST(DayCycle, AnOverloadedSystemGoesToFullFlowAtTheSetPoint) {
    const DayCycle cycle = settled({40, 28}, {10, 8});
    EXPECT_EQ(cycle.mode, OperatingMode::SecondFallsToSetPoint);
    EXPECT_EQ(cycle.lowest, 20);
    const double toSetPoint = 10 * std::log(20.0 / 16);
    EXPECT_NEAR(cycle.first.stepHours.before, toSetPoint, 1e-3);
    EXPECT_NEAR(cycle.first.stepHours.after, 10 - toSetPoint, 1e-3);
    EXPECT_NEAR(cycle.highest, 28 - 4 * std::exp(-0.1 * (10 - toSetPoint)), 1e-3);
    // The night's fall at full flow is stored under -3, in entry 3.
    const std::array<int, 8> marks{1, 2, -3, 4, 0, 0, 0, 0};
    EXPECT_TRUE(std::ranges::equal(cycle.pattern.Kl_ClassStateMarks, marks));
    EXPECT_EQ(cycle.pattern.entries(3).state, 17);
}

TEST(DayCycle, ARoomThatStaysBelowTheSetPointStartsTheNightFromWhereItIs) {
    const DayCycle cycle = settled({25, 24.5f}, {19.5f, 10});
    ASSERT_LT(cycle.highest, 23.5);
    const double toLimit = std::min(10 * std::log((cycle.highest - 19.5) / 0.5), 14.0);
    const double degreeHours = 19.5 * toLimit - (cycle.highest - 19.5) * 10 * std::expm1(-toLimit / 10);
    EXPECT_NEAR(cycle.second.mean, (degreeHours + 20 * (14 - toLimit)) / 14, 1e-3);
}

TEST(DayCycle, HoursAndTemperaturesStayWithinWhatIsPossible) {
    for (float dayMax : {24.1f, 26.f, 35.f})
        for (float nightBase : {10.f, 23.f, 26.f, 45.f})
            for (float nightMax : {8.f, 22.9f, 23.99f}) {
                const DayCycle cycle =
                    settled({dayMax + 1, dayMax}, {nightBase, std::min(nightMax, nightBase)});
                for (const Phase& phase : {cycle.first, cycle.second}) {
                    EXPECT_TRUE(phase.stepHours.before >= 0 && phase.stepHours.after <= phase.hours());
                    EXPECT_TRUE(phase.mean >= 20 && phase.mean <= dayMax + 1) << phase.mean;
                }
            }
}

TEST(DayCycle, NightCoolingRunsAtFullFlowUntilTheRoomIsColdEnough) {
    // From 24 °C towards 10 °C with a time constant of ten hours, the room reaches 20 °C after 10 ln 1.4 h.
    const auto hours = [](float maxFlowTemp, float rate) {
        DayCycle cycle{.setPoint = 24, .heatingSetPoint = {20, 20}, .highest = 24};
        cycle.first = Phase{Day, 24, 24, 20, 0.1f, 0.1f, false};
        cycle.second = Phase{Night, 22, maxFlowTemp, 20, 0.1f, rate, true};
        return fullNightFlowHours(cycle);
    };
    ASSERT_TRUE(hours(10, 0.1f));
    EXPECT_NEAR(*hours(10, 0.1f), 10 * std::log(1.4), 1e-3);
    EXPECT_FALSE(hours(21, 0.1f));   // full flow never brings it down to 20 °C
    EXPECT_FALSE(hours(10, 0.01f));  // 100 ln 1.4 = 33.6 h: the whole night
}

TEST(DayCycle, OneStartedAfreshIsAsANewOne) {
    DayCycle cycle = settled({26, 25}, {22, 21});
    cycle.first.heatedThroughout = true;
    cycle.first.maxFlowProgress = 0.5;
    cycle.pattern.nightCooling = true;
    cycle.startAfresh(24, OperatingMode::Floating);
    EXPECT_TRUE(cycle == (DayCycle{.setPoint = 24, .mode = OperatingMode::Floating}));
}

TEST(DayCycle, AStretchAboveTheSetPointIsRecordedOverItsWholePhase) {
    // The full flow cannot bring the day down to 24 °C: the room starts near 25 °C and the day warms it no
    // further, so the record spans the day's ten hours.
    const DayCycle warm = settled({30, 25}, {30, 28});
    EXPECT_EQ(warm.pattern.entries(1).state, 16);
    EXPECT_EQ(warm.pattern.entries(1).duration, 10);
    // The night's base flow keeps it at 25 °C: the room falls to 24 °C and stays there, and the record of
    // the night's second stretch spans the night's fourteen hours.
    const DayCycle held = settled({30, 26}, {25, 20});
    const ClassPatternEntry& atSetPoint = held.pattern.entries(4);
    EXPECT_EQ(atSetPoint.state, 31);
    EXPECT_EQ(atSetPoint.duration, 14);
    EXPECT_EQ(atSetPoint.stopTemp, 24);
}
