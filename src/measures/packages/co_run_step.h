#pragma once

// What one step of an analysis over a co-run needs besides the zones' runs.

#include <QString>
#include <vector>

#include "project/measures/measure_package.h"

/// The measures that a step of measure `m` applies, in their order: those of its combination group unless
/// the group applies only its own measure, else `m` alone; none for `m` 0.
std::vector<int> measuresOfStep(const TotalAnalysClass& package, int m);

/// A zone's change stamp as the co-run shows it.
QString zoneFileId(double Pv_ChangeTime);

/// One supply unit's bought energy over the year, kWh.
struct UnitEnergy {
    int FuelNr = 0;  ///< 3 is electricity
    float bought = 0;
};

/// The heating units' bought energy of all zones, each zone by its area weight, kWh.
struct CoRunUnitEnergies {
    float CoRunUnitEl = 0;
    float CoRunUnitOther = 0;

    void addZone(const std::vector<UnitEnergy>& units, float areaWeight);
};
