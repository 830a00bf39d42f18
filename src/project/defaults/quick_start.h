#pragma once

// A project started from a construction of the typical-building library, made to the user's main
// dimensions.

struct Project;

/// The size of a building of the quick start.
struct MainDimensions {
    float length = 40;  ///< along the south and north facades, m
    float width = 20;   ///< along the east and west facades, m
    float storeys = 3;  ///< above ground; may have decimals
};

/// Gives a loaded construction these dimensions. The room height is that of the construction. Facades,
/// windows and doors of the south and north take the length and those of the east and west the width,
/// windows keeping their share of the facade and doors their share of its length; roof and base follow the
/// floor area. All else of the construction stays.
void RescaleEnvelope(Project& project, const MainDimensions& size);
