#pragma once

#include "engine/supply/unit_trials.h"
#include "ui/kit/dialog.h"

/// Shows what a heat pump would do for the building on its own.
class HeatPumpTrialDialog : public Dialog {
public:
    HeatPumpTrialDialog(const HeatPumpTrial& trial, QWidget* parent);
};
