#pragma once

// The air's way through the air-handling unit in one class and day part.

#include "engine/balance/balance_state.h"

/// Cooling recovery and the cooling battery, for supply air that is warmer than it should be.
void coolSupplyAir(PartBalance& balance);

/// Supply air that is warmer than required, in a system that does not cool it.
void passSupplyAirUncooled(PartBalance& balance);

/// Heat recovery and the heating battery.
void heatSupplyAir(PartBalance& balance);

/// Follows the air from the intake to the exhaust, and books what is done to it.
void treatAir(PartBalance& balance);
