#pragma once

// The heat balance leaves small differences between gains and losses, and between the year and its months and
// classes. Closing puts the former on the heat losses, in proportion to their size, and scales months and
// classes to the year.

#include "results/balance_tables.h"

/// Gives by how much the gains exceeded the losses, Wh/m².
float CloseYearBalance(ResultatClass& year);

void CloseMonthBalances(MonthSets& sets, const ResultatClass& year);

void CloseClassBalances(ClassBalanceTable& table, const WholeDayClassTable& hours, const ResultatClass& year);
