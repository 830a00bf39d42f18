#pragma once

// Where the heat of a run came from: the energy of each supply unit by consumer, month, week part, day part
// and outdoor-temperature class, read from the per-class powers that the run keeps. Figures are for the whole
// building, in kWh, like the heating system's own. Bought energy is counted in kWh whatever the fuel.

#include <QString>

#include "project/supply/heating_system.h"
#include "results/run.h"

/// Consumers as the views count them: 0 all three, 1 radiators, 2 ventilation heating, 3 hot water.
using ViewConsumers = Range<0, 3>;
/// Units as the views count them: 0 the selection, 1.. the supply units in priority order.
using ViewUnits = Range<0, Primärenergi::maxUnits>;
/// Day parts 1 day, 2 night and week parts 1 workdays, 2 weekends; 0 is their sum.
using ViewParts = Range<0, 2>;

/// The energies of a selection: `HeatValue(consumer, unit, dayPart, weekPart, month)`, kWh. Consumer 0 and
/// unit 0 hold the selection; month 0 is left for the year sums of whoever needs them.
using HeatValueTable = Array<double, ViewConsumers, ViewUnits, ViewParts, ViewParts, YearAndMonths>;

enum class HeatEnergyType : std::int16_t { Produced = 0, Bought = 1 };

/// The weight of workdays and weekends in a week.
inline constexpr double workdayWeight = 5.0 / 7, weekendWeight = 2.0 / 7;

/// What the windows chose: a unit (0 all, or its place from 1), a consumer (0 all) and the energy type.
struct HeatSelection {
    int unit = 0;
    int consumer = 0;
    HeatEnergyType energyType = HeatEnergyType::Produced;
};

/// The energy getters over one run. Each gives the energy of one class, in one month (1..12) and day part
/// (1 day, 2 night), as if every day of the year were of the week part asked for (1 workdays, 2 weekends; 0
/// counts as 1); the caller weights the week parts. Units count from 1 in priority order.
///
/// Each unit's class energies are brought to the heating system's own figure for its month, day part and
/// consumer, so that they add up to it. That changes nothing where the building runs all year: there the
/// class hours and the month shares alone give the same figure.
class UnitEnergies {
public:
    explicit UnitEnergies(const Run& run);

    /// The units that the run calculated, as the heating system counts them.
    int UnitNr() const { return static_cast<int>(units_.size()); }
    const PrimärEnergiUnits& unit(int place) const { return units_.at(place - 1); }
    bool DayTypeSplit() const { return split_; }

    /// The general getter: units `first` to `last`, one consumer (1..3) or all three (0). `followSplit`
    /// reads the workdays' powers for the weekends unless the run calculated them on their own.
    double energy(int weekPart, int dayPart, int first, int last, int consumer, int month, int c,
                  HeatEnergyType type, bool followSplit = false) const;

    // The window's getters, as special cases of `energy`.
    double GetEnergyFor_Std_AllUnits(int weekPart, int dayPart, int count, int consumer, int month, int c,
                                     HeatEnergyType type) const {
        return energy(weekPart, dayPart, 1, count, consumer, month, c, type, true);
    }
    double GetEnergyFor_Std_AllUnits_User(int weekPart, int dayPart, int count, int consumer, int month,
                                          int c, HeatEnergyType type) const {
        return energy(weekPart, dayPart, 1, count, consumer, month, c, type);
    }
    double GetEnergyFor_Std_AllUnits_All(int weekPart, int dayPart, int count, int month, int c,
                                         HeatEnergyType type) const {
        return energy(weekPart, dayPart, 1, count, 0, month, c, type);
    }
    double GetEnergyFor_Std_AllUnits_One(int weekPart, int dayPart, int unit, int month, int c,
                                         HeatEnergyType type) const {
        return energy(weekPart, dayPart, unit, unit, 0, month, c, type);
    }
    double GetEnergyFor_Std_OneUnits_User(int weekPart, int dayPart, int unit, int consumer, int month, int c,
                                          HeatEnergyType type) const {
        return energy(weekPart, dayPart, unit, unit, consumer, month, c, type);
    }
    double GetEnergyFor_Std(int weekPart, int dayPart, int unit, int consumer, int month, int c,
                            HeatEnergyType type) const {
        return energy(weekPart, dayPart, unit, unit, consumer, month, c, type);
    }
    double GetEnergyFor_Std_One(int weekPart, int dayPart, int unit, int consumer, int month, int c,
                                HeatEnergyType type) const {
        return GetEnergyFor_Std(weekPart, dayPart, unit, consumer, month, c, type);
    }
    /// The units' summed power of one class, kW, without hours. The hot-water factor is the December
    /// before's, as there is no month.
    double Get_KVI_HEATGENW_All(int weekPart, int consumer, int dayPart, int c, HeatEnergyType type) const;
    /// No supply unit of this program is an inverter, so these give 0.
    double GetEnergyFor_Invert_AllUnits() const { return 0; }
    double GetEnergyFor_Invert() const { return 0; }

    /// The classes of the run, coldest first.
    ClassRange classes() const { return classes_; }

    /// The unit's power of a class for a week part, kW, before any hours.
    double power(int weekPart, int unit, int consumer, int dayPart, int c, HeatEnergyType type) const;

private:
    double hourWeight(int dayPart, int month, int c) const;
    double consumerFactor(int consumer, int month) const;

    const Run& run_;
    std::vector<PrimärEnergiUnits> units_;
    bool split_ = false;
    ClassRange classes_;
    bool hasMonths_ = false;
    /// `scale_[unit](month, dayPart, consumer, type)`: brings the class energies to the system's figure.
    std::vector<Array<double, Months, DayParts, HeatConsumers, Range<0, 1>>> scale_;
};

/// The heating system's yearly figure for a selection, kWh: what the lookup is checked against.
double referenceEnergy(const Run& run, const HeatSelection& selection);

/// The lookup of the distribution windows.
struct HeatLookup {
    HeatValueTable HeatValue;
    double reference = 0;  ///< the heating system's own yearly figure for the selection, kWh
    QString Slach;         ///< "Calc:… Facit:… Factor…", the selection's year against that figure
};

/// Fills the table for a selection. Every unit column holds that unit's own figures, whatever unit is
/// chosen; consumer 0 holds the chosen consumer, or all three.
HeatLookup GetValue(const Run& run, const HeatSelection& selection);

/// The sums of the year (month 0) of units 1..`units`, then the sum of the units in unit 0, as the exports
/// want them.
void sumYearAndUnits(HeatValueTable& table, int units);

/// The power of a unit in a class, for the energy curves: quantity 1 need, 2 produced, 3 bought (kW), 4
/// produced per bought, 5 taken from the heat source; day part 0 the larger of day and night; consumer 0
/// the three together. Over the week. A solar-cell unit's produced power is its electricity. A unit,
/// quantity, day part, consumer or class outside these throws a RangeError: no figure stands for a table that
/// is not there.
float DayPower(const Run& run, int unit, int quantity, int dayPart, int consumer, int c);
