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

/// Results gathered cell by cell for VARUZ: value (1 Result, 2 Result_Acc, 3 Text, 4 Text_Acc) of parameter
/// 1..10 (1 Cost … 8 Power_After, as in the start blocks), part 0..12 and measure 0..99.
using VaruzCellResults = Array<float, Range<1, 4>, Range<1, 10>, Range<0, 12>, Range<0, 99>>;

/// Enters one figure in a cell: its result and its text become `value`, its accumulated result and its
/// accumulated text grow by it. An index outside the table throws.
void setCellResult(VaruzCellResults& results, int parameter, int part, int measure, float value);

/// One parameter entry of a measure record, headed `head`, whose four values are those of the cell
/// (parameter, part, measure) of `results`.
QString varuzCellEntry(int measure, const QString& head, const QString& parameterName, int parameter,
                       int part, const VaruzCellResults& results);

/// A saving group of a measure record headed `head`, its nine entries taken from the cells of `part` and
/// `measure`: parameters 1 to 8 for "Cost" … "Power_After", and 5 again for the closing "PowerCost".
QString varuzCellGroup(int measure, const QString& head, int part, const VaruzCellResults& results);

/// The file's text, without its closing line break. A step that `steps` lacks counts as all 0.
QString varuzText(const TotalAnalysClass& package, const std::vector<VaruzStep>& steps,
                  const VaruzStartValues& startValues = {});

/// The whole file: the text in Windows-1252, then CR LF.
QByteArray varuzBytes(const TotalAnalysClass& package, const std::vector<VaruzStep>& steps);

/// Where VARUZ looks for it: "Qh5_to_varuz.txt" in the user's own QH5 folder.
QString varuzFilePath();

/// The whole text of a text file: UTF-8 after the bytes EF BB BF, UTF-16 little-endian after FF FE, and
/// Windows-1252 otherwise (a UTF-8 file without the three bytes among them). Throws a FileError.
QString readTextFile(const QString& path);

/// Writes `text` to a file, created or replaced, in the character set numbered `code`: 1 ASCII (a character
/// beyond it becomes "?"), 2 UTF-16 little-endian and 3 UTF-8, each of the two after its byte-order mark;
/// any other code, Windows-1252. Throws a FileError.
void writeTextFile(const QString& path, const QString& text, int code);

/// Throws a FileError.
void writeVaruzFile(const QString& path, const TotalAnalysClass& package,
                    const std::vector<VaruzStep>& steps);
