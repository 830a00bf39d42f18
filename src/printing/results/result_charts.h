#pragma once

#include "printing/charts/chart.h"
#include "results/figures/figure_rows.h"
#include "results/figures/result_view.h"
#include "results/figures/supply_figures.h"

struct ProgramSettings;

/// The energies or peak powers of stored runs, a group of bars for each.
Chart runsChart(const QList<StoredRun>& runs, FigureKind kind, const ProgramSettings& settings);

/// A bar for each heat source in use, divided among the consumers. Bought fuel is in kWh.
Chart supplyChart(const Run& run, SupplyQuantity quantity, bool perArea, bool blackAndWhite);

/// The colour that marks a group of figures on screen and on paper, and a light shade of it.
QColor colourOf(FigureGroup group);
QColor tintOf(FigureGroup group);
