#pragma once

#include <QColor>

#include "printing/pages/print_job.h"

struct MonthTableRow;
struct MonthTableChoice;
struct ProgramSettings;
struct Run;
enum class MonthRowGroup;

/// The ground of a group's rows, on screen and on paper.
QColor monthGroupColour(MonthRowGroup group);

/// The ground of a row; the totals take the colour of what they add up.
QColor monthRowColour(const MonthTableRow& row);

/// One sheet with the choices above the monthly table, and the table with the rows, boxes and figures that
/// the window shows.
void printMonthTable(PrintJob& job, const Run& run, const MonthTableChoice& choice,
                     const ProgramSettings& settings);
