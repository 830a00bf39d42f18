#pragma once

#include "results/prepared_tables.h"

struct DayTypePass;
struct SetPoints;

/// The set-points as entered, in every class.
ClassSetPoints SetClassSetPoints(const SetPoints& entered);

/// Takes in what the last pass found: its room temperatures, and how much of a night set-back is reached.
void AdjustClassSetPoints(DayTypePass& pass);

/// Starts the rooms at the heating set-point below 0 °C and at the highest allowed temperature from there up.
void ResetClassBalance(DayTypePass& pass);
