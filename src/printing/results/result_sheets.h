#pragma once

#include "printing/pages/print_job.h"
#include "results/figures/result_view.h"

/// One sheet with the bar chart of the project's shown runs, under `title`.
void printRunsChart(PrintJob& job, const Project& project, FigureKind kind, const ProgramSettings& settings,
                    const QString& title);
