#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "exchange/workbook.h"

/// The number in a cell of a sheet (rows and columns from 1). A cell that is empty or holds a text fails the
/// test, which goes on with a number that equals nothing.
inline double numberAt(const Sheet& sheet, int row, int column) {
    const auto cell = sheet.cells.find({row, column});
    if (cell == sheet.cells.end()) {
        ADD_FAILURE() << sheet.name.toStdString() << ": no cell at row " << row << ", column " << column;
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (const auto* number = std::get_if<double>(&cell->second.value)) return *number;
    ADD_FAILURE() << sheet.name.toStdString() << ": a text, not a number, at row " << row << ", column "
                  << column << ": " << std::get<QString>(cell->second.value).toStdString();
    return std::numeric_limits<double>::quiet_NaN();
}
