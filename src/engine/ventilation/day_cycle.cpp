/*
 * Settles the repeating day of one room temperature in two phases, the first normally warming the
 * room and the second cooling it. settleDayCycle estimates the temperature at which the first
 * phase starts, then hands the cycle to a cooling side, which repeats the day until its end meets
 * its start, or to a heating side, which picks a case from estimated extremes. Both describe each
 * stretch as an Approach, have the course functions follow it, and write means, extremes, hours
 * and pattern entries into the shared DayCycle. fullNightFlowHours reads the highest temperature,
 * so it belongs after settleDayCycle.
 */
#include "engine/ventilation/day_cycle.h"

#include <algorithm>
#include <cmath>

#include "engine/ventilation/temperature_course.h"

namespace {

// Bounds settleCoolingSide, so a day whose end keeps differing from its start still finishes, with
// the values of the last pass.
constexpr int mostCoolingPasses = 6;
constexpr float heldMargin = 0.001f;  ///< K; a room this close to its lower limit is held there

/// Where a stretch goes in the class's pattern, and the number by which the pattern view knows it.
struct Stretch {
    int entry;  ///< negative for some stretches of the night; the pattern entry is its absolute value
    int state;
    float startHour = 0;  ///< within the phase

    int slot() const { return std::abs(entry); }
};

// Entries -3 and 3 both lead to slot 3; only the mark keeps the sign. A later stretch in the same
// slot replaces both.
ClassPatternEntry& entryOf(DayCycle& cycle, Stretch stretch) {
    cycle.pattern.Kl_ClassStateMarks(stretch.slot()) = static_cast<std::int16_t>(stretch.entry);
    return cycle.pattern.entries(stretch.slot());
}

// Night hours follow the day's on one axis: with a 10-hour day, hour 2 of the night becomes hour
// 12.
float hourOfDay(const Phase& phase, float hourInPhase) {
    return hourInPhase + (phase.part == DayPart::Night ? hoursPerDay(DayPart::Day) : 0);
}

void StoreSystemState(DayCycle& cycle, const Phase& phase, Stretch stretch, const Approach& approach,
                      const CourseResult& result) {
    // Assigning a whole entry resets the fields not named here, so an isStep left by storeHeld in
    // this slot goes back to its default.
    entryOf(cycle, stretch) = {.state = stretch.state,
                               .startHour = hourOfDay(phase, stretch.startHour),
                               .duration = std::min(std::max(result.time, 0.f), approach.hours),
                               .startTemp = approach.start,
                               .targetTemp = approach.equilibrium,
                               .stopTemp = result.end,
                               .meanTemp = result.mean,
                               .rate = approach.rate};
}

/// Records that the room stays at `temp` for the rest of the phase.
void storeHeld(DayCycle& cycle, const Phase& phase, Stretch stretch, float temp) {
    entryOf(cycle, stretch) = {.state = stretch.state,
                               .startHour = hourOfDay(phase, stretch.startHour),
                               .duration = phase.hours() - stretch.startHour,
                               .startTemp = temp,
                               .targetTemp = temp,
                               .stopTemp = temp,
                               .meanTemp = temp,
                               .isStep = true};
}

/// Hours at the end of a falling stretch in which heating holds the room at its limit, a lower one.
float hoursHeldFrom(const DayCycle& cycle, const Approach& approach, const CourseResult& result) {
    // A limit counts as a heating limit up to heldMargin above the higher of the two heating
    // set-points; a fall towards a higher limit, such as the cooling set-point, gives 0.
    const float lowerLimits =
        std::max(cycle.heatingSetPoint(DayPart::Day), cycle.heatingSetPoint(DayPart::Night));
    if (approach.course != Course::Falling || approach.limit > lowerLimits + heldMargin) return 0;
    if (approach.upper() <= approach.lower() || result.time >= approach.hours) return 0;
    // A limit met after 5 h of 14 leaves 9 held hours; a negative time counts as 0 and leaves all
    // 14.
    return approach.hours - std::max(result.time, 0.f);
}

// Overwrites hoursAtLowerLimit, so in a phase of several stretches the last one followed decides
// it.
CourseResult follow(DayCycle& cycle, Phase& phase, Stretch stretch, const Approach& approach) {
    const CourseResult result = TimeToReachTemp(approach);
    StoreSystemState(cycle, phase, stretch, approach, result);
    phase.hoursAtLowerLimit = hoursHeldFrom(cycle, approach, result);
    return result;
}

// Unlike follow, this leaves the phase untouched; the caller records the times itself.
CourseResult followToLimit(DayCycle& cycle, const Phase& phase, Stretch stretch, const Approach& approach) {
    const CourseResult result = TempAfterTime(approach);
    StoreSystemState(cycle, phase, stretch, approach, result);
    return result;
}

/// Follows a whole phase that may end held at a limit, and gives its end temperature.
float followPhase(DayCycle& cycle, Phase& phase, Stretch stretch, int heldState, const Approach& approach) {
    // When the limit is met early, the held rest goes to the next slot: stretch 3 at its limit
    // after 5 h puts entry 4 at hour 5. Otherwise timeToLimit and the next entry stay as they
    // were.
    const CourseResult result = follow(cycle, phase, stretch, approach);
    phase.mean = result.mean;
    if (result.time < phase.hours()) {
        phase.timeToLimit = std::max(result.time, 0.f);
        storeHeld(cycle, phase, {stretch.slot() + 1, heldState, phase.timeToLimit}, result.end);
    }
    return result.end;
}

// Weights by hours: 4 h at 22 °C and the remaining 6 h of a 10-hour phase at 25 °C give (88 + 150)
// / 10 = 23.8 °C.
float meanOfTwoStretches(const Phase& phase, const CourseResult& firstStretch, float meanOfRest) {
    const double time = firstStretch.time;
    return (time * firstStretch.mean + (phase.hours() - time) * meanOfRest) / phase.hours();
}

// Reads the optional without a test, so settleDayCycle must fill baseFlowProgress first.
double progress(const Phase& phase) { return *phase.baseFlowProgress; }

// The stored share belongs to the whole phase, so the hours passed with it must be the whole
// phase's too.
Approach warming(const Phase& phase, float start, float limit) {
    return {Course::Rising,     start,         phase.baseFlowTemp,    limit,
            phase.baseFlowRate, phase.hours(), phase.baseFlowProgress};
}

Approach coolingOff(const Phase& phase, float start) {
    return {Course::Falling,    start,         phase.baseFlowTemp,    phase.lowerLimit,
            phase.baseFlowRate, phase.hours(), phase.baseFlowProgress};
}

// maxFlowProgress is handed on only for a stretch that spans the phase: a share covered in 14 h
// would be wrong for a rest of 6 h.
Approach atFullFlow(const Phase& phase, Course course, float start, float limit, float hours) {
    return {course,
            start,
            phase.maxFlowTemp,
            limit,
            phase.maxFlowRate,
            hours,
            hours == phase.hours() && phase.maxFlowProgress != 0 ? std::optional(phase.maxFlowProgress)
                                                                 : std::nullopt};
}

// The cooling side: even the largest flow cannot hold the set-point in the first phase.

void warmFromAboveSetPoint(DayCycle& cycle) {
    Phase& first = cycle.first;
    cycle.mode = OperatingMode::FirstStartsAbove;
    const bool rises = first.maxFlowTemp > cycle.lowest;
    // The room is at or above both full-flow equilibria, so no course is followed and the first
    // phase simply takes its own equilibrium.
    if (!rises && cycle.lowest >= cycle.second.maxFlowTemp) {
        first.mean = cycle.highest = first.maxFlowTemp;
        return;
    }
    const float limit = rises ? noTempLimit : cycle.setPoint;
    const CourseResult result = follow(cycle, first, {1, rises ? 15 : 16},
                                       atFullFlow(first, Course::Rising, cycle.lowest, limit, first.hours()));
    // An earlier pass may have left a stretch above the set-point in entry 2; this rise fills the
    // phase alone, so state -1 replaces it.
    if (rises)
        entryOf(cycle, {2, 0}) = {.state = -1};
    else
        cycle.pattern.entries(1).duration = first.hours();  // the record spans the phase
    first.mean = result.mean;
    cycle.highest = result.end;
}

/// The base flow runs until the room is at the set-point, then the full flow. Tells whether it got there.
bool warmThroughSetPoint(DayCycle& cycle, Phase& phase, Stretch stretch) {
    const CourseResult toSetPoint =
        followToLimit(cycle, phase, stretch, warming(phase, cycle.lowest, cycle.setPoint));
    phase.stepHours.before = toSetPoint.time;
    const float rest = phase.hours() - toSetPoint.time;
    // No hours left means the base flow ran all phase without bringing the room to the set-point.
    if (rest <= 0) {
        phase.mean = toSetPoint.mean;
        cycle.highest = toSetPoint.end;
        return false;
    }
    phase.timeToLimit = toSetPoint.time;
    phase.stepHours.after = rest;
    // Slot and state both move on by one: {1, 11} is followed by 2 and 12, {-3, 13} by 4 and 14.
    const CourseResult above = follow(cycle, phase, {stretch.slot() + 1, stretch.state + 1, toSetPoint.time},
                                      atFullFlow(phase, Course::Rising, cycle.setPoint, noTempLimit, rest));
    phase.mean = meanOfTwoStretches(phase, toSetPoint, above.mean);
    cycle.highest = above.end;
    return true;
}

/// Mean of the first phase at the base flow, between its lower limit and the set-point.
float meanAtBaseFlow(DayCycle& cycle) {
    Phase& first = cycle.first;
    const bool rises = first.baseFlowTemp > cycle.lowest;
    const Approach approach =
        rises ? warming(first, cycle.lowest, cycle.setPoint) : coolingOff(first, cycle.lowest);
    // Called directly rather than through follow, so the pattern gets no entry for this course.
    const CourseResult result = TimeToReachTemp(approach);
    first.hoursAtLowerLimit = hoursHeldFrom(cycle, approach, result);
    return result.mean;
}

void warmUp(DayCycle& cycle) {
    using enum OperatingMode;
    // A room already at the set-point gets the full flow at once. Otherwise the phase with the
    // higher base-flow equilibrium is followed through the set-point; equal ones go to the second.
    if (cycle.lowest >= cycle.setPoint) {
        warmFromAboveSetPoint(cycle);
    } else if (cycle.first.baseFlowTemp > cycle.second.baseFlowTemp) {
        cycle.mode =
            warmThroughSetPoint(cycle, cycle.first, {1, 11}) ? FirstWarmsToSetPoint : FirstStaysBelow;
        cycle.first.timeToLimit = cycle.first.stepHours.before;
    } else {
        cycle.first.mean = meanAtBaseFlow(cycle);
        cycle.mode =
            warmThroughSetPoint(cycle, cycle.second, {-3, 13}) ? SecondWarmsToSetPoint : SecondStaysBelow;
    }
}

/// The full flow runs until the room is down at the set-point, then the base flow. Gives the end temperature.
float coolThroughSetPoint(DayCycle& cycle) {
    Phase& second = cycle.second;
    const Approach fullFlow =
        atFullFlow(second, Course::Falling, cycle.highest, cycle.setPoint, second.hours());
    const CourseResult toSetPoint = followToLimit(cycle, second, {-3, 17}, fullFlow);
    second.stepHours.before = toSetPoint.time;
    const float rest = second.hours() - toSetPoint.time;
    // The room is not down at the set-point before the phase ends, so the same approach is
    // followed again as one stretch, and state 19 replaces the 17 just stored in entry 3.
    if (rest <= 0) {
        const CourseResult whole = follow(cycle, second, {-3, 19}, fullFlow);
        cycle.mode = OperatingMode::SecondStaysAbove;
        second.mean = whole.mean;
        return whole.end;
    }

    cycle.mode = OperatingMode::SecondFallsToSetPoint;
    second.timeToLimit = toSetPoint.time;
    second.stepHours.after = rest;
    // Stands for a room that stays at the set-point; replaced below where the base flow lets it
    // drift further down.
    CourseResult below{cycle.setPoint, rest, cycle.setPoint};
    if (cycle.setPoint > second.baseFlowTemp) {
        const float start = std::min(cycle.highest, cycle.setPoint);  // the room may never have got there
        below = follow(cycle, second, {4, 18, toSetPoint.time},
                       {Course::Falling, start, second.baseFlowTemp, cycle.heatingSetPoint(cycle.first.part),
                        second.baseFlowRate, rest});
    } else {
        storeHeld(cycle, second, {4, 31, toSetPoint.time}, cycle.setPoint);
        cycle.pattern.entries(4).duration = second.hours();
        // The end given back now equals the day's start, so settleCoolingSide stops after this
        // pass unless a heating set-point more than 0.1 K higher lifts the end.
        cycle.lowest = cycle.setPoint;
    }
    second.mean = meanOfTwoStretches(second, toSetPoint, below.mean);
    return below.end;
}

float coolAtFixedFlow(DayCycle& cycle) {
    Phase& second = cycle.second;
    if (second.lowerLimit > second.baseFlowTemp)
        return followPhase(cycle, second, {-3, 20}, 221, coolingOff(second, cycle.highest));
    return followPhase(cycle, second, {3, 21}, 221,
                       atFullFlow(second, Course::Falling, cycle.highest, second.lowerLimit, second.hours()));
}

void settleCoolingSide(DayCycle& cycle) {
    for (int pass = 1;; ++pass) {
        // A branch may follow only one phase, and hours from the previous pass would otherwise
        // remain.
        cycle.first.hoursAtLowerLimit = cycle.second.hoursAtLowerLimit = 0;
        warmUp(cycle);
        float end = cycle.second.flowCools ? coolThroughSetPoint(cycle) : coolAtFixedFlow(cycle);
        end = std::max(
            end, cycle.heatingSetPoint(cycle.first.mean > cycle.second.mean ? DayPart::Night : DayPart::Day));
        // A day that starts at 21.0 °C and ends at 21.4 °C is run again from 21.4 °C. The negated
        // comparison also stops the loop on a NaN.
        if (pass == mostCoolingPasses || !(std::abs(end - cycle.lowest) > 0.1f)) return;
        cycle.lowest = end;
    }
}

// The heating side: the system can keep the room at or below the set-point around the clock.

void holdAllDay(DayCycle& cycle, OperatingMode mode, float firstTemp, float secondTemp) {
    cycle.mode = mode;
    for (Phase* phase : {&cycle.first, &cycle.second})
        phase->hoursAtLowerLimit = mode == OperatingMode::AtLowerLimit ? phase->hours() : 0;
    cycle.first.mean = cycle.highest = cycle.lowest = firstTemp;
    cycle.second.mean = secondTemp;
}

void fallFromSetPoint(DayCycle& cycle) {
    cycle.mode = OperatingMode::ReachesSetPoint;
    // The fall comes first because its end is where the warming starts.
    cycle.lowest = followPhase(cycle, cycle.second, {3, 5}, 51, coolingOff(cycle.second, cycle.setPoint));
    cycle.highest =
        followPhase(cycle, cycle.first, {1, 6}, 61, warming(cycle.first, cycle.lowest, cycle.setPoint));
}

void floatBetweenLimits(DayCycle& cycle) {
    Phase& first = cycle.first;
    Phase& second = cycle.second;
    cycle.mode = OperatingMode::Floating;
    cycle.lowest = followPhase(cycle, second, {3, 7}, 71, coolingOff(second, cycle.highest));

    // Heating lifts the room to the first phase's limit at once: with a limit of 21 °C and a fall
    // that ended at 19 °C, the rise starts at 21 °C.
    const CourseResult rise = follow(
        cycle, first, {1, 8}, warming(first, std::max(cycle.lowest, first.lowerLimit), cycle.setPoint));
    first.mean = rise.mean;
    if (cycle.lowest >= first.lowerLimit) return;

    // Heating lifted the room when the first phase began, so the second starts from higher up.
    const CourseResult fall = follow(cycle, second, {3, 7}, coolingOff(second, rise.end));
    second.mean = fall.mean;
    cycle.lowest = fall.end;
}

void settleHeatingSide(DayCycle& cycle) {
    const Phase& first = cycle.first;
    const Phase& second = cycle.second;
    // With no gap between the heating and cooling set-points by day, nothing can float, and each
    // phase sits at its own lower limit.
    if (cycle.heatingSetPoint(DayPart::Day) == cycle.setPoint)
        return holdAllDay(cycle, OperatingMode::AtLowerLimit, first.lowerLimit, second.lowerLimit);

    // From 20 °C towards 24 °C with a share of 0.5, the estimate is 22 °C. It is stored, capped at
    // the set-point, because floatBetweenLimits starts its fall there.
    float highest = cycle.lowest + (first.baseFlowTemp - cycle.lowest) * progress(first);
    if (highest < first.lowerLimit)
        highest = first.lowerLimit + (first.baseFlowTemp - first.lowerLimit) * progress(second);
    cycle.highest = highest = std::min(highest, cycle.setPoint);

    // This estimate only picks the case below; the branches set cycle.lowest themselves.
    float lowest = highest;
    if (second.baseFlowTemp <= highest) lowest = highest - (highest - second.maxFlowTemp) * progress(second);
    lowest = std::max(lowest, second.lowerLimit);

    if (highest >= cycle.setPoint && lowest >= cycle.setPoint)
        holdAllDay(cycle, OperatingMode::AtSetPoint, cycle.setPoint, cycle.setPoint);
    else if (highest >= cycle.setPoint)
        fallFromSetPoint(cycle);
    else if (highest >= first.lowerLimit)
        floatBetweenLimits(cycle);
    else {
        // Both means get the second phase's limit here; settleDayCycle afterwards raises the first
        // mean and the highest temperature to the first phase's limit where that is higher.
        cycle.mode = OperatingMode::Heated;
        cycle.first.mean = cycle.second.mean = cycle.lowest = second.lowerLimit;
        cycle.first.hoursAtLowerLimit = cycle.first.hours();
        cycle.second.hoursAtLowerLimit = cycle.second.hours();
    }
}

/// The temperature to which a room returns after nearing one system temperature in each phase.
float periodicStart(const DayCycle& cycle) {
    // Solves for the start that one day leads back to. With shares of 0.5, 24 °C by day and 18 °C
    // by night, it gives (9 + 6) / 0.75 = 20 °C: the day lifts the room to 22 °C and the night
    // returns it to 20 °C.
    const double a1 = progress(cycle.first);
    const double a2 = progress(cycle.second);
    return (a2 * cycle.systemTemp(DayPart::Night) + (1 - a2) * a1 * cycle.systemTemp(DayPart::Day)) /
           (a1 + a2 - a1 * a2);
}

}  // namespace

void settleDayCycle(DayCycle& cycle) {
    Phase& first = cycle.first;
    Phase& second = cycle.second;
    for (Phase* phase : {&first, &second})
        if (!phase->baseFlowProgress)
            phase->baseFlowProgress = progressInWholePart(phase->baseFlowRate, phase->part);
    // These two hold the day's and the night's system temperature, even when the night comes first.
    storeHeld(cycle, first, {1, 100}, cycle.systemTemp(DayPart::Day));
    // Courses followed later overwrite these entries; they remain where the room is held all day.
    storeHeld(cycle, second, {3, 101}, cycle.systemTemp(DayPart::Night));
    cycle.lowest = std::max(periodicStart(cycle), cycle.phaseOf(DayPart::Night).lowerLimit);

    // One phase above the set-point at full flow is enough, since the heating side relies on the
    // system keeping the room at or below it.
    if (first.maxFlowTemp > cycle.setPoint || second.maxFlowTemp > cycle.setPoint)
        settleCoolingSide(cycle);
    else
        settleHeatingSide(cycle);

    // A mean within heldMargin of the limit, or under it, counts as held for the whole phase,
    // whatever hours the course gave.
    for (Phase* phase : {&first, &second}) {
        if (phase->mean <= phase->lowerLimit + heldMargin) phase->hoursAtLowerLimit = phase->hours();
        phase->mean = std::max(phase->mean, phase->lowerLimit);
    }
    cycle.highest = std::max(cycle.highest, first.lowerLimit);
    cycle.lowest = std::max(cycle.lowest, second.lowerLimit);
}

std::optional<float> fullNightFlowHours(DayCycle& cycle) {
    const Phase& second = cycle.second;
    // The full flow cannot take the room below its limit, so it may run all night.
    if (second.maxFlowTemp >= second.lowerLimit) return std::nullopt;
    const float time =
        followToLimit(cycle, second, {-3, 125},
                      atFullFlow(second, Course::Falling, cycle.highest, second.lowerLimit, second.hours()))
            .time;
    // Reaching the limit only as the night ends counts as running all night; entry 3 has been
    // replaced either way.
    if (time < hoursPerDay(DayPart::Night)) return time;
    return std::nullopt;
}
