#pragma once

#include <vector>

#include "core/indices.h"

struct Run;

/// The losses of class `c` in Wh/m², in the order of the energy-distribution sheet and each by day and then
/// by night: walls, windows and doors per facade with their sums, base, roof, all transmission, leakage,
/// ventilation and drained hot water. The class's hours come last.
std::vector<float> energyDistributionOfClass(const Run& run, DayType dayType, int c);
