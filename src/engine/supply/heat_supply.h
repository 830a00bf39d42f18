#pragma once

// Turns the building's need for heat into bought energy, cost and CO2.
//
//     HeatSupply supply(system, site, dayType, results);   // for each day type
//     for (int c : classes) supply.AddEnergy(c, need);
//     ...
//     SumEnergy(results, system, year);                    // once, after the last day type

#include "engine/supply/supply_site.h"
#include "results/supply_results.h"

struct Primärenergi;

/// Serves the classes of one day type. Making one forgets what `results` held of that day type, so a day type
/// can be calculated again. The weekend starts from nothing of the working day's: each class's unit powers
/// are written whole when the class is offered, so values carried over would be overwritten, and the year
/// adds the two day types by their shares of the week.
class HeatSupply {
public:
    HeatSupply(const Primärenergi& system, SupplySite site, DayType dayType, SupplyResults& results);

    // A user category's electricity and the solar cells' share of it are in solar_cell_demand.h, the
    // older sums of the year in older_supply_sums.h.
    /// Offers the need of class `c`, in kW for the whole building, to the units in their order. Gives what is
    /// left, summed over day, night and consumers.
    float AddEnergy(int c, const ConsumerPowers& need);

    /// The need of some class was not met.
    bool hasShortfall() const { return hasShortfall_; }

    /// The yield of the solar unit at `index` of the system's units in class `c`: its 24-hour mean, W.
    float SolarProdFast(std::size_t index, int c) const;

    /// What the unit at `index` did in class `c`, once AddEnergy has been called for it. This is also where
    /// the balance books the electricity of solar cells, which take no part in AddEnergy.
    UnitClassResult& unitResult(std::size_t index, int c) {
        return results_.units.at(index).classes(dayType_)(c);
    }

private:
    const Primärenergi& system_;
    SupplySite site_;
    DayType dayType_;
    SupplyResults& results_;
    bool hasShortfall_ = false;
};

/// The hours that turn the classes' powers into a year.
struct SupplyYear {
    const ClassStatistics& statistics;
    const WholeDayClassTable& Kv_ClassRunHours;  ///< the hours that the run counts
    PerDayType<float> dayTypeShare{1, 0};        ///< of the week; 1 and 0 when weekends are not set apart
    PerMonth<float> operatingShare =
        PerMonth<float>::filledWith(1);  ///< of each month that the building runs
    /// Some months are partly closed. Each day type's classes then spread over the months by their hours
    /// in operation alone, without the day type's share of the week.
    bool closesPartOfYear = false;
};

/// Sums the classes into each unit's year and months, peaks and tariff bill, and groups the units in
/// `results.Combined`. Calling it again gives the same figures.
void SumEnergy(SupplyResults& results, const Primärenergi& system, const SupplyYear& year);

/// The highest electric power that the units draw together in any class, kW. A heat pump and the electric
/// boiler that helps it run together, so their powers add up class by class.
void Set_MaxElectricalPower(SupplyResults& results, const Primärenergi& system, const SupplyYear& year);

/// The mean of the solar cells' SolCellEnergy over the classes of a month, weighted by their hours, Wh/m².
/// Unless the unit exports its surplus, only the month's operating share counts.
float SolCellMonthEnergy(const SupplyResults& results, const Primärenergi& system, std::size_t index,
                         const SupplyYear& year, DayPart part, int month);
