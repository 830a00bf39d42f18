#pragma once

#include "engine/balance/balance_state.h"

/// The heat that the radiators give: for the building's own losses, and to warm cool supply air.
void heatRooms(PartBalance& balance);

/// Notes the class's heating powers as candidates for the peaks.
void noteHeatingPeaks(PartBalance& balance);
