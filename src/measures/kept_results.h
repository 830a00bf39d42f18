#pragma once

// The results of a package's last analysis, kept with the package so that its windows show them again when
// they are opened anew.

#include "measures/analysis_state.h"
#include "project/measures/measure_package.h"

/// Keeps `state` with the package as the results of its last analysis, with what the package file holds of
/// them.
void keepResults(TotalAnalysClass& package, AnalysisState state);

/// Forgets the results of the last analysis, as a new analysis begins.
void dropResults(TotalAnalysClass& package);

/// The results kept with the package; those of no analysis when it has none.
const AnalysisState& keptResults(const TotalAnalysClass& package);
