#pragma once

#include "project/supply/circuit_temperatures.h"
#include "ui/kit/dialog.h"

/// A circuit's flow and return temperatures against the outdoor temperature: the two ends and the break
/// points between them. OK refuses outdoor temperatures out of order.
class FlowCurveDialog : public DraftDialog<FlowCurve> {
public:
    FlowCurveDialog(const QString& heading, FlowCurve curve, QWidget* parent);

    int breakCount() const { return static_cast<int>(draft().breakPoints.size()); }
    void setBreakCount(int count);

protected:
    bool confirm() override;

private:
    CircuitPoint& shown();
    int shownPoint_ = 1;               ///< the break point in the middle row, from 1
    std::vector<CircuitPoint> spare_;  ///< break points beyond the count, kept for a higher one
};

/// The flow temperature of the hot water.
class HotWaterFlowDialog : public DraftDialog<float> {
public:
    HotWaterFlowDialog(float FrWaterFram, QWidget* parent);
};
