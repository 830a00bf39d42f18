#pragma once

#include "project/loads/operating_periods.h"

struct ClassStatistics;
struct OperatingTimes;

constexpr OperatingRow operatingRowOf(LoadKind kind) { return static_cast<OperatingRow>(kind); }

/// The share of the year in which a row operates: the mean of its twelve months.
float yearlyShare(const OperatingPeriods& periods, OperatingRow row);

/// The monthly operating times are in use, and shut the whole building for some of the year.
bool closesPartOfYear(const OperatingPeriods& periods);

/// What is left of a load's energy in the hours in which the building operates, as a mean of the months.
float Lv_MonthCutOffFactor(const OperatingPeriods& periods, OperatingRow row);

/// The hours of each class that the run counts. Also stores the year's mean shares and the months' operated
/// hours in `periods`.
OperatingTimes operatedClassHours(OperatingPeriods& periods, const ClassStatistics& statistics);
