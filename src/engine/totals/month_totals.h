#pragma once

#include "results/result_set.h"

struct DayTypeTables;
struct Project;

/// For a calculation of part of the year: cuts each month of the day type down to its counted `days`, and
/// makes the day type's result the sum of the months.
void SumMonthResults(DayTypeTables& tables, const PerMonth<float>& days);

/// Completes one month of a day type as the heat balance left it.
void FillMonthResult(const Project& project, DayType dayType, DayTypeTables& tables, int month);

/// Makes month 0 the sum of the twelve.
void sumMonths(MonthSets& sets);
