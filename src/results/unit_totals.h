#pragma once

// The last run's supply summed over the units: all together, the electric ones, and each heater type.

#include "core/array.h"
#include "results/supply_results.h"

struct Primärenergi;

/// What the summary holds of a group of units.
enum class UnitTotal : std::int16_t {
    Produced = 1,  ///< kWh
    Bought = 2,    ///< in the fuels' own units
    Cost = 3,      ///< at the fixed prices, kr
    CO2 = 4,       ///< the bought energy's CO2 weighted by each fuel's energy content
};
using UnitTotalKinds = Range<UnitTotal::Produced, UnitTotal::CO2>;

/// Rows: 0 all units, −1 those that buy electricity, 1..25 those of that heater number; a unit of heater
/// number 0, the user's own type, counts once, in row 0. `UnitTotals(row, consumer, kind, part)`.
struct PrimEnergy_All_Class {
    static constexpr int electricRow = -1;
    Array<float, Range<-1, 25>, HeatConsumersAndAll, UnitTotalKinds, DayPartsAndWhole> UnitTotals;
};

/// Sums the run's results of the heating system's units. A unit whose heater number has no row is an Error.
PrimEnergy_All_Class setPrimEnergy(const Primärenergi& system, const SupplyResults& supply);
