#pragma once

#include "project/envelope/building.h"
#include "ui/kit/dialog.h"

/// Area and U-value of the doors and gates in each facade.
class DoorDialog : public DraftDialog<Doors> {
public:
    DoorDialog(const Doors& doors, QWidget* parent);
};
