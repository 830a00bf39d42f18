#pragma once

// The grid of the input-data sheets: rows of a label, some values and a unit, on a half or a whole page.

#include <QList>

#include "printing/pages/page.h"

/// How the values of a row are shown.
enum class ValueKind {
    Number = -1,
    NonNegative = 0,         ///< a negative value leaves its cell blank
    YesNo = 1,               ///< yes for anything but 0
    Flag = 2,                ///< yes for a negative value, no for 0, a dash otherwise
    HeavinessByLoss = 3,     ///< light above 0.035, heavy below 0.01375
    HeavinessByClass = 4,    ///< light below 3, heavy above 6
    Struck = 5,              ///< as NonNegative, struck through
    HeavinessByStorage = 6,  ///< light below 300 000, heavy above 1 250 000
    AnyNumber = 7,           ///< as Number
    /// Not one of the numbered kinds: any number, only the unset −99 leaves its cell blank. A temperature
    /// below zero is a temperature.
    Temperature = 100,
};

/// Lengths are cm on the page.
struct ValueRowLayout {
    int decimals = 2;
    ValueKind kind = ValueKind::NonNegative;
    bool rightHalf = false;  ///< the label begins in the middle of the page
    double xValues = 7;      ///< where the first value begins
    double xEnd = 9;         ///< where the unit begins; beyond 9 the row runs to the right edge of the page
    int columns =
        0;  ///< that share the room for values; 0 for one to each value (more values run on past the room)
    double height = 0.5;
    CellStyle label;  ///< of the label and the unit; its frame is that of all cells
    CellStyle value;  ///< its text stands where a label would, at the left of the cell
};

/// The top of a row of the grid, cm.
constexpr double valueRowTop(double row) { return 6.7 + 0.6 * row; }

/// Empty for a blank cell.
QString valueCellText(float value, ValueKind kind, int decimals);

/// A row without values is one empty cell.
void PrintValueRow(const Page& page, double row, const QString& label, const QList<float>& values,
                   const QString& unit, const ValueRowLayout& layout = {});
