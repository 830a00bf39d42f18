#pragma once

#include "core/indices.h"

struct Project;
struct ResultatClass;

/// Sums the room types' loads of one day type into `set.user` and the powers of lighting, persons and
/// machines. A load that follows from a schedule or from a number of persons is also stored in the project.
void CalcInternalLoads(Project& project, DayType dayType, ResultatClass& set);

/// Gives lighting, persons and machines the powers that `set.user` holds for both seasons, W/m².
void setLoadPowers(ResultatClass& set);

/// Fills `set.Exch` with the loads after the building's mass has moved `shiftShare` of the difference between
/// day and night to the other day part.
void ExchangeDayNightLoads(ResultatClass& set, float shiftShare);
