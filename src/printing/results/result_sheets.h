#pragma once

#include <optional>

#include <QRectF>

#include "printing/pages/print_job.h"
#include "results/figures/result_view.h"

/// One sheet with the bar chart of the project's shown runs, under `title`; at `place` (cm on the page) where
/// one is given.
void printRunsChart(PrintJob& job, const Project& project, FigureKind kind, const ProgramSettings& settings,
                    const QString& title, std::optional<QRectF> place = std::nullopt);
