#pragma once

// An analysis of the default office's own package, for trying the result windows.

#include "measures/analysis_state.h"
#include "project/project.h"

struct ClimateClass;
struct PrimEnergyData;

struct AnalysedPackage {
    Project building;  ///< the base case
    TotalAnalysClass package;
    AnalysisState state;
};

/// The default office with its standard measures, analysed step by step in `climate`.
AnalysedPackage analyseDefaultOffice(const PrimEnergyData& catalogue, const ClimateClass& climate);
