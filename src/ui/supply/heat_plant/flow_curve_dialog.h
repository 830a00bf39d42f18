#pragma once

#include "project/supply/circuit_temperatures.h"
#include "ui/kit/dialog.h"

/// A circuit's flow and return temperatures against the outdoor temperature: the two ends and the break
/// points between them. OK refuses outdoor temperatures out of order.
class FlowCurveDialog : public DraftDialog<FlowCurve> {
public:
    /// `working` holds the break points of an earlier opening, the first one first. Those beyond the curve's
    /// count come back when the count is raised, and the dialog leaves there every break point it ends with,
    /// whether it is confirmed or not.
    FlowCurveDialog(const QString& heading, FlowCurve curve, QWidget* parent,
                    std::vector<CircuitPoint>* working = nullptr);
    ~FlowCurveDialog() override;

    int breakCount() const { return static_cast<int>(draft().breakPoints.size()); }
    void setBreakCount(int count);

protected:
    bool confirm() override;

private:
    CircuitPoint& shown();
    int shownPoint_ = 1;               ///< the break point in the middle row, from 1
    std::vector<CircuitPoint> spare_;  ///< break points beyond the count, kept for a higher one
    std::vector<CircuitPoint>* working_;
};

/// The flow temperature of the hot water.
class HotWaterFlowDialog : public DraftDialog<float> {
public:
    HotWaterFlowDialog(float FrWaterFram, QWidget* parent);
};
