/*
 * Turns what the supply units did into a year's energy and hands it to the results. The run's
 * hours and day shares are gathered with the project's operating periods, SumEnergy works on them
 * in the run's own supply record, and the finished sums are then copied per use into the year's
 * terms.
 */
#include "engine/totals/bought_energy.h"

#include "core/texts.h"
#include "engine/prepare/operating_times.h"
#include "engine/supply/heat_supply.h"
#include "project/project.h"
#include "results/run.h"

SupplyYear supplyYear(const Project& project, const Run& run) {
    SupplyYear year{run.statistics, run.operation.Kv_ClassRunHours, run.dayTypeShare};
    year.closesPartOfYear = closesPartOfYear(project.operatingPeriods);
    // Without a monthly distribution in use, the months keep the operatingShare that a new
    // SupplyYear has.
    if (project.operatingPeriods.MonthDistrub_Control.inUse)
        for (int month : months)
            year.operatingShare(month) =
                project.operatingPeriods.MonthDistrub_Factors(OperatingRow::Total, month);
    return year;
}

void sumHeatSupply(const Project& project, Run& run) {
    SumEnergy(run.supply, project.HeatingSystem, supplyYear(project, run));
    if (!run.supply.OkCalc) run.warn(Strings(7478));  // The heating system does not cover the need
}

void CalcPrimaryEnergy(ResultatClass& year, const CombinedEnergy& supply, float floorArea) {
    const auto copy = [&](Term term, const EnergyTable& table, HeatConsumer consumer, EnergyStep step) {
        // Clears the whole term first, since only its energies are filled in below.
        year[term] = {};
        // From kWh to Wh/m²: 5000 kWh on 100 m² become 50 000. The floor area must not be 0.
        for (DayPart part : dayPartsAndWhole)
            year[term].setEne(part, table(part, consumer, step) / floorArea * 1000);
    };
    using enum EnergyStep;
    copy(Term::PrimEnergy_Radiator, supply.all, HeatConsumer::Radiators, Bought);
    copy(Term::PrimEnergy_Ventilation, supply.all, HeatConsumer::Ventilation, Bought);
    copy(Term::PrimEnergy_Hotwater, supply.all, HeatConsumer::HotWater, Bought);
    copy(Term::PrimEnergy_Total, supply.all, HeatConsumer::All, Bought);
    copy(Term::PrimEnergy_SolarCollector, supply.solarCollectors, HeatConsumer::All, Produced);
}
