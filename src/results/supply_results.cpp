/*
 * Derives figures from what the supply calculation has stored: heat per bought unit, cost per
 * consumer, the mean over the week and the weighted sum of several results. It also gathers the
 * need that the units are offered from the heat balance. The sums work on plain energies and
 * powers, so ratios are to be formed after adding, not added themselves.
 */
#include "results/supply_results.h"

#include <cmath>

#include "core/rounding.h"
#include "results/balance_tables.h"

float UnitClassResult::producedPerBought(DayPart part, HeatConsumer consumer) const {
    const auto of = [&](const ConsumerPowers& powers) {
        return consumer == HeatConsumer::All ? sumOf(powers, part) : powers(part, consumer);
    };
    // For All this is the ratio of the sums, not a mean of the consumers' ratios. The limit keeps
    // a purchase near 0 from being a divisor.
    return std::abs(of(bought)) < 0.00001f ? 0 : of(produced) / of(bought);
}

float UnitResults::cost(HeatConsumer consumer) const {
    if (!tariff) return yearly(EnergyStep::Cost, consumer);
    if (consumer == HeatConsumer::All) return tariff->Totalkostnad_Resultat;
    // With a bill of 9000 kr and 3000 of 12000 kWh bought, the consumer bears 2250 kr.
    return tariff->Totalkostnad_Resultat *
           divideOr(yearly(EnergyStep::Bought, consumer), yearly(EnergyStep::Bought));
}

UnitClassResult SupplyResults::weekMean(std::size_t index, int c) const {
    UnitClassResult mean;
    // Shares of 5/7 and 2/7 turn 10 kW and 3 kW into 8 kW. A member added to UnitClassResult needs
    // its own line here, or it stays 0 in the mean.
    for (DayType dayType : dayTypes) {
        const UnitClassResult& day = units.at(index).classes(dayType)(c);
        const float share = dayTypeShare(dayType);
        addScaled(mean.need, day.need, share);
        addScaled(mean.produced, day.produced, share);
        addScaled(mean.bought, day.bought, share);
        addScaled(mean.left, day.left, share);
        addScaled(mean.sourceHeat, day.sourceHeat, share);
        addScaled(mean.HeatCircTemp, day.HeatCircTemp, share);
        addScaled(mean.SolCellEnergy, day.SolCellEnergy, share);
        addScaled(mean.SolCellEnergysVärme, day.SolCellEnergysVärme, share);
        mean.BrineTemp += day.BrineTemp * share;
        mean.ToMuch += day.ToMuch * share;
    }
    return mean;
}

void SupplyResults::addWeighted(const SupplyResults& other, float factor) {
    // Units are matched by their place in the list. Class figures, peaks and tariff bills are not
    // added.
    if (units.size() < other.units.size()) units.resize(other.units.size());
    for (std::size_t i = 0; i < other.units.size(); ++i) {
        addScaled(units[i].Energy, other.units[i].Energy, factor);
        for (int month : months)
            addScaled(units[i].EnergyMonth(month), other.units[i].EnergyMonth(month), factor);
    }
    addScaled(Combined.all, other.Combined.all, factor);
    addScaled(Combined.electricity, other.Combined.electricity, factor);
    addScaled(Combined.solarCollectors, other.Combined.solarCollectors, factor);
    for (const auto& [heater, table] : other.Combined.byHeater)
        addScaled(Combined.byHeater[heater], table, factor);
    addScaled(uncoveredEnergy, other.uncoveredEnergy, factor);
    // The factor plays no part here: one result with unmet need marks the whole sum.
    OkCalc = OkCalc && other.OkCalc;
}

ConsumerPowers classNeed(const BalanceTables& tables, int c) {
    ConsumerPowers need;
    for (DayPart part : dayParts) {
        need(part, HeatConsumer::Radiators) = tables.Lv_ClassRadNeed(part, c);
        need(part, HeatConsumer::Ventilation) = tables.Lv_ClassVentNeed(part, c);
        need(part, HeatConsumer::HotWater) = tables.Lv_ClassHotWaterNeed(part, c);
    }
    return need;
}
