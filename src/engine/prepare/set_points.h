#pragma once

#include "results/prepared_tables.h"

struct DayTypePass;
struct Project;
struct Run;
struct SetPoints;

/// The set-points as entered, in every class.
ClassSetPoints SetClassSetPoints(const SetPoints& entered);

/// Takes in what the last pass found, for every day type: its own room temperatures, and how much of a night
/// set-back is reached. The reach is judged by the night balance temperatures of `inForce`: the working day
/// between the two calculations of the year, the day type being calculated in a further pass for the fans'
/// heat.
void AdjustClassSetPoints(const Project& project, Run& run, DayType inForce);

/// Starts the rooms at the heating set-point below 0 °C and at the highest allowed temperature from there up.
void ResetClassBalance(DayTypePass& pass);
