#pragma once

// The results summary and the result table: powers and energies of eighteen result terms, in coloured
// groups of heating, electricity, cooling and gains, on one page.

#include "core/units.h"

class PrintJob;
struct Project;
struct ProgramSettings;
struct Run;
struct StoredRun;

/// The latest run's powers, per m² or for the whole building as `settings` say.
void PrintResultSummarySheet(PrintJob& job, const Run& run, const Project& project,
                             const ProgramSettings& settings);

/// Peak powers and energies of the latest run or a stored one, in the units chosen.
void PrintResultTableSheet(PrintJob& job, const Run& run, PowerUnit power, EnergyUnit energy,
                           const Project& project, const ProgramSettings& settings);
void PrintResultTableSheet(PrintJob& job, const StoredRun& run, PowerUnit power, EnergyUnit energy,
                           const Project& project, const ProgramSettings& settings);
