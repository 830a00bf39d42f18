#pragma once

#include "printing/pages/print_job.h"
#include "results/figures/result_view.h"

struct Run;
struct StoredRun;

/// One sheet with a run's peak powers and energies, in the units of `settings`.
void PrintResultatTab(PrintJob& job, const StoredRun& run, const ProgramSettings& settings,
                      bool designPowerLocked);

/// A sheet for each of the project's shown runs, or where it shows only one, for the latest `run`.
void PrintResultatTabAll(PrintJob& job, const Project& project, const Run* run,
                         const ProgramSettings& settings);

/// One sheet with the bar chart of the project's shown runs, under `title`.
void printRunsChart(PrintJob& job, const Project& project, FigureKind kind, const ProgramSettings& settings,
                    const QString& title);
