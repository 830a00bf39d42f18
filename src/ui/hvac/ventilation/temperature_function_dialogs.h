#pragma once

// Quantities that follow a temperature along a ramp between two level ends.

#include "project/hvac/climate_control.h"
#include "ui/kit/dialog.h"

/// The temperature of the air at the intake.
class IntakeCurveDialog : public DraftDialog<IntakeCurve> {
public:
    IntakeCurveDialog(IntakeCurve curve, QWidget* parent);
};

/// A level of an air flow: in l/s·m² for the curve, and as it was typed, with its unit, for the eye.
struct FlowLevel {
    float perArea = 0;
    QString typed;
};

/// An air flow that follows the outdoor or the indoor temperature.
class ControlledFlowDialog : public DraftDialog<ControlledFlow> {
public:
    ControlledFlowDialog(ControlledFlow curve, bool byOutdoorTemp, FlowLevel low, FlowLevel full,
                         QWidget* parent);

private:
    bool moreFlowInWinter_;
};
