#include "results/energy_balance.h"

namespace {

template <class Items>
float sumOf(const ResultatClass& set, DayPart part, HeatFlow flow = HeatFlow::Out) {
    float sum = 0;
    for (BalanceRow item : Items{}) sum += BalanceTermByNr(set, item, flow).Ene(part);
    return sum;
}

}  // namespace

const FysikalClass& BalanceTermByNr(const ResultatClass& set, BalanceRow item, HeatFlow flow) {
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
        case Base: return set.Transmission(flow, Element::Base);
        case Ventilation: return set.Vent(flow);
        case Leakage: return set.OfriVent(flow);
        default: break;
    }
    // The remainder and the hot-water rows have no term of their own; another row's figure would pass for
    // theirs.
    throwRangeError(static_cast<int>(item), static_cast<int>(BalanceItems::first),
                    static_cast<int>(BalanceItems::last));
}

FysikalClass& BalanceTermByNr(ResultatClass& set, BalanceRow item, HeatFlow flow) {
    return const_cast<FysikalClass&>(BalanceTermByNr(std::as_const(set), item, flow));
}

float balanceGains(const ResultatClass& set, DayPart part) { return sumOf<GainItems>(set, part); }

float YearBalanceLosses(const ResultatClass& year, DayPart part) {
    return -sumOf<CoolingItems>(year, part) + MonthLossTerms(year, part);
}

float MonthLossTerms(const ResultatClass& month, DayPart part) {
    return sumOf<HeatLossItems>(month, part, HeatFlow::In) - sumOf<HeatLossItems>(month, part, HeatFlow::Out);
}

float MonthBalanceLosses(const ResultatClass& month, DayPart part) {
    return MonthLossTerms(month, part) - sumOf<CoolingItems>(month, part);
}
