#pragma once

#include "project/loads/summer_season.h"
#include "results/class_statistics.h"

/// How a class's hours of the year spread over the year parts, in hours × 100.
using SeasonHours = Array<float, YearParts, TempClasses>;

/// Each class's day and night hours spread by the class's share of each month and the month's division. The
/// three parts of a class add up to its yearly hours × 100 wherever every month is fully divided.
SeasonHours CreateFrequence(const SommarDeffClass& season, const ClassStatistics& statistics);
