#pragma once

#include "core/units.h"
#include "ui/kit/dialog.h"

/// The temperature efficiency (%) of a counter-flow exchanger on the side of the smaller flow, from the
/// efficiency that it has with equal flows.
double unbalancedEfficiency(double supplyFlow, double exhaustFlow, double balancedEfficiency);

/// What the calculators below are given; they start from these.
struct UnbalancedFlows {
    double supply = 5;
    double exhaust = 5;
    double efficiency = 80;  ///< %, at balanced flows
    AirFlowUnit unit = AirFlowUnit::l_s_m2;
};

/// A calculator for that. It changes nothing in the project.
class UnbalancedFlowDialog : public Dialog {
public:
    explicit UnbalancedFlowDialog(QWidget* parent);

private:
    UnbalancedFlows flows_;
};

/// The same for an exchanger that is dimensioned for one of the two flows, in the way of the return-air
/// calculation: the efficiency of the larger flow, through the transfer units of the balanced rating. It
/// changes nothing in the project.
class DimensionedFlowDialog : public Dialog {
public:
    explicit DimensionedFlowDialog(QWidget* parent);

private:
    UnbalancedFlows flows_;
    double largestRise_ = 20;  ///< %, at unbalanced flow; noted, and not used
    int dimensionedFor_ = 0;   ///< 0 the supply air, 1 the extract air
};
