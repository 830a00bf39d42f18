// From the powers of the classes to the energies, peaks and bills of the year.

#include <cmath>

#include "engine/supply/heat_supply.h"
#include "engine/supply/unit_production.h"
#include "project/supply/heating_system.h"

namespace {

using enum EnergyStep;
using enum HeatConsumer;
using enum DayPart;

/// Need, produced and bought: the steps that are summed from the classes.
using BookedSteps = Range<Need, Bought>;
using Booked = Array<float, DayParts, HeatConsumers, BookedSteps>;

/// One unit's energies before sums, cost and CO2 are added.
struct UnitYear {
    Booked year;
    PerMonth<Booked> monthWeights;  ///< each cell of the year is spread over the months in these proportions
    float surplus = 0;              ///< of a storing collector, kWh
};

/// Calls `visit(record, c, share)` for every class of the day types that count.
template <class Record, class Visit>
void forEachClass(const PerDayType<PerClass<Record>>& table, const SupplyYear& year, Visit visit) {
    // A day type with no share is left out altogether, so it can set no peak and report no
    // shortfall either.
    for (DayType dayType : dayTypes)
        if (const float share = year.dayTypeShare(dayType); share > 0)
            for (int c : tempClasses) visit(table(dayType)(c), c, share);
}

// `CalcForTemp` stores the need it is given before anything else, so a need of all zeros means
// that the unit had nothing to do in the class.
bool tookPart(const UnitClassResult& result) { return result.need != ConsumerPowers{}; }

Booked energyOf(const UnitClassResult& result, const WholeDayClassTable& hours, int c) {
    Booked energy;
    for (DayPart part : dayParts) {
        for (HeatConsumer consumer : heatConsumers) {
            energy(part, consumer, Need) = result.need(part, consumer) * hours(part, c);
            energy(part, consumer, Produced) = result.produced(part, consumer) * hours(part, c);
            energy(part, consumer, Bought) = result.bought(part, consumer) * hours(part, c);
        }
    }
    return energy;
}

// Sums a unit's classes twice: over the running hours for the year's energies, and over all the
// class hours for the months' weights. Only the proportions between the weights are used later, so
// they need not add up to the year.
UnitYear bookClasses(const UnitResults& unit, const SupplyYear& year) {
    const WholeDayClassTable& runHours = year.Kv_ClassRunHours;
    UnitYear booked;
    forEachClass(unit.classes, year, [&](const UnitClassResult& result, int c, float share) {
        if (!tookPart(result)) return;
        addScaled(booked.year, energyOf(result, runHours, c), share);
        // `ToMuch` is one power for day and night alike, so it is multiplied by the running hours
        // of both.
        booked.surplus += result.ToMuch * (runHours(Day, c) + runHours(Night, c)) * share;

        const Booked allYearRound = energyOf(result, year.statistics.Kv_ClassHours, c);
        // The day type's share is left out of the weights when the year closes for part of it; the
        // yearly sums above still carry it.
        const float weekShare = year.closesPartOfYear ? 1 : share;
        for (int month : months) {
            const float weight =
                year.statistics.Kv_ClassMonthHours(month, c) * year.operatingShare(month) * weekShare;
            if (weight > 0) addScaled(booked.monthWeights(month), allYearRound, weight);
        }
    });
    return booked;
}

/// The surplus of a storing collector replaces hot water from the units after it, the last one first.
void spendSurplus(std::vector<UnitYear>& units, std::size_t collector) {
    float surplus = units[collector].surplus;
    // Units without a surplus stop here, which lets `SumEnergy` call this for every unit.
    if (surplus <= 0) return;
    // It gives its heat to hot water alone, so it is no unit that radiators or ventilation wait for.
    UnitYear& own = units[collector];
    for (DayPart part : dayParts) {
        for (HeatConsumer consumer : {Radiators, Ventilation}) {
            for (EnergyStep step : BookedSteps{}) {
                own.year(part, consumer, step) = 0;
                for (Booked& month : own.monthWeights) month(part, consumer, step) = 0;
            }
        }
    }
    // Goes backwards until the surplus is used up. With 300 kWh left over, a last unit that made
    // 200 is replaced in full, and one before it that made 400 gives up 100 of them, a share of
    // 0.25.
    for (std::size_t index = units.size() - 1; index > collector && surplus > 0; --index) {
        Booked& later = units[index].year;
        const float produced = later(Day, HotWater, Produced) + later(Night, HotWater, Produced);
        if (produced <= 0) continue;
        const float share = std::min(surplus / produced, 1.0f);
        // May fall below 0 at the last unit relieved, which ends the loop; `share` has already
        // been capped by what was left.
        surplus -= produced;
        for (DayPart part : dayParts) {
            const float replaced = later(part, HotWater, Produced) * share;
            // Production moves from one unit to the other, so the sum over the units stays the
            // same. The months' weights are left alone, and `calendarMonths` applies them to the
            // changed year.
            units[collector].year(part, HotWater, Produced) += replaced;
            later(part, HotWater, Produced) -= replaced;
            later(part, HotWater, Bought) *= 1 - share;
            // The heat moved was also part of the need of the units between the collector and the
            // one relieved, so every need on the way is lowered, but not below 0.
            for (std::size_t relieved = collector + 1; relieved <= index; ++relieved) {
                float& need = units[relieved].year(part, HotWater, Need);
                need = std::max(need - replaced, 0.0f);
            }
        }
    }
}

/// The year in the proportions of the months; evenly where the climate has no months. Every step is one of
/// the five kinds, so no month is asked for by any other.
PerMonth<Booked> calendarMonths(const UnitYear& unit) {
    Booked total;
    for (const Booked& weights : unit.monthWeights) addScaled(total, weights, 1);
    PerMonth<Booked> result;
    for (int month : months) {
        // All three tables have the same shape, so one index reaches the same part of day,
        // consumer and step in each. A cell of 1200 with a weight of 3 out of 12 gives the month
        // 300. A cell whose weights sum to nearly 0 is divided by 12 instead, which avoids a
        // division by zero and keeps the year's sum.
        const float* weight = unit.monthWeights(month).begin();
        const float* sum = total.begin();
        const float* year = unit.year.begin();
        for (std::size_t i = 0; i < Booked::size(); ++i)
            result(month).begin()[i] =
                std::abs(sum[i]) <= 1e-10f ? year[i] / 12 : year[i] * (weight[i] / sum[i]);
    }
    return result;
}

EnergyTable completed(const Booked& booked, const PrimärEnergiUnits& unit) {
    EnergyTable table;
    for (DayPart part : dayParts) {
        for (HeatConsumer consumer : heatConsumers) {
            // Writes the cell and adds it to three sums: all consumers in this part of the day,
            // this consumer over the whole day, and everything. Each cell may be added only once,
            // or the sums count it twice.
            const auto add = [&](EnergyStep step, float value) {
                table(part, consumer, step) = value;
                table(part, All, step) += value;
                table(WholeDay, consumer, step) += value;
                table(WholeDay, All, step) += value;
            };
            for (EnergyStep step : BookedSteps{}) add(step, booked(part, consumer, step));
            const float bought = booked(part, consumer, Bought);
            // The price applies to the amount as bought, CO2 to its kWh: 500 bought at a price of
            // 1.2 cost 600, whatever energy each holds. A power tariff is not in this cost; `bill`
            // works it out separately.
            add(Cost, bought * unit.Price.Value);
            add(CO2, unit.boughtKwh(bought) * unit.FuelCO2);
        }
    }
    return table;
}

/// Sets the unit's peaks, and gives its highest 24-hour mean, in the same unit.
float findPeaks(UnitResults& unit, const SupplyYear& year) {
    PeakTable peaks;
    float highestMean = 0;
    forEachClass(unit.classes, year, [&](const UnitClassResult& result, int, float) {
        if (!tookPart(result)) return;
        for (DayPart part : dayParts) {
            for (HeatConsumer consumer : heatConsumers)
                peaks(part, consumer) = std::max(peaks(part, consumer), result.bought(part, consumer));
            // The peak for all consumers is the highest sum within one class, not the sum of their
            // peaks. With radiators and hot water at 8 and 2 in one class and 5 and 4 in another,
            // it is 10, while the single peaks are 8 and 4.
            peaks(part, All) = std::max(peaks(part, All), sumOf(result.bought, part));
        }
        highestMean =
            std::max(highestMean, wholeDayMean(sumOf(result.bought, Day), sumOf(result.bought, Night)));
    });
    for (HeatConsumer consumer : heatConsumersAndAll)
        peaks(WholeDay, consumer) = std::max(peaks(Day, consumer), peaks(Night, consumer));
    // Must be stored before `bill` runs, which reads the peak from here.
    unit.MaxPower_Tot = peaks;
    return highestMean;
}

TariffCost bill(const UnitResults& results, const PrimärEnergiUnits& unit, float highestMean) {
    const Taxesystem_Class& tariff = unit.Price.Taxa;
    const bool byDailyMean = tariff.EffektberäkningsTyp == ChargedPower::HighestDailyMean;
    const float power = byDailyMean ? highestMean : results.MaxPower_Tot(WholeDay, All);
    PerMonth<float> energy;
    // The tariff works in kWh, so both the months' energies and the charged power are converted
    // from the unit's own amounts.
    for (int month : months)
        energy(month) = unit.boughtKwh(results.EnergyMonth(month)(WholeDay, All, Bought));
    return tariffCost(tariff, unit.boughtKwh(power), energy);
}

void sumSolarCells(UnitResults& unit, const SupplyYear& year) {
    // Cleared first, because the loop adds to what is there and a second run on the same results
    // would double it.
    unit.SolarCellEnergy = unit.SolarCellEnergysVärme = {};
    forEachClass(unit.classes, year, [&](const UnitClassResult& result, int, float share) {
        for (DayPart part : dayParts) {
            for (DayPart row : {part, WholeDay}) {
                // Weighted by the day type's share alone, with no hours multiplied in. Classes in
                // which the unit had no heat need count too, unlike in `bookClasses`.
                unit.SolarCellEnergy(row) += result.SolCellEnergy(part) * share;
                unit.SolarCellEnergysVärme(row) += result.SolCellEnergysVärme(part) * share;
            }
        }
    });
}

void closeUnit(UnitResults& results, const PrimärEnergiUnits& unit, const UnitYear& booked,
               const SupplyYear& year) {
    results.Energy = completed(booked.year, unit);
    const PerMonth<Booked> monthly = calendarMonths(booked);
    for (int month : months) results.EnergyMonth(month) = completed(monthly(month), unit);
    // Peaks come from the class powers, so a surplus moved between units changes their energies
    // but not their peaks.
    const float highestMean = findPeaks(results, year);
    // Removes a bill left from an earlier run, for a unit now switched off or without a tariff.
    results.tariff.reset();
    if (unit.Use && unit.Price.TaxeSystem) results.tariff = bill(results, unit, highestMean);
    if (unit.isSolarCells()) sumSolarCells(results, year);
}

/// A unit's year with its bought energy in kWh, so that fuels can be added up. A unit that buys no fuel
/// keeps its need and production, so that the solar collectors' heat is counted.
EnergyTable inKilowattHours(EnergyTable table, const PrimärEnergiUnits& unit) {
    for (DayPart part : dayPartsAndWhole) {
        for (HeatConsumer consumer : heatConsumersAndAll) {
            // Cost and CO2 stay as they are: only the bought amount depends on the unit's measure
            // of fuel.
            table(part, consumer, Bought) *= unit.kwhPerAmount();
            if (unit.SortNr != noFuelSort) continue;
            for (EnergyStep step : {Bought, Cost, CO2}) table(part, consumer, step) = 0;
        }
    }
    return table;
}

void set_Combined(SupplyResults& results, const Primärenergi& system) {
    // The groups overlap: an electric unit is counted in `all`, under its heater and in
    // `electricity`, so they must not be added together. Starting from an empty record keeps
    // earlier runs out.
    CombinedEnergy combined;
    for (std::size_t index = 0; index < system.units.size(); ++index) {
        const PrimärEnergiUnits& unit = system.units[index];
        const EnergyTable table = inKilowattHours(results.units[index].Energy, unit);
        addScaled(combined.all, table, 1);
        addScaled(combined.byHeater[unit.Heater_Nr], table, 1);
        if (unit.isElectric()) addScaled(combined.electricity, table, 1);
        if (unit.isSolarCollector()) addScaled(combined.solarCollectors, table, 1);
    }
    results.Combined = std::move(combined);
}

void sumPeaks(SupplyResults& results, const Primärenergi& system) {
    results.MaxPower_Tot = {};
    // Adds each unit's own peak, even where the peaks fall in different classes, so the sum can
    // exceed what is ever drawn at once. `Set_MaxElectricalPower` adds within each class instead.
    for (std::size_t index = 0; index < system.units.size(); ++index)
        addScaled(results.MaxPower_Tot, results.units[index].MaxPower_Tot,
                  system.units[index].kwhPerAmount());
}

void sumUncovered(SupplyResults& results, const SupplyYear& year) {
    results.OkCalc = true;
    results.uncoveredEnergy = {};
    forEachClass(results.uncovered, year, [&](const ConsumerPowers& left, int c, float share) {
        // One class with a shortfall is enough to fail the whole calculation. Smaller remainders
        // from rounding do not, but they are still added to the uncovered energy.
        if (isShortfall(left)) results.OkCalc = false;
        for (DayPart part : dayParts)
            for (HeatConsumer consumer : heatConsumers)
                results.uncoveredEnergy(consumer) +=
                    left(part, consumer) * year.Kv_ClassRunHours(part, c) * share;
    });
}

}  // namespace

void Set_MaxElectricalPower(SupplyResults& results, const Primärenergi& system, const SupplyYear& year) {
    // The electric units are added class by class before the highest is sought. If one draws 5 and
    // 1 kW in two classes and another 2 and 6, the peak is 7, not 5 + 6.
    PerDayType<PerClass<PerDayPart<float>>> drawn;
    for (std::size_t index = 0; index < system.units.size(); ++index) {
        const PrimärEnergiUnits& unit = system.units[index];
        if (!unit.isElectric()) continue;
        for (DayType dayType : dayTypes)
            for (int c : tempClasses)
                for (DayPart part : dayParts)
                    drawn(dayType)(c)(part) +=
                        unit.boughtKwh(sumOf(results.units[index].classes(dayType)(c).bought, part));
    }
    // Clears the stored peaks and then refers to them, so the lines below write straight into the
    // results.
    auto& highest = results.MaxPower_Electric = {};
    forEachClass(drawn, year, [&](const PerDayPart<float>& power, int, float) {
        for (DayPart part : dayParts) highest(part) = std::max(highest(part), power(part));
    });
    highest(WholeDay) = std::max(highest(Day), highest(Night));
}

void SumEnergy(SupplyResults& results, const Primärenergi& system, const SupplyYear& year) {
    const std::size_t count = system.units.size();
    // Gives every unit of the system a result; one added here has empty classes and books nothing.
    results.units.resize(count);
    results.dayTypeShare = year.dayTypeShare;

    std::vector<UnitYear> booked;
    // All units are booked before any surplus is spent, and all surpluses are spent before any
    // unit is closed, because spending changes the bookings of other units.
    for (const UnitResults& unit : results.units) booked.push_back(bookClasses(unit, year));
    for (std::size_t index = 0; index < count; ++index) spendSurplus(booked, index);
    for (std::size_t index = 0; index < count; ++index)
        closeUnit(results.units[index], system.units[index], booked[index], year);

    // These sums read the energies and peaks that `closeUnit` has just stored, so they come last.
    set_Combined(results, system);
    sumPeaks(results, system);
    Set_MaxElectricalPower(results, system, year);
    sumUncovered(results, year);
}

// Gives a mean over the classes, weighted by how much each belongs to the month, and not a sum
// over its hours. Weights of 30 and 10 with energies of 4 and 8 give (120 + 80) / 40 = 5. An
// `index` outside the units throws.
float SolCellMonthEnergy(const SupplyResults& results, const Primärenergi& system, std::size_t index,
                         const SupplyYear& year, DayPart part, int month) {
    float hours = 0;
    float weighted = 0;
    forEachClass(
        results.units.at(index).classes, year, [&](const UnitClassResult& result, int c, float share) {
            const auto& energy = result.SolCellEnergy;
            const float weight =
                year.statistics.Kv_ClassHours(part, c) * year.statistics.Kv_ClassMonthHours(month, c) * share;
            hours += weight;
            weighted += weight * (part == WholeDay ? energy(Day) + energy(Night) : energy(part));
        });
    // Also covers a month to which no class belongs, where the division would have nothing to
    // divide by.
    if (hours < 0.001f) return 0;
    // A field that exports keeps its whole output; otherwise only the share of the month in
    // operation counts, so 5 becomes 2.5 at a share of 0.5.
    const bool exports = system.units.at(index).solarCellUse.Solceller_Export;
    return weighted / hours * (exports ? 1 : year.operatingShare(month));
}
