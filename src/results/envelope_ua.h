#pragma once

#include "core/indices.h"

/// The heat-loss factors of the envelope that a run works with, thermal bridges included.
struct EnvelopeUA {
    PerFacade<float> wall;     ///< opaque part of each facade, W/K
    PerFacade<float> windows;  ///< W/K
    PerFacade<float> doors;    ///< W/K
    float opaqueRoof = 0;      ///< W/K
    float roofWindows = 0;     ///< W/K
    float base = 0;            ///< towards the ground, W/K
    float adjacentArea = 0;    ///< towards the controlled adjacent area, W/K
    float wallsAndRoof = 0;    ///< together, roof windows included, times a study's factors, W/K
    float openings = 0;        ///< windows and doors of all facades, W/K

    /// Everything that faces the outdoor air, W/K.
    double toOutdoorAir() const { return static_cast<double>(openings) + wallsAndRoof; }

    bool operator==(const EnvelopeUA&) const = default;
};
