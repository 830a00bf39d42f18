#pragma once

// One check for a building that is calculated in zones and periods.

#include <vector>

#include "results/rules/rule_check.h"

/// A part of the year, in which each zone of the building has been checked on its own.
struct RulePeriod {
    float TimePart = 1;            ///< its share of the year
    std::vector<RuleCheck> zones;  ///< each weighs by its `TotalArea`
};

/// Figures and limits averaged over the zones of each period, and added up by the periods' shares as they are
/// given. A single period is the whole year. The settings are those of the last zone, its normal-use version
/// rounded to a whole one; the building counts as electrically heated where any zone of some weight is, and
/// no climate is named. Throws an Error for a period without floor area.
RuleCheck Distrubute(const std::vector<RulePeriod>& periods);
