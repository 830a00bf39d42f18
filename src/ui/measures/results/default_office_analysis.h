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

/// The step-wise analysis of `package` on `building`. Questions of the analysis take their default answers,
/// so that it may run on any thread.
AnalysedPackage analysePackage(const ClimateClass& climate, const PrimEnergyData& catalogue,
                               const Project& building, TotalAnalysClass package);

/// The default office with its standard measures, analysed step by step in `climate`.
AnalysedPackage analyseDefaultOffice(const PrimEnergyData& catalogue, const ClimateClass& climate);
