#pragma once

// Adding, removing and moving units. Solar cells name the heaters that they feed by position, and here those
// settings follow the heaters. Places count from 1; a place that is not there, or a full list, gives false.

#include "project/supply/heating_system.h"

bool insertUnit(Primärenergi& system, PrimärEnergiUnits unit, int place);
/// The last remaining unit stays.
bool removeUnit(Primärenergi& system, int place);
bool swapUnits(Primärenergi& system, int place, int otherPlace);
