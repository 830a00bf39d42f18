#pragma once

// The heat from fans, lighting, persons, equipment and sun.

#include "engine/balance/balance_state.h"

/// Finds and books the gains of a class. The fan power is known from the air path.
void bookFreeGains(PartBalance& balance);

/// Completes the year's heat from persons and sun, leaving out the classes that are too warm for it to count.
void closePersonAndSolarGains(DayTypeBalance& day);
