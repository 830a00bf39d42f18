#pragma once

// The balance diagram on paper: the chart, and below it the table of terms with a swatch before each row.

#include "printing/pages/print_job.h"
#include "results/balance_diagrams.h"

/// Day, night and whole day of the year.
void printYearBalance(PrintJob& job, const std::array<BalanceBar, 3>& bars);
/// The twelve months.
void printMonthBalance(PrintJob& job, const std::array<BalanceBar, 12>& bars);
