#pragma once

#include "core/indices.h"

/// The heat-loss factors of the envelope that a run works with, thermal bridges included.
struct EnvelopeUA {
    PerFacade<float> wall;      ///< opaque part of each facade, W/K
    PerFacade<float> openings;  ///< windows and doors of each facade, W/K
    float roof = 0;             ///< W/K
    float base = 0;             ///< towards the ground, W/K
    float opaque = 0;           ///< walls and roof together, times a study's factors, W/K
    float adjacentArea = 0;     ///< towards the controlled adjacent area, W/K
    float allOpenings = 0;      ///< windows and doors together, W/K

    /// Everything that faces the outdoor air, W/K.
    double toOutdoorAir() const { return static_cast<double>(allOpenings) + opaque; }

    bool operator==(const EnvelopeUA&) const = default;
};
