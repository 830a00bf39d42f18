#pragma once

// The heat-production distribution as a text file and as a workbook sheet: the monthly table as the window
// shows it, a monthly block per unit and consumer, and a list with a line for every consumer, unit, week
// part, day part and period. Both have the same layout, line for row and field for column.

#include <map>
#include <optional>

#include "exchange/workbook.h"
#include "results/heat_production.h"
#include "results/heat_table.h"

/// What the window shows and has looked up, for an export.
struct HeatProductionView {
    QString projectPath;  ///< empty for a project never saved
    double changeTime = 0;
    HeatSelection selection;
    HeatTable table;
    HeatValueTable values;
    QStringList unitNames;  ///< in priority order
    bool dayTypeSplit = false;
};

/// A field: a text, or a number that the file writes in the user's form.
struct ExportField {
    QString text;
    std::optional<double> number;
};
/// Fields by line and field number, both from 1.
using ExportGrid = std::map<std::pair<int, int>, ExportField>;

/// The layout of both exports. The year sums and the sums over the units are formed in `view.values`.
ExportGrid heatProductionGrid(HeatProductionView& view);

/// The lines of the text file: ";" between fields, quotes around a field that holds ";" or a quote.
QStringList heatProductionLines(const ExportGrid& grid);
Sheet heatProductionSheet(const ExportGrid& grid);

/// Its name, in the user's documents.
inline constexpr auto heatProductionFileName = "Värmeproduktion.csv";
