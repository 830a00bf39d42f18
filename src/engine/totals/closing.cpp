#include "engine/totals/closing.h"

#include <cmath>

#include "engine/totals/composite_terms.h"
#include "results/energy_balance.h"

namespace {

using enum DayPart;

/// Adds `surplus` (Wh/m²) to the heat that flows out.
void addToLosses(ResultatClass& set, float surplus) {
    float losses = 0;
    for (BalanceRow item : HeatLossItems{}) losses += BalanceTermByNr(set, item).Ene(WholeDay);
    if (std::abs(losses) <= 0.001f) return;
    for (BalanceRow item : HeatLossItems{}) BalanceTermByNr(set, item).MultiplyEnergy(1 + surplus / losses);
}

/// Makes the months of the term that `select` picks add up to its year.
template <class Select>
void fitMonthsToYear(MonthSets& sets, const ResultatClass& year, Select select) {
    for (DayPart part : dayParts) {
        float sum = 0;
        for (int month : months) sum += select(sets(month)).Ene(part);
        const float wanted = select(year).Ene(part);
        if (std::abs(sum - wanted) <= 0.001f) continue;
        for (int month : months) {
            float& energy = select(sets(month)).Ene(part);
            energy = sum > 0.001f ? energy * wanted / sum : wanted / 12;
        }
    }
    for (int month : months) select(sets(month)).SumEne();
}

}  // namespace

float CloseYearBalance(ResultatClass& year, UncooledNeed uncooled) {
    const float surplus = balanceGains(year, WholeDay) + YearBalanceLosses(year, WholeDay) - uncooled.year;
    if (std::abs(surplus) > 0.001f) addToLosses(year, surplus);
    return surplus;
}

void CloseMonthBalances(MonthSets& sets, const ResultatClass& year, UncooledNeed uncooled) {
    using enum Term;
    for (Term term : {BuildingHeat, SecHeat, HeatBatt, HeatHX, SolarPart, PersonPart, FanPart, AuxPart,
                      LightPart, CoolBatt, CoolHX, CoolMach, CoolMachEl, CoolMachDi, CoolMachWater,
                      CoolMachWaterEl, CoolMachWaterDi, CoolMachWaterFree, CoolDistrict})
        fitMonthsToYear(
            sets, year, [term](auto& set) -> auto& { return set[term]; });
    for (HeatFlow flow : heatFlows)
        for (BalanceRow item : HeatLossItems{})
            fitMonthsToYear(
                sets, year, [=](auto& set) -> auto& { return BalanceTermByNr(set, item, flow); });

    for (int month : months) {
        ResultatClass& set = sets(month);
        sumCompositeEnergies(set);
        const float surplus =
            (balanceGains(set, WholeDay) + MonthBalanceLosses(set, WholeDay)) * (1 - uncooled.shareOfSurplus);
        if (std::abs(surplus) > 0.01f) addToLosses(set, surplus);
    }
}

void CloseClassBalances(ClassBalanceTable& table, const WholeDayClassTable& hours,
                        const ResultatClass& year) {
    for (DayPart part : dayPartsAndWhole)
        for (BalanceRow item : BalanceItems{}) {
            double sum = 0;
            for (int c : tempClasses) sum += table(part, item, c) * hours(part, c);
            if (std::abs(sum) <= 0.01) continue;
            const auto factor =
                static_cast<float>(BalanceTermSign(item) * BalanceTermByNr(year, item).Ene(part) / sum);
            for (int c : tempClasses) table(part, item, c) *= factor;
        }
}
