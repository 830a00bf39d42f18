#pragma once

#include "engine/balance/balance_state.h"

/// Changes the temperature at which the supply air enters the rooms for the options that depart from the
/// control law: no heating after the recovery, demand control, and supply air that is not cooled.
void RoomInletTemp(DayTypeBalance& day, ClassAir& air);
