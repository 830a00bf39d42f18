#pragma once

// The order in which a unit serves its consumers. Each consumer has one level, consumers on one circuit have
// the same, and no level is skipped.

#include <array>
#include <vector>

#include "project/supply/units/supply_unit.h"

/// The level of a consumer that the unit leaves to others.
inline constexpr int notServed = 0;

/// How many of the three consumers the heater type is able to serve.
int servableConsumers(const PrimärEnergiUnits& unit);

/// The circuits of the unit's work mode, each by its first consumer.
std::vector<HeatConsumer> circuitsOf(const PrimärEnergiUnits& unit);

int priorityLevel(const PrimärEnergiUnits& unit, HeatConsumer consumer);

/// Moves the consumer's circuit to a level. The levels then close up, so it may end on an earlier one.
void setPriorityLevel(PrimärEnergiUnits& unit, HeatConsumer consumer, int level);

/// The circuit would stay on that level.
bool isLevelOpen(PrimärEnergiUnits unit, HeatConsumer consumer, int level);

/// A unit that is switched on again serves all that it can.
void setWorkMode(PrimärEnergiUnits& unit, WorkMode mode);

/// Whether a tank evens out the load of the consumer's circuit over the day.
bool accumulatesDaily(const PrimärEnergiUnits& unit, HeatConsumer consumer);
void setDailyAccumulation(PrimärEnergiUnits& unit, HeatConsumer consumer, bool accumulates);
/// The sun shines by day only, so a solar unit always has its tanks.
bool mustAccumulate(const PrimärEnergiUnits& unit);

/// Brings work mode, priorities and tanks in line with these rules.
void PriorSet(PrimärEnergiUnits& unit);

/// What the priority page shows of a unit that serves two consumers or more: the frames of the levels with
/// a tick box per consumer, which boxes may be changed, the pictures between the levels, and the boxes of
/// daily accumulation. Indexed from 0: level 1 first, and radiators, ventilation, hot water.
struct PriorityFrames {
    bool off = false;                                  ///< the unit is switched off
    std::array<bool, 3> frame{};                       ///< the level is shown
    std::array<std::array<bool, 3>, 3> free{};         ///< [level][consumer]: the box may be changed
    bool ventilationBox = false;                       ///< ventilation has boxes of its own
    int entryCaption = 5431;                           ///< text number of the first box of each level
    std::array<bool, 2> split{};                       ///< what is left goes on to the next level
    std::array<bool, 3> noSplit{};                     ///< nothing goes on past the level
    std::array<bool, 3> tank{};                        ///< the box of daily accumulation is shown
    std::array<int, 3> tankCaption{5367, 5369, 5366};  ///< its text number
    bool tanksLocked = false;                          ///< ticked and not to be changed
};
PriorityFrames priorityFrames(const PrimärEnergiUnits& unit);
