#pragma once

#include "project/envelope/building.h"
#include "ui/kit/dialog.h"

/// Area and U-value of the doors and gates in each facade, each either per facade or one for all. A switch
/// to one value asks first, since the other facades then take the south facade's value.
class DoorDialog : public DraftDialog<Doors> {
public:
    DoorDialog(const Doors& doors, QWidget* parent);

    /// The buttons under the columns: back to one value per facade, or the question whether to make them one.
    void switchAreas();
    void switchUValues();
    /// The answer to the question last asked.
    void answer(bool yes);

protected:
    bool confirm() override;

private:
    int areaHeading_;  ///< the texts of the column heads and of the buttons under them
    int uValueHeading_ = 1889;
    int areaButton_;
    int uValueButton_;
    int asking_ = 0;  ///< the question shown: 1 equal areas, 2 equal U-values, 0 none
    int help_ = 0;    ///< the help text shown, once a "?" is pressed
};
