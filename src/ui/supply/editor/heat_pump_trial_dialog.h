#pragma once

#include <functional>

#include "engine/supply/unit_trials.h"
#include "ui/kit/dialog.h"

/// Shows what a heat pump would do for the building on its own.
class HeatPumpTrialDialog : public Dialog {
public:
    /// `test` runs the test, once at the start and again at each press of the window's own button.
    HeatPumpTrialDialog(std::function<HeatPumpTrial()> test, QWidget* parent);

private:
    std::function<HeatPumpTrial()> test_;
    HeatPumpTrial trial_;
};
