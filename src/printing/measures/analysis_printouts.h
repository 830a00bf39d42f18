#pragma once

// The printed page of an analysis's results, and the report of a package: its measures' descriptions and
// its three charts.

#include <functional>

#include "printing/measures/analysis_tables.h"
#include "printing/pages/print_job.h"

class Messages;
struct Project;

/// The charts of an analysed package.
enum class AnalysisChart { BoughtEnergy = 1, RunningCost = 2, Total = 3 };

/// Draws a chart of the analysed package; the total diagram shows steps 1 to `simulationPoints`.
using AnalysisCharts = std::function<Drawing(AnalysisChart chart, int simulationPoints)>;

/// The size that the charts are drawn for, in pixels: they keep its proportions on every page.
inline constexpr QSizeF analysisChartSize{1141, 477};

/// The result page, one landscape sheet: the chart, the steps taken and the measures left out, with footnotes
/// for the group measures. `building` is the base case. The tables are filled here; where that fails, the
/// error is told through `messages` and the page holds what was filled before.
Printout analysisResultPrintout(const TotalAnalysClass& package, const AnalysisState& state,
                                const Project& building, AnalysisChart chart, const AnalysisCharts& charts,
                                Messages* messages = nullptr);

/// The descriptions of the package's measures, then a page with its three charts.
Printout analysisReport(const TotalAnalysClass& package, const AnalysisState& state, const Project& building,
                        const AnalysisCharts& charts);
