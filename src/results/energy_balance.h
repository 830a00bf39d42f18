#pragma once

// The energy balance of a result set: what comes in against what goes out, in Wh/m².

#include <utility>

#include "results/balance_tables.h"
#include "results/result_set.h"

// The balance has seventeen items: seven gains, three kinds of cooling and seven heat losses.
using BalanceItems = Range<BalanceRow::Radiators, BalanceRow::Leakage>;
using GainItems = Range<BalanceRow::Radiators, BalanceRow::Lighting>;
using CoolingItems = Range<BalanceRow::CoolingBattery, BalanceRow::FreeCooling>;
using HeatLossItems = Range<BalanceRow::Walls, BalanceRow::Leakage>;

/// -1 for cooling and heat losses, +1 for a gain and for a row that is none of the seventeen items.
constexpr int BalanceTermSign(BalanceRow item) {
    return CoolingItems::contains(item) || HeatLossItems::contains(item) ? -1 : 1;
}

/// The term behind an item. `flow` chooses the side of a heat loss, and means nothing for other items. A row
/// outside the seventeen items gives the base slab, as the base row does. Here in the header, so that a walk
/// over the items finds each term without a call.
inline const FysikalClass& BalanceTermByNr(const ResultatClass& set, BalanceRow item,
                                           HeatFlow flow = HeatFlow::Out) {
    using enum BalanceRow;
    switch (item) {
        case Radiators: return set[Term::HeatRad];
        case HeatingBattery: return set[Term::HeatBatt];
        case Sun: return set[Term::SolarPart];
        case Persons: return set[Term::PersonPart];
        case Fans: return set[Term::FanPart];
        case Equipment: return set[Term::AuxPart];
        case Lighting: return set[Term::LightPart];
        case CoolingBattery: return set[Term::CoolBatt];
        case WaterCooling: return set[Term::CoolMachWater];
        case FreeCooling: return set[Term::CoolMachWaterFree];
        case Walls: return set.Transmission(flow, Element::Walls);
        case Windows: return set.Transmission(flow, Element::Windows);
        case Doors: return set.Transmission(flow, Element::Doors);
        case Roof: return set.Transmission(flow, Element::Roof);
        case Ventilation: return set.Vent(flow);
        case Leakage: return set.OfriVent(flow);
        default: return set.Transmission(flow, Element::Base);
    }
}

inline FysikalClass& BalanceTermByNr(ResultatClass& set, BalanceRow item, HeatFlow flow = HeatFlow::Out) {
    return const_cast<FysikalClass&>(BalanceTermByNr(std::as_const(set), item, flow));
}

/// The seven gains together, for a year or a month.
float balanceGains(const ResultatClass& set, DayPart part);
/// Cooling and the heat that flows out less the heat that flows in, as a negative number.
float YearBalanceLosses(const ResultatClass& year, DayPart part);
/// The heat that flows out less the heat that flows in, as a negative number.
float MonthLossTerms(const ResultatClass& month, DayPart part);
/// MonthLossTerms and cooling.
float MonthBalanceLosses(const ResultatClass& month, DayPart part);
