#pragma once

#include "core/indices.h"

class PrintJob;
struct Run;

/// The state of the air-handling unit at one outdoor temperature, °C, on one page: the schematic with its
/// temperatures, the six bars and what the ducts tell of themselves. The temperature is kept within the day
/// part's classes, as the window keeps it.
void printClimateControlState(PrintJob& job, const Run& run, DayType dayType, DayPart part, float temp);
