/*
 * Spreads each heat source's energy over months, day parts, week parts, consumers and classes, and
 * scales it so that the classes add up to the supply's own monthly figures. The constructor of
 * UnitEnergies works out these scales, energy() applies them, and GetValue collects the getters'
 * results in one table with a reference beside it. GetValue fills months only, so sumYearAndUnits
 * has to follow where year entries are needed. DayPower stands apart and gives the power of one
 * unit in one class, without any scale. In the table, index 0 of a dimension is its total or the
 * selection, while units and months count from 1.
 */
#include "results/heat_production.h"

#include <cmath>

#include "core/number_format.h"
#include "project/project.h"

namespace {

// The loops here count with integers that are cast straight to the enum, so the enum's values must
// keep matching: 1 to 3 are the single consumers, with hot water as 3.
HeatConsumer consumerAt(int consumer) { return static_cast<HeatConsumer>(consumer); }
DayPart partAt(int part) { return static_cast<DayPart>(part); }

EnergyStep stepOf(HeatEnergyType type) {
    return type == HeatEnergyType::Produced ? EnergyStep::Produced : EnergyStep::Bought;
}

}  // namespace

// Compares, for each unit, month, day part, consumer and energy type, the supply's monthly energy
// with what the classes' powers give over their hours, and keeps the ratio in scale_. It calls
// power() and not energy(), since energy() already reads scale_.
UnitEnergies::UnitEnergies(const Run& run)
    : run_(run),
      units_(run.inputs->HeatingSystem.units),
      split_(run.Pl_DayTypeSplit),
      classes_(run.statistics.classes()) {
    // Units and results are paired by position, so only places that have both are kept; every
    // later loop up to UnitNr() relies on this.
    units_.resize(std::min(units_.size(), run.supply.units.size()));
    // One class with a share in one month is enough for the climate to count as having months.
    for (int month : months)
        for (int c : tempClasses) hasMonths_ = hasMonths_ || run.statistics.Kv_ClassMonthHours(month, c) > 0;

    scale_.resize(units_.size());
    for (int place = 1; place <= UnitNr(); ++place) {
        const UnitResults& results = run.supply.units[place - 1];
        for (int month : months) {
            for (DayPart part : dayParts) {
                for (HeatConsumer consumer : heatConsumers) {
                    for (HeatEnergyType type : {HeatEnergyType::Produced, HeatEnergyType::Bought}) {
                        const int d = static_cast<int>(part), j = static_cast<int>(consumer);
                        double classSum = 0;
                        for (int c : classes_) {
                            const double hours = hourWeight(d, month, c) * consumerFactor(j, month);
                            // A run without split day types has its weekends in the workday
                            // powers, so these are then read for both week parts.
                            classSum += hours * (workdayWeight * power(1, place, j, d, c, type) +
                                                 weekendWeight * power(split_ ? 2 : 1, place, j, d, c, type));
                        }
                        double system = results.EnergyMonth(month)(part, consumer, stepOf(type));
                        // power() gives bought energy in kWh, so the supply's amount must be
                        // converted as well. With 10 kWh per amount, 30 bought become 300.
                        if (type == HeatEnergyType::Bought) system *= unit(place).kwhPerAmount();
                        // If the supply has 300 and the classes add up to 240, the scale is 1.25,
                        // and a class with 40 later gives 50. Where the classes add up to nothing
                        // there is no ratio to take, and 1 avoids the division by zero.
                        scale_[place - 1](month, part, consumer, static_cast<int>(type)) =
                            std::abs(classSum) > 1e-12 ? system / classSum : 1.0;
                    }
                }
            }
        }
    }
}

// The hours of a class in one month and day part. The month's share applies to the day part's
// yearly hours: 120 hours with a share of 0.25 give 30.
double UnitEnergies::hourWeight(int dayPart, int month, int c) const {
    const ClassStatistics& statistics = run_.statistics;
    // A climate without months spreads each class evenly over the year, as the system's figures do.
    const double share = hasMonths_ ? statistics.Kv_ClassMonthHours(month, c) : 1.0 / 12;
    return share * statistics.Kv_ClassHours(partAt(dayPart), c);
}

// Only hot water varies by month, and only while its option is active. The constructor and
// energy() must use the same factor, or the scales would no longer fit.
double UnitEnergies::consumerFactor(int consumer, int month) const {
    const HotWaterOptions& hotWater = run_.inputs->hotWaterOptions;
    return consumer == 3 && hotWater.DedoVEVU_Aktiv ? hotWater.DedoVEVU_Factors(month) : 1.0;
}

// Week part 2 reads the weekend and every other value the workdays. Bought power is converted from
// the fuel's own unit to kWh, so that units with different fuels can be added.
double UnitEnergies::power(int weekPart, int unit, int consumer, int dayPart, int c,
                           HeatEnergyType type) const {
    const DayType dayType = weekPart == 2 ? DayType::Weekend : DayType::Workday;
    const UnitClassResult& result = run_.supply.units.at(unit - 1).classes(dayType)(c);
    const DayPart part = partAt(dayPart);
    const HeatConsumer of = consumerAt(consumer);
    if (type == HeatEnergyType::Produced) return result.produced(part, of);
    return result.bought(part, of) * double(this->unit(unit).kwhPerAmount());
}

// Adds the scaled powers of the units from first to last, cut to those that exist, and multiplies
// by the class's hours. Consumer 0 takes all three. Week part 0 reads the workday powers. The
// result is not yet weighted by the week part's share of the week; the caller does that.
double UnitEnergies::energy(int weekPart, int dayPart, int first, int last, int consumer, int month, int c,
                            HeatEnergyType type, bool followSplit) const {
    int read = weekPart == 0 ? 1 : weekPart;
    if (followSplit && !split_) read = 1;
    if (!split_ && read == 2) read = 1;  // the run has the weekends in the workdays' powers
    const double hours = hourWeight(dayPart, month, c);
    if (hours == 0) return 0;
    double sum = 0;
    for (int place = std::max(first, 1); place <= std::min(last, UnitNr()); ++place) {
        for (int j = 1; j <= 3; ++j) {
            if (consumer != 0 && j != consumer) continue;
            // Each consumer has its own scale, so it must be applied before the consumers are
            // added.
            const double scale =
                scale_[place - 1](month, partAt(dayPart), consumerAt(j), static_cast<int>(type));
            sum += consumerFactor(j, month) * scale * power(read, place, j, dayPart, c, type);
        }
    }
    return hours * sum;
}

// Adds powers and not energies: neither hours nor scales enter, and hot water takes entry 0 of its
// factors where energy() takes the month's.
double UnitEnergies::Get_KVI_HEATGENW_All(int weekPart, int consumer, int dayPart, int c,
                                          HeatEnergyType type) const {
    const int read = split_ && weekPart == 2 ? 2 : 1;
    const HotWaterOptions& hotWater = run_.inputs->hotWaterOptions;
    const double factor = consumer == 3 && hotWater.DedoVEVU_Aktiv ? hotWater.DedoVEVU_Factors(0) : 1.0;
    double sum = 0;
    for (int place = 1; place <= UnitNr(); ++place)
        sum += factor * power(read, place, consumer, dayPart, c, type);
    return sum;
}

// Reads the supply's yearly figures directly, without classes or scales. Unit 0 adds up all units,
// and a unit beyond the last gives 0. Bought amounts are converted to kWh before they are added.
double referenceEnergy(const Run& run, const HeatSelection& selection) {
    const auto& units = run.inputs->HeatingSystem.units;
    const int count = static_cast<int>(std::min(units.size(), run.supply.units.size()));
    if (selection.unit > count) return 0;
    const auto of = [&](int place) {
        const double figure =
            run.supply.units[place - 1].yearly(stepOf(selection.energyType), consumerAt(selection.consumer));
        return selection.energyType == HeatEnergyType::Bought ? figure * units[place - 1].kwhPerAmount()
                                                              : figure;
    };
    if (selection.unit > 0) return of(selection.unit);
    double sum = 0;
    for (int place = 1; place <= count; ++place) sum += of(place);
    return sum;
}

HeatLookup GetValue(const Run& run, const HeatSelection& selection) {
    const UnitEnergies energies(run);
    const int N = energies.UnitNr();
    const bool S = energies.DayTypeSplit();
    const HeatEnergyType type = selection.energyType;
    HeatLookup lookup;
    HeatValueTable& value = lookup.HeatValue;

    const int u = selection.unit;
    const int k = selection.consumer;
    // For a unit that the run does not have the table is left as it was constructed, and the
    // reference is 0 too.
    if (u <= N) {
        for (int m : months) {
            for (int d = 1; d <= 2; ++d) {
                for (int c : energies.classes()) {
                    // Each getter gives a week part as if every day were of it; the week weighs them.
                    const auto add = [&](int consumer, int unit, const auto& getter) {
                        // With split day types each week part has its own powers. Without them one
                        // figure is divided between the two by the same weights that the
                        // constructor used.
                        if (S) {
                            value(consumer, unit, d, 1, m) += workdayWeight * getter(1);
                            value(consumer, unit, d, 2, m) += weekendWeight * getter(2);
                        } else {
                            const double g = getter(0);
                            value(consumer, unit, d, 1, m) += g * workdayWeight;
                            value(consumer, unit, d, 2, m) += g * weekendWeight;
                        }
                    };
                    if (u == 0 && k == 0) {
                        add(0, 0, [&](int w) {
                            return energies.GetEnergyFor_Std_AllUnits_All(w, d, N, m, c, type);
                        });
                        for (int j = 1; j <= 3; ++j)
                            add(j, 0, [&](int w) {
                                return energies.GetEnergyFor_Std_AllUnits_User(w, d, N, j, m, c, type);
                            });
                    } else if (u == 0) {
                        // With a single consumer chosen, entry 0 holds that consumer alone and not
                        // the sum of entries 1 to 3, which are still filled for each.
                        add(0, 0, [&](int w) {
                            return energies.GetEnergyFor_Std_AllUnits(w, d, N, k, m, c, type);
                        });
                        for (int j = 1; j <= 3; ++j)
                            add(j, 0, [&](int w) {
                                return energies.GetEnergyFor_Std_AllUnits(w, d, N, j, m, c, type);
                            });
                    } else {
                        // With a single unit chosen, unit entry 0 holds that unit's figures.
                        add(0, 0, [&](int w) { return energies.GetEnergyFor_Std(w, d, u, k, m, c, type); });
                        for (int j = 1; j <= 3; ++j)
                            add(j, 0,
                                [&](int w) { return energies.GetEnergyFor_Std(w, d, u, j, m, c, type); });
                    }
                    // Each unit's own figures, for the picture and the exports.
                    for (int v = 1; v <= N; ++v) {
                        if (k == 0)
                            add(0, v, [&](int w) {
                                return energies.GetEnergyFor_Std_AllUnits_One(w, d, v, m, c, type);
                            });
                        else
                            add(0, v,
                                [&](int w) { return energies.GetEnergyFor_Std(w, d, v, k, m, c, type); });
                        for (int j = 1; j <= 3; ++j)
                            add(j, v, [&](int w) {
                                return energies.GetEnergyFor_Std_OneUnits_User(w, d, v, j, m, c, type);
                            });
                    }
                }
            }
            // Totals over week parts and day parts. The whole day is added from the two lines
            // before it, so their order matters: with 50 and 20 by day and 30 and 10 by night,
            // these give 70 and 40, and the whole gives 110.
            for (int consumer = 0; consumer <= 3; ++consumer) {
                for (int unit = 0; unit <= N; ++unit) {
                    const auto at = [&](int d, int w) -> double& { return value(consumer, unit, d, w, m); };
                    at(1, 0) = at(1, 2) + at(1, 1);
                    at(2, 0) = at(2, 2) + at(2, 1);
                    at(0, 0) = at(2, 0) + at(1, 0);
                    at(0, 1) = at(2, 1) + at(1, 1);
                    at(0, 2) = at(2, 2) + at(1, 2);
                }
            }
        }
    }

    lookup.reference = referenceEnergy(run, selection);
    // The check line compares the year entry, which no step above fills, with the reference.
    const double year = value(0, 0, 0, 0, 0);
    const double factor = year > 0 ? lookup.reference / year : 1;
    lookup.Slach = "Calc:" + formatNumber(year, u"0") + " Facit:" + formatNumber(lookup.reference, u"0") +
                   " Factor" + formatNumber(factor, u"0.000000");
    return lookup;
}

// Fills the year entries, then unit entry 0 as the sum of units 1 to `units`. That replaces what
// GetValue put there for a single chosen unit. Entries are assigned and not added to, so old
// totals do not count twice.
void sumYearAndUnits(HeatValueTable& table, int units) {
    for (int consumer = 0; consumer <= 3; ++consumer)
        for (int unit = 1; unit <= units; ++unit)
            for (int d = 0; d <= 2; ++d)
                for (int w = 0; w <= 2; ++w) {
                    double sum = 0;
                    for (int m : months) sum += table(consumer, unit, d, w, m);
                    table(consumer, unit, d, w, 0) = sum;
                }
    // This comes after the years, because it also adds up the units' year entries.
    for (int consumer = 0; consumer <= 3; ++consumer)
        for (int d = 0; d <= 2; ++d)
            for (int w = 0; w <= 2; ++w)
                for (int m : yearAndMonths) {
                    double sum = 0;
                    for (int unit = 1; unit <= units; ++unit) sum += table(consumer, unit, d, w, m);
                    table(consumer, 0, d, w, m) = sum;
                }
}

// Quantities 1 to 5 are need, produced, bought in kWh, produced per bought, and source heat. Day
// part 0 gives the larger of day and night, and consumer 0 the sum of the consumers.
float DayPower(const Run& run, int unit, int quantity, int dayPart, int consumer, int c) {
    const auto& units = run.inputs->HeatingSystem.units;
    const auto refuseOutside = [](int index, int first, int last) {
        if (index < first || index > last) throwRangeError(index, first, last);
    };
    // The checks come before the indexing below. In a run without units every unit number is
    // refused.
    refuseOutside(unit, 1, static_cast<int>(std::min(units.size(), run.supply.units.size())));
    refuseOutside(quantity, 1, 5);
    refuseOutside(dayPart, 0, 2);
    refuseOutside(consumer, 0, 3);
    refuseOutside(c, TempClasses::first, TempClasses::last);
    const PrimärEnergiUnits& supplyUnit = units[unit - 1];
    const UnitClassResult result = run.supply.weekMean(unit - 1, c);
    // Solar cells answer here before day part and consumer are looked at, so neither changes their
    // figure.
    if (supplyUnit.isSolarCells() && quantity == 2) {
        // Its electricity over the class's hours, kW.
        const double hours = run.statistics.Kv_ClassHours(DayPart::WholeDay, c);
        const double wattHoursPerM2 =
            result.SolCellEnergy(DayPart::Day) + result.SolCellEnergy(DayPart::Night);
        // 5 Wh/m² on 200 m² are 1 kWh, and over 4 hours 0.25 kW. A class without hours gives 0.
        return hours > 0
                   ? static_cast<float>(wattHoursPerM2 * run.inputs->building.Bv_Totalyta / 1000 / hours)
                   : 0;
    }
    const float toKwh = supplyUnit.kwhPerAmount();
    const auto of = [&](DayPart part) -> float {
        const auto sum = [&](const ConsumerPowers& powers) {
            return consumer == 0 ? sumOf(powers, part) : powers(part, consumerAt(consumer));
        };
        switch (quantity) {
            case 1: return sum(result.need);
            case 2: return sum(result.produced);
            case 3: return sum(result.bought) * toKwh;
            case 4: {
                const float bought = sum(result.bought) * toKwh;
                // 6 produced from 2 bought give 3. A unit that buys next to nothing gets 0 instead
                // of a huge or infinite ratio.
                return std::abs(bought) < 0.00001f ? 0 : sum(result.produced) / bought;
            }
            default: return sum(result.sourceHeat);
        }
    };
    // For quantity 4 this compares the ratios themselves: 3 by day and 4 by night give 4.
    if (dayPart == 0) return std::max(of(DayPart::Day), of(DayPart::Night));
    return of(partAt(dayPart));
}
