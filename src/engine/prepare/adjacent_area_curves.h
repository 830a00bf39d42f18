#pragma once

// The controlled adjacent area over the outdoor temperature, as its dialog draws it.

#include <vector>

#include "engine/prepare/adjacent_area_temperature.h"

struct ClimateClass;
struct Project;
struct Run;

/// One class of a day part.
struct AdjacentPoint {
    float outdoorTemp = 0;  ///< °C
    AdjacentState state;
    float returnTemp = 0;  ///< the building's return air, °C
};

struct AdjacentCurves {
    PerDayPart<std::vector<AdjacentPoint>> points;  ///< the classes with hours, from the coldest
    PerDayPart<double> heating;                     ///< the year's heat for the day part, Wh
    PerDayPart<double> cooling;                     ///< the year's cooling, Wh
};

/// The area beside the building of `run`, class by class on the working days.
AdjacentCurves adjacentAreaCurves(const ExternalBuildingPart& area, const Project& project,
                                  const ClimateClass& climate, const Run& run);
