#pragma once

// The energy balance of a result set: what comes in against what goes out, in Wh/m².

#include "results/balance_tables.h"
#include "results/result_set.h"

// The balance has seventeen items: seven gains, three kinds of cooling and seven heat losses.
using BalanceItems = Range<BalanceRow::Radiators, BalanceRow::Leakage>;
using GainItems = Range<BalanceRow::Radiators, BalanceRow::Lighting>;
using CoolingItems = Range<BalanceRow::CoolingBattery, BalanceRow::FreeCooling>;
using HeatLossItems = Range<BalanceRow::Walls, BalanceRow::Leakage>;

/// +1 for a gain, -1 for cooling and heat losses.
constexpr int BalanceTermSign(BalanceRow item) { return GainItems::contains(item) ? 1 : -1; }

/// The term behind an item. `flow` chooses the side of a heat loss, and means nothing for other items. A row
/// outside the seventeen items throws a RangeError.
FysikalClass& BalanceTermByNr(ResultatClass& set, BalanceRow item, HeatFlow flow = HeatFlow::Out);
const FysikalClass& BalanceTermByNr(const ResultatClass& set, BalanceRow item, HeatFlow flow = HeatFlow::Out);

/// The seven gains together, for a year or a month.
float balanceGains(const ResultatClass& set, DayPart part);
/// Cooling and the heat that flows out less the heat that flows in, as a negative number.
float YearBalanceLosses(const ResultatClass& year, DayPart part);
/// The heat that flows out less the heat that flows in, as a negative number.
float MonthLossTerms(const ResultatClass& month, DayPart part);
/// MonthLossTerms and cooling.
float MonthBalanceLosses(const ResultatClass& month, DayPart part);
