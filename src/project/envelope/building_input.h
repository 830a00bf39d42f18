#pragma once

// The quantities of the building dialog that follow from each other.

#include <optional>

#include "project/envelope/building.h"

/// Volume per floor area, in m to three decimals; nothing without floor area.
std::optional<double> roomHeightOf(const Building& building);

/// Works out the floor area where it is entered per storey, and then whichever of volume and room height is
/// not typed. A derived volume is cut to whole m³.
void deriveSize(Building& building, double& roomHeight);

/// The same direction within ±45°, or nothing: for a larger turn the facades must change places.
std::optional<float> angleWithinQuarter(double degrees);

/// Moves walls, windows and doors round the building, so that the south facade comes to face `newDirection`.
/// Solar protection and thermal bridges stay with their compass points.
void turnFacadesTo(Building& building, Facade newDirection);

/// The user's own value where that is chosen, otherwise the class that the heat storage falls in.
IndoorHeaviness indoorHeavinessOf(const Building& building);
void chooseIndoorHeaviness(Building& building, IndoorHeaviness heaviness);

/// The heaviness factor of a light (0), medium (1) or heavy (2) wall or roof.
float standardHeaviness(int heavinessClass);

/// What the leakage is compared with: roof and facades, and the base where that counts, m².
float enclosingArea(const Building& building);
/// Windows and doors are larger than the facade or roof that holds them.
bool hasOversizedOpenings(const Building& building);

/// Brings stored values into the form in which the dialog shows them.
void prepareBuildingInput(Building& building);
/// Derives the leakage factor and the heat storage from what was typed.
void finishBuildingInput(Building& building);

/// Whether a value has moved enough for its part to be no longer of standard construction.
bool differsNoticeably(float before, float after);
