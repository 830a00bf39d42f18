/*
 * Checks how the yearly figures of the supply units are added into rows for all units, for the
 * electric ones and for each heater type. Heater, fuel and price come from the system and the
 * energies from the results; the two lists are matched by position, so they must have the same
 * order and length.
 */
#include <gmock/gmock.h>

#include "core/texts.h"
#include "project/supply/heating_system.h"
#include "results/unit_totals.h"

namespace {

using enum UnitTotal;

PrimärEnergiUnits unitOf(int heater, int fuel, float price, float energyContent) {
    PrimärEnergiUnits unit;
    unit.Heater_Nr = static_cast<std::int16_t>(heater);
    unit.FuelNr = static_cast<std::int16_t>(fuel);
    unit.Price.Value = price;
    unit.Energy = energyContent;
    return unit;
}

/// A unit's whole-day year for all consumers.
void setYear(UnitResults& results, float produced, float bought, float co2) {
    // Only the whole day of all consumers is filled in, which is also all that the totals below
    // are read from.
    EnergyTable& energy = results.Energy;
    energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Produced) = produced;
    energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought) = bought;
    energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::CO2) = co2;
}

TEST(UnitTotals, SumAllUnitsTheElectricOnesAndEachHeaterType) {
    Primärenergi system;
    // Two heat pumps of one heater type on electricity, an oil boiler, and a unit of heater type 0.
    system.units = {unitOf(5, electricityFuel, 2, 1), unitOf(5, electricityFuel, 2, 1),
                    unitOf(7, 2, 10, 9960), unitOf(0, 1, 1, 1)};
    SupplyResults supply;
    supply.units.resize(4);
    setYear(supply.units[0], 3000, 1000, 100);
    setYear(supply.units[1], 1500, 500, 50);
    setYear(supply.units[2], 8500, 1, 2);
    setYear(supply.units[3], 200, 200, 0);

    const PrimEnergy_All_Class totals = setPrimEnergy(system, supply);
    const auto total = [&](int row, UnitTotal kind) {
        return totals.UnitTotals(row, HeatConsumer::All, kind, DayPart::WholeDay);
    };
    // The unit of the user's own type, heater 0, counts once among all units.
    EXPECT_EQ(total(0, Produced), 3000 + 1500 + 8500 + 200);
    EXPECT_EQ(total(0, Bought), 1000 + 500 + 1 + 200);
    // The price applies to bought energy, not to produced: 2000 + 1000 + 10 + 200 = 3210.
    EXPECT_EQ(total(0, Cost), 2 * 1000 + 2 * 500 + 10 * 1 + 1 * 200);
    EXPECT_EQ(total(PrimEnergy_All_Class::electricRow, Bought), 1500);
    EXPECT_EQ(total(PrimEnergy_All_Class::electricRow, Cost), 3000);
    EXPECT_EQ(total(5, Produced), 4500);
    EXPECT_EQ(total(7, CO2), 2 * 9960) << "the CO2 weighted by the fuel's energy content";
    // No unit has heater type 3, so its row stays at zero.
    EXPECT_EQ(total(3, Produced), 0);

    // A heater type of 26 makes the whole calculation throw; the unit is not just left out.
    system.units[2].Heater_Nr = 26;
    EXPECT_THROW(setPrimEnergy(system, supply), Error);
}

}  // namespace
