#pragma once

#include "project/envelope/building.h"
#include "ui/kit/dialog.h"

/// The building's angle as a field takes it: 350 becomes -10; a larger turn is held as typed.
Bound<double> buildingAngle(Building& building);

/// Turns the building up to 45° from south, and leads to the facade swap for larger turns.
class OrientationDialog : public DraftDialog<Building> {
public:
    OrientationDialog(const Building& building, QWidget* parent);
};
