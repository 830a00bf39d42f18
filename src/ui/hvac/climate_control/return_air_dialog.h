#pragma once

#include "engine/ventilation/return_air_mixing.h"
#include "ui/kit/dialog.h"

/// What the flows of a unit with return air come to: the supply temperature, and the efficiency that one heat
/// exchanger alone would need for it. It stays open beside the main window. It works on `unit`, which keeps
/// its flows and temperatures for the next time, whether the dialog closes by OK or not; the exchangers are
/// chosen afresh each time.
class ReturnAirDialog : public Dialog {
public:
    ReturnAirDialog(ReturnAirUnit& unit, QWidget* parent);

    /// The efficiency that the flows come to, %: what OK brings into the project.
    float draft() const { return efficiency_; }

private:
    /// Follows the flows through the unit after every change.
    void update();

    ReturnAirUnit& unit_;
    bool roomSide_ = false;              ///< a heat exchanger between the mixing point and the rooms
    bool outdoorSide_ = false;           ///< one between the mixing point and the outdoors
    double roomSideEfficiency_ = 80;     ///< %
    double outdoorSideEfficiency_ = 80;  ///< %
    float efficiency_ = 0;
    bool unitChosen_ = false;    ///< the edit under way is a choice of flow unit
    bool unitSentence_ = false;  ///< the result is told as that choice tells it, until the next edit
};

/// Pen widths of the flows in the picture, in the unit's proportions: the smallest of the exhaust, supply,
/// outdoor and leaving flows is drawn 20 wide, the others in proportion from 5 to 40; 0 for a flow too small
/// to draw.
struct FlowWidths {
    int exhaust, leaving, returned, outdoor, supply;
};
FlowWidths flowWidths(const ReturnAirUnit& unit);
