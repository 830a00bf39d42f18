#pragma once

#include "core/indices.h"

class PrintJob;
struct Project;

/// The climate-control system of one day type: system, air flows, supply-air temperature, fans, heat
/// recovery, cooling, night cooling or airing, indoor temperatures, the fan's schedule and the detailed
/// air-handling data.
void PrintClimateSystemSheet(PrintJob& job, const Project& project, DayType dayType);
