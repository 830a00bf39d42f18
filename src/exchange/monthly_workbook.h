#pragma once

#include "exchange/workbook.h"

struct MonthTable;

/// The monthly table as the window shows it: heads in row 1, then a row for each row of the table with its
/// group in column A, its caption in B and its thirteen figures from C. The heat-production rows have their
/// unit in P, and the first of them the kind of heat production in Q. Rows that the window hides stay empty.
Sheet monthTableSheet(const MonthTable& table);

/// The number that a figure's text shows: its leading number, with a comma read as a decimal point; 0 where
/// the text begins with none.
double shownNumber(const QString& text);
