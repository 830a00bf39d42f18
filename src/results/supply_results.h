#pragma once

// What the heating system did in a run. Unlike the result sets, these figures are for the whole building: kW
// and kWh.

#include <map>
#include <optional>
#include <vector>

#include "project/supply/prices/tariff.h"
#include "project/supply/units/heat_consumer.h"

struct BalanceTables;

/// A value for each day part and consumer, most often a power in kW: `powers(part, consumer)`.
using ConsumerPowers = Array<float, DayParts, HeatConsumers>;

/// The three consumers together. Here in the header, as the supply's serving and sums call it for every
/// class.
inline float sumOf(const ConsumerPowers& powers, DayPart part) {
    float sum = 0;
    for (HeatConsumer consumer : heatConsumers) sum += powers(part, consumer);
    return sum;
}
/// What the heat balance of a day type asks the heat supply for in class `c`, kW.
ConsumerPowers classNeed(const BalanceTables& tables, int c);

/// What one unit did in one outdoor-temperature class. All is 0 for a unit that is out of use, or that was
/// not needed.
struct UnitClassResult {
    /// Every member starts at 0 by its own initialiser. Written out, so that the classes' table, which lies
    /// on the heap, is not zeroed a second time first.
    UnitClassResult() {}

    ConsumerPowers need;      ///< offered to the unit, kW
    ConsumerPowers produced;  ///< kW
    ConsumerPowers bought;    ///< in the fuel's own unit (kWh, m³, ton) per hour
    /// Handed on to the next unit, kW. A tank moves need between day and night, so with one it is only the
    /// 24-hour means of `produced` and `left` that add up to that of `need`.
    ConsumerPowers left;

    ConsumerPowers sourceHeat;        ///< a heat pump takes from its source for consumers with a tank, kW
    float BrineTemp = 0;              ///< a heat pump's cold side, °C
    PerConsumer<float> HeatCircTemp;  ///< a heat pump's warm side, °C
    float ToMuch = 0;                 ///< a storing collector's yield beyond the need, 24-hour mean, kW

    PerDayPart<float> SolCellEnergy;        ///< solar cells' electricity in the class's hours, Wh/m²
    PerDayPart<float> SolCellEnergysVärme;  ///< the part of it that the building uses itself, Wh/m²

    /// Heat per bought unit of fuel, which for a heat pump is its COP; 0 where nothing is bought.
    float producedPerBought(DayPart part, HeatConsumer consumer) const;
};

enum class EnergyStep : std::int16_t {
    Need = 1,      ///< offered to the unit, kWh
    Produced = 2,  ///< kWh
    Bought = 3,    ///< for one unit in its fuel's own unit (kWh, m³, ton); for a group of units in kWh
    Cost = 4,      ///< at the fixed price, kr; see UnitResults::cost for tariffs
    CO2 = 5,       ///< kg
};
using EnergySteps = Range<EnergyStep::Need, EnergyStep::CO2>;

/// `table(part, consumer, step)`, with sums for the whole day and for all consumers.
using EnergyTable = Array<float, DayPartsAndWhole, HeatConsumersAndAll, EnergySteps>;

/// Highest powers: `table(part, consumer)`. The whole day holds the larger of day and night, and All the
/// highest sum of the three consumers.
using PeakTable = Array<float, DayPartsAndWhole, HeatConsumersAndAll>;

/// One unit's year.
struct UnitResults {
    /// Written out, so that the units made in the supply's vector are not zeroed a second time first; every
    /// member starts at 0 by its own initialiser.
    UnitResults() {}

    /// `classes(dayType)(c)`. The weekend's are filled only when it is calculated on its own.
    PerDayType<PerClass<UnitClassResult>> classes;

    EnergyTable Energy;                 ///< the year
    PerMonth<EnergyTable> EnergyMonth;  ///< calendar months; they add up to the year
    PeakTable MaxPower_Tot;             ///< bought, in the fuel's own unit per hour
    std::optional<TariffCost> tariff;   ///< the bill, for a unit in use that is priced by a tariff

    DayPartValues SolarCellEnergy;        ///< solar cells' electricity, Wh/m²
    DayPartValues SolarCellEnergysVärme;  ///< the part that the building uses itself, Wh/m²

    /// The year's figure for day and night together.
    float yearly(EnergyStep step, HeatConsumer consumer = HeatConsumer::All) const {
        return Energy(DayPart::WholeDay, consumer, step);
    }
    /// What the year costs, kr. A tariff's bill is shared among the consumers by what each has bought.
    float cost(HeatConsumer consumer = HeatConsumer::All) const;
};

/// The year summed over groups of units, with bought energy in kWh whatever the fuel.
struct CombinedEnergy {
    EnergyTable all;                      ///< every unit
    EnergyTable electricity;              ///< the units that buy electricity
    EnergyTable solarCollectors;          ///< the solar collectors
    std::map<int, EnergyTable> byHeater;  ///< by Heater_Nr
};

struct SupplyResults {
    std::vector<UnitResults> units;  ///< in the order of the heating system's units
    CombinedEnergy Combined;         ///< the year by groups of units

    /// `uncovered(dayType)(c)`: the need that no unit met, kW.
    PerDayType<PerClass<ConsumerPowers>> uncovered;
    PerConsumer<float> uncoveredEnergy;  ///< the same over the year, kWh
    bool OkCalc = true;                  ///< all need was met, in every class

    /// The highest power that the electric units draw at one time, kW.
    DayPartValues MaxPower_Electric;
    PeakTable MaxPower_Tot;  ///< the units' highest bought powers added up, kW

    PerDayType<float> dayTypeShare{1, 0};  ///< of the week

    /// What the unit at `index` of `units` did in class `c`, as a mean over the week.
    UnitClassResult weekMean(std::size_t index, int c) const;

    /// Adds `factor` times the yearly and monthly energies of `other`, unit by unit. For summing the zones of
    /// a building by their shares of its area or of the time.
    void addWeighted(const SupplyResults& other, float factor);
};

/// Adds `factor` times each element of `term` to `sum`.
template <class... Ranges>
void addScaled(Array<float, Ranges...>& sum, const Array<float, Ranges...>& term, float factor) {
    const float* source = term.begin();
    for (float& element : sum) element += *source++ * factor;
}
