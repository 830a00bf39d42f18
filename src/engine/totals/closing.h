#pragma once

// The heat balance leaves small differences between gains and losses, and between the year and its months and
// classes. Closing puts the former on the heat losses, in proportion to their size, and scales months and
// classes to the year.

#include "results/balance_tables.h"

/// The heat that holding the rooms at their cooling set-point takes away where no system can cool, Wh/m². It
/// is the building's cooling need, and no part of its losses.
struct UncooledNeed {
    float year = 0;            ///< of the whole day
    float shareOfSurplus = 0;  ///< of the year's surplus of gains over losses, 0..1
};

/// Gives by how much the gains exceeded the losses and the uncooled need, Wh/m².
float CloseYearBalance(ResultatClass& year, UncooledNeed uncooled = {});

/// A month's own surplus goes onto its losses, but for the uncooled need's share of it.
void CloseMonthBalances(MonthSets& sets, const ResultatClass& year, UncooledNeed uncooled = {});

void CloseClassBalances(ClassBalanceTable& table, const WholeDayClassTable& hours, const ResultatClass& year);
