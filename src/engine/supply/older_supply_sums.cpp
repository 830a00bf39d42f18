/*
 * Works on unit results that are already summed: one function finds a heat pump, one corrects its
 * hot water need in place, and one adds all units into a single table. Both pump searches go
 * through lastWhere, which gives a position in the system's units that also serves as the index
 * into the results.
 */
#include "engine/supply/older_supply_sums.h"

#include "project/supply/heating_system.h"

namespace {

// Runs through the whole list and overwrites the find at each match, so the last match wins; an
// empty result means that none matched.
std::optional<std::size_t> lastWhere(const Primärenergi& system, auto chosen) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < system.units.size(); ++i)
        if (chosen(system.units[i])) found = i;
    return found;
}

}  // namespace

std::optional<std::size_t> SumSolarEnergy(const Primärenergi& system) {
    return lastWhere(system, [](const PrimärEnergiUnits& unit) {
        return unit.Heater_TypeNr == UnitKind::HeatPump && unit.retained.AckTank == 1;
    });
}

void SumSolarEnergy2(SupplyResults& results, const Primärenergi& system) {
    const std::optional<std::size_t> pump = lastWhere(
        system, [](const PrimärEnergiUnits& unit) { return unit.Heater_TypeNr == UnitKind::HeatPump; });
    // The results may hold fewer units than the system, so the position is checked before it is
    // used as an index.
    if (!pump || *pump >= results.units.size()) return;
    using enum DayPart;
    // Adds up every unit's hot water, not just the pump's, since the comparison below is for the
    // whole plant.
    const auto sumOver = [&](DayPart part, EnergyStep step) {
        float sum = 0;
        for (const UnitResults& unit : results.units) sum += unit.Energy(part, HeatConsumer::HotWater, step);
        return sum;
    };
    const float N1 = sumOver(Day, EnergyStep::Need), N2 = sumOver(Night, EnergyStep::Need);
    const float R1 = sumOver(Day, EnergyStep::Produced), R2 = sumOver(Night, EnergyStep::Produced);
    // Where more was produced than offered, nothing is taken away: which unit would give back the surplus
    // is not known.
    if (R1 + R2 >= N1 + N2) return;
    EnergyTable& energy = results.units[*pump].Energy;
    // With 30 needed and 26 produced by day, and 20 of both by night, the pump's day need falls by
    // 4 and its night need stays.
    energy(Day, HeatConsumer::HotWater, EnergyStep::Need) -= N1 - R1;
    energy(Night, HeatConsumer::HotWater, EnergyStep::Need) -= N2 - R2;
}

// Whole-day and all-consumer entries are added as the units hold them, not formed again from their
// parts.
EnergyTable SumEnergyOld(const SupplyResults& results, float /*unused*/) {
    EnergyTable sum;
    for (const UnitResults& unit : results.units)
        for (DayPart part : dayPartsAndWhole)
            for (HeatConsumer consumer : heatConsumersAndAll)
                for (EnergyStep step : {EnergyStep::Need, EnergyStep::Produced, EnergyStep::Bought})
                    sum(part, consumer, step) += unit.Energy(part, consumer, step);
    return sum;
}

std::optional<float> OrdSystem(float, float, float, float, float, float, float) { return {}; }
std::optional<float> LP(float, float, float, float, float, float, float, float) { return {}; }
std::optional<float> Solarcollector(float, float, float, float, float, float, float, float) { return {}; }
