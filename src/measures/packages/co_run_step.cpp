/*
 * Picks the measures that one step over a co-run applies, writes a zone's change stamp as text,
 * and sums the zones' bought energy into electricity and other fuel.
 */
#include "measures/packages/co_run_step.h"

#include "core/number_input.h"
#include "core/texts.h"
#include "project/project.h"

std::vector<int> measuresOfStep(const TotalAnalysClass& package, int m) {
    if (m <= 0) return {};
    const int group = package.Åtgärd(m).KombinationsIndex;
    if (group <= 0 || TextToValue(package.groups(MeasureGroupKind::Combination, group).GruppVal) == 1)
        return {m};
    std::vector<int> members;
    for (int place = 1; place <= package.AntalÅtgärder(); ++place)
        if (package.Åtgärd(place).KombinationsIndex == group) members.push_back(place);
    return members;
}

QString zoneFileId(double Pv_ChangeTime) {
    if (Pv_ChangeTime == neverChanged) return Strings(2470);  // Never changed
    return QString::number(Pv_ChangeTime, 'f', 0);
}

void CoRunUnitEnergies::addZone(const std::vector<UnitEnergy>& units, float areaWeight) {
    constexpr int electricity = 3;
    // Adds to the running sums, which nothing here resets: 1000 kWh at an area weight of 0.25
    // raises its sum by 250.
    for (const UnitEnergy& unit : units)
        (unit.FuelNr == electricity ? CoRunUnitEl : CoRunUnitOther) += unit.bought * areaWeight;
}
