/*
 * Adds up each unit's yearly figures into overlapping rows: one for all units, one for the
 * electric ones and one per heater number. Units of the system and their results are paired by
 * position.
 */
#include "results/unit_totals.h"

#include "core/texts.h"
#include "project/supply/heating_system.h"

PrimEnergy_All_Class setPrimEnergy(const Primärenergi& system, const SupplyResults& supply) {
    PrimEnergy_All_Class totals;
    using Rows = Range<-1, 25>;
    // The shorter list sets the count, so neither is read past its end.
    const std::size_t count = std::min(system.units.size(), supply.units.size());
    for (std::size_t index = 0; index < count; ++index) {
        const PrimärEnergiUnits& unit = system.units[index];
        const EnergyTable& energy = supply.units[index].Energy;
        const int heater = unit.Heater_Nr;
        for (HeatConsumer consumer : heatConsumersAndAll)
            for (DayPart part : dayPartsAndWhole) {
                const float bought = energy(part, consumer, EnergyStep::Bought);
                // The order must follow UnitTotal, since `values(kind)` picks by it: produced,
                // bought, cost, CO2.
                const Array<float, UnitTotalKinds> values{
                    energy(part, consumer, EnergyStep::Produced), bought, unit.Price.Value * bought,
                    energy(part, consumer, EnergyStep::CO2) * unit.Energy};
                for (UnitTotal kind : UnitTotalKinds{}) {
                    // An electric unit with heater number 7 is added to rows 0, −1 and 7, so
                    // summing across rows would count it several times.
                    totals.UnitTotals(0, consumer, kind, part) += values(kind);
                    if (unit.isElectric())
                        totals.UnitTotals(PrimEnergy_All_Class::electricRow, consumer, kind, part) +=
                            values(kind);
                    // The check comes before the heater number is used as a row index. The message
                    // counts units from 1.
                    if (!Rows::contains(heater)) throw Error(Strings(22604).arg(index + 1).arg(heater));
                    // Row 0 holds all units; a unit of the user's own type, heater 0, is among them once.
                    if (heater != 0) totals.UnitTotals(heater, consumer, kind, part) += values(kind);
                }
            }
    }
    return totals;
}
