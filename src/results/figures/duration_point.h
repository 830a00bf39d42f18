#pragma once

#include "core/indices.h"

struct ClassStatistics;

/// The weather at one place on a duration diagram's time axis.
struct DurationPoint {
    float fictiveTemp = 0;  ///< the outdoor temperature as the building's inertia smooths it, °C
    float outdoorTemp = 0;  ///< the mean real outdoor temperature there, °C
    int hours = 0;          ///< of the year that are as cold or colder, in whole tens
};

/// `share` runs from 0 at the coldest hour of the day part to 1 at its warmest.
DurationPoint durationPoint(const ClassStatistics& statistics, DayPart part, double share);
