#pragma once

#include "engine/balance/balance_state.h"

/// Fixes the air flows of a class by the rules of its system type, the temperature at which the air enters
/// the rooms, and how far the radiators must warm it.
ClassAir setClassAirFlows(DayTypeBalance& day, int c);
