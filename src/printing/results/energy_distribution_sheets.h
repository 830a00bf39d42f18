#pragma once

// The energy distribution drawn and printed: its stacked bars, its pie, the swatches of its rows and the
// pages.

#include "printing/charts/chart.h"
#include "printing/pages/print_job.h"
#include "results/energy_distribution.h"

/// The colour and hatching of a piece of the bars. The floor is brown in the detailed breakdown and orange in
/// the summary.
Fill lossFill(LossPart part, bool detailed);
/// The swatch of a row: that of its piece, grey for all transmission, none for the rows of single facades.
std::optional<Fill> rowFill(int row, bool detailed);

/// The stacked bars: one for the whole day, or one each for the day, the night and the whole day.
/// `brownFloor`: the floor in the detailed breakdown's brown, as the first printed sheet has it; the window's
/// summary has it orange.
Chart ställgraf(const LossTable& table, bool brownFloor = false);
/// The bars of the first printed sheet: those of `ställgraf` with the brown floor, but the walls plain blue,
/// the windows and doors in horizontal lines where the ventilation is left out, and the leakage's lines
/// black.
Chart summarySheetBars(const LossTable& table);
/// The pie of transmission, ventilation, leakage and drained hot water.
Chart distributionPie(const LossTable& table);
/// The piece of the pie at an angle, degrees clockwise from the top; its row in the summary table.
std::optional<int> pieRowAt(const LossTable& table, double degrees);

/// The sheet of the summary or, with `choice.detailed`, of the detailed breakdown, in percent, on a page of
/// its own. Its way of the heat stays for the sheet that a printout of several sheets prints next.
void printDistributionSheet(PrintJob& job, const ResultatClass& set, DistributionChoice choice);
/// The way of the heat that the distribution sheet was last printed with; outwards until it is printed.
HeatFlow lastPrintedHeatFlow();
/// The same on the page that the caller has begun and framed, for a printout of several sheets.
void drawDistributionSheet(const Page& page, const ResultatClass& set, DistributionChoice choice);

/// A page with the charts and the table as the window shows them.
void printDistributionGraph(PrintJob& job, const LossTable& table);
/// The same on a page that the caller has begun.
void drawDistributionGraph(const Page& page, const LossTable& table);
