#pragma once

// The room temperature of one class through a day that repeats itself, in a building that stores heat.

#include <cmath>
#include <optional>

#include "results/system_tables.h"

/// A day part as a phase of the cycle.
struct Phase {
    DayPart part = DayPart::Day;
    float baseFlowTemp = 0;  ///< equilibrium of the room with the system's base flow, °C
    float maxFlowTemp = 0;   ///< the same with its largest flow, °C
    float lowerLimit = 0;    ///< the room is heated so as not to fall below it, °C
    float baseFlowRate = 0;  ///< how fast the room nears its equilibrium with the base flow, 1/h
    float maxFlowRate = 0;   ///< the same with the largest flow, 1/h
    bool flowCools = false;  ///< the largest flow makes a difference

    float mean = 0;  ///< the resulting room temperature, °C
    FlowStepHours stepHours;
    float timeToLimit = 0;          ///< h; stays as it is when the room meets no limit
    float hoursAtLowerLimit = 0;    ///< in which heating holds the room at the lower limit
    bool heatedThroughout = false;  ///< the equilibrium is the lower limit, which heating holds up all along
    /// Share of the way to its equilibrium that the room covers in the whole phase at the base flow; the
    /// day cycle works it out when it starts, unless it is known.
    std::optional<double> baseFlowProgress;
    /// The same at the largest flow, which a stretch at that flow over the whole phase takes; 0 where it is
    /// not known (a room that covers none of the way gets 0 again when it is worked out).
    double maxFlowProgress = 0;

    float hours() const { return static_cast<float>(hoursPerDay(part)); }
    bool operator==(const Phase&) const = default;
};

/// Share of the way to its equilibrium that a room nearing it at `rate` (1/h) covers in a whole day part.
inline double progressInWholePart(float rate, DayPart part) {
    return -std::expm1(-static_cast<double>(rate) * static_cast<float>(hoursPerDay(part)));
}

struct DayCycle {
    Phase first;  ///< the warmer day part, in which the room warms up
    Phase second;
    float setPoint = 0;                 ///< cooling set-point, °C
    PerDayPart<float> heatingSetPoint;  ///< °C; forced night cooling may give the night a lower limit
    PerDayPart<float> systemTemp;       ///< what the system would hold if nothing were stored, °C

    float highest = 0;  ///< the resulting extremes, °C
    float lowest = 0;
    OperatingMode mode = OperatingMode::AtLowerLimit;
    ClassPattern pattern;

    Phase& phaseOf(DayPart part) { return first.part == part ? first : second; }
    /// Makes the cycle as a new one with the given set-point and mode. It goes part by part, which is cheaper
    /// than clearing the whole record at once.
    void startAfresh(float coolingSetPoint, OperatingMode startMode) {
        first = {};
        second = {};
        setPoint = coolingSetPoint;
        heatingSetPoint = {};
        systemTemp = {};
        highest = lowest = 0;
        mode = startMode;
        for (ClassPatternEntry& entry : pattern.entries) entry = {};
        pattern.nightCooling = false;
        pattern.Kl_ClassStateMarks = {};
    }
    bool operator==(const DayCycle&) const = default;
};

/// Follows the room through both phases until the day ends where it began.
void settleDayCycle(DayCycle& cycle);

/// Forced night cooling that goes down to the hygiene flow once the room is cold enough: finds for how many
/// hours the full flow can run, or nothing when it runs all night.
std::optional<float> fullNightFlowHours(DayCycle& cycle);
