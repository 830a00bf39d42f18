#pragma once

// What the internal loads in entries come to over the year: the average day of each load kind, month by
// month, from the entries of summer and winter and the project's division of the year into seasons.

#include <array>

#include "project/loads/internal_loads_2017.h"
#include "project/loads/summer_season.h"

/// The mean of an entry's values over a day part: 0 the whole day, 1 the day from 08 to 18, 2 the night. With
/// the standard times these are the mean powers it was given; with its own clock times the mean of its
/// profile over those hours.
float partMean(const InternalLoad_OneClass& entry, int dayPart);

/// The mean over a day part of one load kind of a zone in a year part (1 summer, 2 winter) and week part (1
/// working day, 2 holiday): its entries added up, each with its values from where it says they come, and
/// with the coincidence factor for energy where it is ticked.
float kindMean(const InternalLoad_All_Class& set, int energy, int year, int week, int zone, int dayPart = 0);
