#pragma once

// The solar cells' year as a text file: each field's sums by consumer and month.

#include <QStringList>

#include "results/solar_cells.h"

struct Project;

/// The year's sums of each field as tab-separated lines: for each consumer what the field gave it over the
/// year and in each month, with its priority, and below it the demand. A field that holds a tab is quoted.
QStringList solarCellSummary(const SolarCellYear& year, const Project& project);
