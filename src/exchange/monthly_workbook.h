#pragma once

#include "exchange/workbook.h"

struct MonthTable;

/// The monthly table as the window shows it: heads in row 1, then a row for each row of the table with its
/// group in column A, its caption in B and its thirteen figures from C. The heat-production rows have their
/// unit in P, and the first of them the kind of heat production in Q. Rows that the window hides stay empty.
/// A figure goes in as the number that its text shows, whichever the decimal sign.
Sheet monthTableSheet(const MonthTable& table);
