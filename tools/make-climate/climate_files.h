#pragma once

// From any hourly year to the files that the program calculates with.

#include "climate/climate.h"
#include "climate/hourly_file.h"
#include "make-climate/site_figures.h"

/// The class hours, extremes and radiation curves of a year.
ClimateClass climateOfYear(const ClimateHours& hours, Position position);

/// Writes the ".sta" file that goes with the file at `path`.
void writeMonthStatistics(const ClimateHours& hours, const QString& path);

/// Writes `clmPath` and its ".sta", ".hum" and ".stf". The file's name gives the number and the site's name.
void writeClimateFiles(const ClimateHours& hours, Position position, const QString& description,
                       const QString& clmPath);
