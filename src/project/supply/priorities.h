#pragma once

// The order in which a unit serves its consumers. Each consumer has one level, consumers on one circuit have
// the same, and no level is skipped.

#include <vector>

#include "project/supply/supply_unit.h"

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
