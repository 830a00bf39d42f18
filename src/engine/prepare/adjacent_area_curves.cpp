/*
 * Tabulates how an adjacent area behaves over the outdoor temperature, beside a building whose run
 * is already calculated. For each day part it walks the classes from the coldest up, has GetATemp
 * solve the area's balance against the workday results, and keeps each state as a point while
 * summing the year's heat and cooling.
 */
#include "engine/prepare/adjacent_area_curves.h"

#include "engine/prepare/solar_radiation.h"
#include "engine/ventilation/return_air.h"
#include "project/project.h"
#include "results/run.h"

AdjacentCurves adjacentAreaCurves(const ExternalBuildingPart& area, const Project& project,
                                  const ClimateClass& climate, const Run& run) {
    const ClassStatistics& statistics = run.statistics;
    const DayTypeTables& tables = run.day(DayType::Workday);
    const SolarRadiation sun{project, climate, statistics};
    // AdjacentSurroundings refers to this table and its function to `sun`, so both must outlive
    // the loop.
    const ClassTable returnTemp = returnAirTemperatures(tables);
    const AdjacentSurroundings surroundings{statistics, returnTemp, project.building.Bv_Base.groundTemp,
                                            [&](Direction direction, Radiation kind, float outdoor) {
                                                return sun.SolarAtTemp(direction, kind, outdoor);
                                            }};
    AdjacentCurves curves;
    for (DayPart part : {DayPart::Night, DayPart::Day}) {
        for (int c = statistics.Kl_LowClass(DayPart::WholeDay);
             c <= statistics.Kl_HighClass(DayPart::WholeDay); ++c) {
            const float building = tables.system.Lv_ClassIndoorTemp(part, c);
            const AdjacentState state = GetATemp(area, surroundings, building, part, c);
            curves.points(part).push_back({statistics.Kv_ClassTemp(part, c), state, returnTemp(part, c)});
            // Power times hours: 500 W over 40 h adds 20 000 Wh.
            curves.heating(part) += double(state.Heat) * statistics.Kv_ClassHours(part, c);
            curves.cooling(part) += double(state.Cool) * statistics.Kv_ClassHours(part, c);
        }
    }
    return curves;
}
