#pragma once

#include "printing/pages/print_job.h"

struct Project;
struct Run;

/// The heat-dimensioning sheet: the design heating power of the building and of the heating battery, with the
/// choices of the design-power record and the figures between, day and night side by side.
void PrintHeatDimensioningSheet(PrintJob& job, const Project& project, const Run& run, DayType dayType);
