#pragma once

#include "core/units.h"
#include "ui/kit/dialog.h"

/// The temperature efficiency (%) of a counter-flow exchanger on the side of the smaller flow, from the
/// efficiency that it has with equal flows.
double unbalancedEfficiency(double supplyFlow, double exhaustFlow, double balancedEfficiency);

/// A calculator for that. It changes nothing in the project.
class UnbalancedFlowDialog : public Dialog {
public:
    explicit UnbalancedFlowDialog(QWidget* parent);

private:
    double supply_ = 5;
    double exhaust_ = 5;
    double efficiency_ = 80;
    AirFlowUnit unit_ = AirFlowUnit::l_s_m2;
};
