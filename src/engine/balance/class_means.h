#pragma once

// Mean air flows of the year and mean temperatures of the months.

#include "engine/balance/balance_state.h"

/// Adds a balanced class to the sums.
void addToMeans(const PartBalance& balance);

/// Turns the sums into means when all classes are added.
void closeMeans(DayTypeBalance& day);
