#pragma once

// The input file of the outside tool VARUZ: a measure package with the results of its last analysis, as one
// long run of elements. VARUZ reads it as it stands, so every fixed text is written exactly so.

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/array.h"
#include "measures/analysis_state.h"
#include "project/measures/measure_package.h"

/// What one step of an analysis left: step 0 is the building without measures, step n the one after n steps.
struct VaruzStep {
    Array<float, Range<0, 3>>
        EnergiResult;   ///< bought energy, kWh a year: 0 total, 1 electricity, 2 heat, 3 cooling
    float kostnad = 0;  ///< investment of the step, kr
    Array<float, Range<0, 3>> EnergiBesparing;  ///< energy the step saved against the step it was built on,
                                                ///< kWh a year; kinds as above
};

/// What the last analysis left in its slots 0 to `measures`, one for each measure record.
std::vector<VaruzStep> varuzSteps(const AnalysisState& analysis, int measures);

/// The values of the twelve start blocks, by value (1 Result … 4 Text_Acc), quantity (1 Cost … 8 Power_After)
/// and block (1 heat consumption … 12 auxiliary power). VARUZ gets 0 in all of them.
using VaruzStartValues = Array<float, Range<1, 4>, Range<1, 8>, Range<1, 12>>;

/// The file's text, without its closing line break. A step that `steps` lacks counts as all 0.
QString varuzText(const TotalAnalysClass& package, const std::vector<VaruzStep>& steps,
                  const VaruzStartValues& startValues = {});

/// The whole file: the text in Windows-1252, then CR LF.
QByteArray varuzBytes(const TotalAnalysClass& package, const std::vector<VaruzStep>& steps);

/// Where VARUZ looks for it: "Qh5_to_varuz.txt" in the user's own QH5 folder.
QString varuzFilePath();

/// Throws a FileError.
void writeVaruzFile(const QString& path, const TotalAnalysClass& package,
                    const std::vector<VaruzStep>& steps);
