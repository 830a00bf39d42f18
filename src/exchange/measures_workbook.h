#pragma once

// The steps of an analysed package as a workbook: each step one row, in the order the analysis chose them and
// in the order of the measures' numbers, once with the energies and once with what they cost.

#include <QList>
#include <array>
#include <vector>

#include "exchange/workbook.h"
#include "measures/analysis_state.h"

struct TotalAnalysClass;

/// One row of the export: columns 1 to 21.
struct ExportRow {
    QString number;  ///< the measure's number, or "-" for the building before any measure
    QString name;    ///< the measure's name, or "ORGINAL"
    /// Columns 3..21, by column; columns 1 and 2 stay 0. Column 3 is not finite where the step has no
    /// measure.
    std::array<float, 22> energy{};
    std::array<float, 22> costs{};  ///< the same with running costs and money saved, kr
};

struct AnalysisExport {
    /// Column headings 1..21: [0] for the energy sheets and the preview, [1] for the cost sheets.
    std::array<std::array<QString, 22>, 2> headings;
    int LastStep = 0;  ///< the last step that chose a measure, 0 when none did
    /// From position 0, the building before any measure, to `LastStep`.
    std::vector<ExportRow> analysisOrder;
    std::vector<ExportRow> measureOrder;  ///< the same rows sorted by measure number
};

/// Builds the rows of the package's last analysis.
AnalysisExport analysisExport(const TotalAnalysClass& package, const AnalysisState& state);

/// The four sheets: energies and costs, each in the analysis's order and in the measures' order.
QList<Sheet> analysisWorkbook(const AnalysisExport& rows);
