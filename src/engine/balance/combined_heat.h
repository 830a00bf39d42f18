#pragma once

// The heat supply's part of a day type's balance, done again on its own: for a building that is the sum of
// several zones of the same kind.

#include <memory>

#include "core/indices.h"

struct ClimateClass;
struct DayTypePass;
struct Run;

/// What the solar cells booked.
struct CombinedHeat {
    PerClass<float> ClassSolarCellEnergy;  ///< the solar-cell electricity of each class, all zones, Wh/m²
    bool SolarCellsPresent = false;        ///< some unit is solar cells
};

/// Starts the heat supply's energies of the pass's day type afresh, books the solar-cell electricity of every
/// class of the site once for each of `areaZones` zones into the day type's SolCellPart, and finds the
/// highest electric power of the units again. A unit that may not export its surplus counts only what the
/// building itself uses in the class and day part.
CombinedHeat SammanslagenVärmeberäkning(DayTypePass& pass, float areaZones);

/// The same on a copy of a finished run, for its working day. Gives what was booked, and the copy.
struct CombinedHeatOfRun {
    CombinedHeat booked;
    std::shared_ptr<const Run> run;
};
CombinedHeatOfRun SammanslagenVärmeberäkning(const Run& run, const ClimateClass& climate, float areaZones);
