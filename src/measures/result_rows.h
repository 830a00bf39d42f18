#pragma once

// The rows of the analysis window: 22 columns from the filed slots.

#include "measures/analysis_state.h"

struct TotalAnalysClass;

/// The name under which a measure shows: its combination group's where the package combines measures.
QString NamnCmx(const TotalAnalysClass& package, int m);

/// The row of slot `n`, opened by measure `m`'s name, with status `code`: 2 no gain, 3 and 4 a rate below
/// the limit, otherwise "S" and the code. `thousands` writes the money of columns 10 to 17 in kkr.
ResultRow resultRow(const TotalAnalysClass& package, const AnalysisState& state, int n, int m, int code,
                    bool thousands);

/// A candidate of the step under way, kept also for showing the step's candidates again.
void WriteResult(const TotalAnalysClass& package, AnalysisState& state, int n, int m, int code);
/// The row of a step taken. It empties the candidates shown.
void WriteResultFin(const TotalAnalysClass& package, AnalysisState& state, int n, int code);

/// The summary line of an analysis that took `V` steps.
QString summaryText(const AnalysisState& state, int V);
