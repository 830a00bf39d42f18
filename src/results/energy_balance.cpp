/*
 * Adds up ranges of balance items, with outflow and cooling subtracted, so that a net loss comes
 * out negative.
 */
#include "results/energy_balance.h"

namespace {

template <class Items>
float sumOf(const ResultatClass& set, DayPart part, HeatFlow flow = HeatFlow::Out) {
    float sum = 0;
    for (BalanceRow item : Items{}) sum += BalanceTermByNr(set, item, flow).Ene(part);
    return sum;
}

}  // namespace

float balanceGains(const ResultatClass& set, DayPart part) { return sumOf<GainItems>(set, part); }

float YearBalanceLosses(const ResultatClass& year, DayPart part) {
    return -sumOf<CoolingItems>(year, part) + MonthLossTerms(year, part);
}

// With 80 out and 5 in this gives -75; 10 of cooling then brings both balance losses to -85.
float MonthLossTerms(const ResultatClass& month, DayPart part) {
    return sumOf<HeatLossItems>(month, part, HeatFlow::In) - sumOf<HeatLossItems>(month, part, HeatFlow::Out);
}

float MonthBalanceLosses(const ResultatClass& month, DayPart part) {
    return MonthLossTerms(month, part) - sumOf<CoolingItems>(month, part);
}
