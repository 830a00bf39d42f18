#pragma once

#include "printing/economy/alternatives_chart.h"
#include "printing/pages/print_job.h"

/// The letter of an alternative, "A" to "E".
QString alternativeLetter(int alternative);
/// A result as the comparison shows it: two decimals; a payback time one, or "-" where the running costs are
/// the same.
QString resultText(float value);
QString payOffText(const AlternativeResult& result);

/// The rows of the comparison that the window and its printout share: what the cell of alternative `i`
/// shows, row by row, with a null text where the row has nothing for it.
struct AlternativeRow {
    QString label;
    QString unit;
    std::function<QString(int i)> cell;
    bool comparison = false;  ///< against the reference, under the table proper
};
QList<AlternativeRow> alternativeRows(const MultiCalkyl& model, const AlternativeResults& results);

/// The bands beside or behind the rows of heat, electricity, cooling and the other maintenance, in that
/// order, and the one behind the comparison with the reference.
const QList<QColor>& alternativeBands();
inline const QColor alternativeComparisonBand{255, 255, 192};

/// The chart of the compared alternatives, as the printed page carries it.
Drawing alternativesChartDrawing(const MultiCalkyl& model, const AlternativeResults& results);

/// One page: the table of the compared alternatives, and their chart below it. Printing it leaves the chart's
/// picture on the clipboard.
Printout alternativesSheet(const MultiCalkyl& model, const AlternativeResults& results);
