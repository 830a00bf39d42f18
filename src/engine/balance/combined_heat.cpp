/*
 * Repeats the solar-cell booking of a day type for a number of equal zones, without balancing the
 * rooms again. For each class and zone it asks every solar-cell unit for its share by day and
 * night, and adds the result to the run's term and to the class sums handed back. The second
 * overload drives the first on a copy of the run.
 */
#include "engine/balance/combined_heat.h"

#include "core/rounding.h"
#include "engine/balance/supply_hand_over.h"
#include "engine/day_type_pass.h"
#include "engine/supply/supply_site.h"
#include "engine/totals/bought_energy.h"
#include "project/project.h"

CombinedHeat SammanslagenVärmeberäkning(DayTypePass& pass, float areaZones) {
    const Primärenergi& system = pass.project.HeatingSystem;
    HeatSupply supply(system, supplySite(pass.project, pass.climate, pass.statistics), pass.dayType,
                      pass.run.supply);
    CombinedHeat combined;
    FysikalClass& solarCells = pass.tables.RunResult[Term::SolCellPart];
    // Only whole zones are booked: 2.7 counts as 3, and a result of 0 leaves the loops empty and
    // SolarCellsPresent false.
    const int zones = roundToInt(areaZones);
    for (int c : pass.statistics.classes())
        for (int zone = 1; zone <= zones; ++zone)
            for (std::size_t index = 0; index < system.units.size(); ++index) {
                const PrimärEnergiUnits& unit = system.units[index];
                if (!unit.isSolarCells()) continue;
                combined.SolarCellsPresent = true;
                UnitClassResult& result = supply.unitResult(index, c);
                for (DayPart part : dayParts) {
                    const SolarCellShare share = solarCellShare(pass, supply, index, part, c);
                    // With 5 made and 3 used, a unit with NoLimitSolarCell books 5, another 3.
                    const float booked = unit.solarCellUse.NoLimitSolarCell ? share.made : share.used;
                    solarCells.Ene_Add(part, booked);
                    combined.ClassSolarCellEnergy(c) += booked;
                    result.SolCellEnergy(part) = booked;
                }
            }
    Set_MaxElectricalPower(pass.run.supply, system, supplyYear(pass.project, pass.run));
    return combined;
}

CombinedHeatOfRun SammanslagenVärmeberäkning(const Run& run, const ClimateClass& climate, float areaZones) {
    // The pass writes into the run it is given, so it gets this copy and the caller's run stays as
    // it was.
    auto copy = std::make_shared<Run>(run);
    Project project = *run.inputs;
    const RunOptions options;
    DayTypePass pass{project, climate, options, DayType::Workday, *copy};
    CombinedHeatOfRun result{SammanslagenVärmeberäkning(pass, areaZones), copy};
    return result;
}
