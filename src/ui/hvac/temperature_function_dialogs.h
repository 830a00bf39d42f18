#pragma once

// Quantities that follow a temperature along a ramp between two level ends.

#include "project/hvac/climate_control.h"
#include "ui/kit/dialog.h"

/// The temperature of the air at the intake.
class IntakeCurveDialog : public DraftDialog<IntakeCurve> {
public:
    IntakeCurveDialog(IntakeCurve curve, QWidget* parent);
};

/// An air flow that follows the outdoor or the indoor temperature. Flows are l/s·m².
class ControlledFlowDialog : public DraftDialog<ControlledFlow> {
public:
    ControlledFlowDialog(ControlledFlow curve, bool byOutdoorTemp, float lowFlow, float fullFlow,
                         QWidget* parent);

private:
    bool moreFlowInWinter_;
};
