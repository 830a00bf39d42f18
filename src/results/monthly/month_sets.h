#pragma once

// The month result sets of a run by day type, as the monthly table reads them.

#include "core/array.h"
#include "core/indices.h"
#include "results/result_set.h"

struct Run;

/// Day type 0 is the whole week, 1 the working days and 2 the weekends.
using MonthTableDayTypes = Range<0, 2>;

/// The run's set of `month` (0 the year) for a day type, each day type weighted by its share of the week, so
/// that working days and weekends add up to the week. Without weekends of their own, day type 2 is empty.
ResultatClass weightedMonthSet(const Run& run, int dayType, int month);

/// A monthly table's own copies of the run's month sets: `sets(dayType, month)`. Month 0 holds the sum of the
/// twelve months, with every energy and power at least 1e-10 in size, so that it can divide.
using MonthWindowSets = Array<ResultatClass, MonthTableDayTypes, YearAndMonths>;

/// The screen's copies have whole-day values formed from day and night, and the week's year is the sum of the
/// two day types' years. The printout's keep each set as it is.
enum class MonthSetsStyle { Screen, Print };
MonthWindowSets monthWindowSets(const Run& run, MonthSetsStyle style);
