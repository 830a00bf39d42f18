#pragma once

// The solar cells' year as a text file: a field's sums by consumer and month.

#include <QStringList>

#include "results/solar_cells.h"

struct Project;

/// The year's sums of one field as tab-separated lines: for each consumer what the field gave it over the
/// year and in each month, with its priority, and below it the demand. A name that holds a tab is quoted.
QStringList solarCellSummary(const SolarCellYear& year, const SolarCellUnitYear& field,
                             const Project& project);

/// The file that every calculation with solar cells leaves: "qh5_collectedsol.txt" in the user's documents,
/// as the root of the system drive is closed to users here.
QString solarCellSummaryPath();

/// Writes the summary of each field to `path` in turn, each over the one before, so that the file holds the
/// last field's. Throws a FileError.
void writeSolarCellSummary(const QString& path, const SolarCellYear& year, const Project& project);
