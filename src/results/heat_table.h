#pragma once

// The monthly table of the heat production windows: the energies of a selection by month, split by week part
// and day part or not, as texts in the cells that the arrangement shows.

#include <QString>
#include <utility>

#include "results/heat_production.h"

/// The monthly table as the windows show it. `cell(week, day)` counts the week and day columns from 1, 3
/// being the sum.
struct HeatTable {
    bool weekSplit = false;
    bool daySplit = false;
    /// `text(month, week column, day column)`: "-" where nothing is written. Month 0 is the year.
    Array<QString, YearAndMonths, Range<1, 3>, Range<1, 3>> text;
    /// Whether the value cell stands in the arrangement.
    bool shows(int weekColumn, int dayColumn) const;
    /// The heads over the week groups (workdays, weekends, the week) and, for each group, over its day
    /// columns 1..3; empty where the arrangement hides them.
    QString groupHead(int group) const;
    QString head(int group, int dayColumn) const;
    /// The value cells left to right, as the arrangement places them: in nine columns the first digit is
    /// the week column, in three the one that varies.
    static std::pair<int, int> columnAt(int index);
    /// The value cell that a week and a day column (1..3, 3 the sum) are written to in this arrangement.
    std::pair<int, int> GetTable(int weekColumn, int dayColumn) const;
};

/// The table of a lookup for the two splits, with the year row summing the months shown.
HeatTable heatTable(const HeatValueTable& values, bool weekSplit, bool daySplit);

/// Where a part index of the table goes among the columns: 0 (the whole) to 3, 1 and 2 to themselves.
int Codex(int index);

/// A value for a table cell: "0" for nothing, and fewer decimals the larger it is.
QString FourDigit(double value);

/// A shown cell read back as a number and written in its shortest form; "-" and hidden cells are empty.
QString CellValue(const QString& shown, bool visible = true);
