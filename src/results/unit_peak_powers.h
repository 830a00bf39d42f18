#pragma once

// The highest powers that the supply units buy in any outdoor-temperature class of a run.

#include <vector>

#include "results/supply_results.h"

/// Both day types, working days or weekends.
enum class PeakDayType { Both = 0, Workdays = 1, Weekends = 2 };
using PeakDayTypes = Range<PeakDayType::Both, PeakDayType::Weekends>;

/// Only the bought power is kept: no window, sheet or export shows a unit's peak need or production, nor its
/// operating time per day part.
/// `peaks(dayType, part, consumer)`, in the fuel's own unit per hour. All holds the highest sum of the three
/// consumers within one class; a whole day the larger of its day and night.
using UnitPeakTable = Array<float, PeakDayTypes, DayPartsAndWhole, HeatConsumersAndAll>;

struct UnitPeakPowers {
    std::vector<UnitPeakTable> units;  ///< in the order of the heating system
    UnitPeakTable sum;                 ///< the units' highest values added up
};

/// Weekends count only where the run calculated them on their own.
UnitPeakPowers unitPeakPowers(const SupplyResults& supply, bool weekendsApart);
