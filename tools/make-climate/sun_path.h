#pragma once

#include "make-climate/site_figures.h"

/// The sun as seen from the ground.
struct Sun {
    // A unit vector towards it.
    double up = 0;
    double south = 0;
    double west = 0;
    double beyondAtmosphere = 0;  ///< its radiation before it meets the air, W/m²

    /// Cosine of the angle at which it meets a surface; 0 behind the surface or below the horizon.
    double incidenceOn(Direction direction) const;
};

/// Where the sun stands in the middle of each hour of the year, by a clock `timeZone` hours ahead of UTC.
std::vector<Sun> sunPath(Position position, int timeZone);
