#pragma once

// The rows of the analysis window: 22 columns from the filed slots.

#include <optional>

#include "measures/analysis_state.h"

struct TotalAnalysClass;

/// The name under which a measure shows: its combination group's where the package combines measures.
QString NamnCmx(const TotalAnalysClass& package, int m);

/// The row of slot `n`, opened by measure `m`'s name, with status `code`: 2 no gain, 3 and 4 a rate below
/// the limit, otherwise "S" and the code. `thousands` writes the money of columns 10 to 17 in kkr.
ResultRow resultRow(const TotalAnalysClass& package, const AnalysisState& state, int n, int m, int code,
                    bool thousands);
/// The same from `slot`, filed or not.
ResultRow resultRow(const TotalAnalysClass& package, const SlotResults& slot, int n, int m, int code,
                    bool thousands);
/// Writes again, from `slot`, the columns of the row of a slot after the base case that show what a slot
/// keeps from the candidate filed before where the candidate's filing leaves it: its lifetime, the saving
/// totals and the package's rate.
void keptColumns(ResultRow& row, const SlotResults& slot, bool thousands);

/// A candidate of the step under way, kept also for showing the step's candidates again.
void WriteResult(const TotalAnalysClass& package, AnalysisState& state, int n, int m, int code);
/// The same with the row made beforehand from the candidate alone: its kept columns are written from slot
/// `n`.
void WriteResult(AnalysisState& state, int n, ResultRow row);
/// The row of a step taken. It empties the candidates shown.
void WriteResultFin(const TotalAnalysClass& package, AnalysisState& state, int n, int code);

/// The summary line of an analysis that took `V` steps.
QString summaryText(const AnalysisState& state, int V);

/// The base case in the older layout of the window: the three carriers and their costs.
ResultRow WriteResult_Orginal(const AnalysisState& state);

/// An item for each of 22 lists; nothing where a list is left as it is.
using ListItems = std::array<std::optional<QString>, 22>;

/// The older writer of one measure `p` with the results of slot `f`. It sets the summary where the measure
/// was applied, and counts a failure where it was not.
ListItems WriteResulta(const TotalAnalysClass& package, AnalysisState& state, int p, int f,
                       float Bv_Leaking2);

/// Swaps the measures at two places of the package.
void BytÅtgärd(TotalAnalysClass& package, int FromIndex, int ToIndex);
