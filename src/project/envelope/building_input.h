#pragma once

// The quantities of the building dialog that follow from each other.

#include <optional>

#include "project/envelope/building.h"

/// Volume per floor area, in m to three decimals; nothing without floor area.
std::optional<double> roomHeightOf(const Building& building);

/// The least that the inner volume divided by the floor area can be, m. No building code lets a room be lower
/// than 2.1 m; an attic storey under a sloping roof averages less over its floor, and some give the volume
/// net of inner walls, so the bound lies well below. A building lower than this stands in no rooms, and its
/// leakage, which is air changes times the volume, would be next to nothing.
inline constexpr double lowestMeanRoomHeight = 1.6;
/// A floor area smaller than this, m², counts as none: the box shows it as 0, and the year divides by it.
inline constexpr double leastFloorArea = 0.01;
/// Whether the floor area counts as none.
bool hasNoFloorArea(const Building& building);
/// Whether the inner volume is too small for the floor area to stand in rooms: none at all, or less than
/// `lowestMeanRoomHeight` over the floor.
bool volumeTooSmallForFloor(const Building& building);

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
