#pragma once

#include "printing/charts/chart.h"
#include "project/hvac/typed_flows.h"
#include "ui/kit/dialog.h"

/// How the specific fan power varies with the air flow, with a place to try a flow.
class SfpCurveDialog : public DraftDialog<ClimateControl> {
public:
    /// The older layout has a fixed design point, and draws in percent of it.
    enum class Layout { Current, Older };

    SfpCurveDialog(ClimateControl control, BuildingSize size, Layout layout, QWidget* parent);

private:
    void addCurve(Form form);
    void addDesignPoint(Form form);
    void addTest(Form form);
    /// A flow (l/s·m²) that is typed in a unit of the user's choice.
    Row addFlow(Form form, const QString& label, const Bound<double>& flow, const Bound<int>& unit,
                const QString& name);
    void takeTestPoint(bool withFlow);

    float sfpAt(float flow) const;
    Chart chart() const;
    QString description() const;

    const BuildingSize size_;
    const Layout layout_;
    const float reference_;  ///< the flow that is 100 %, l/s·m²
    float testFlow_ = 0;     ///< l/s·m²
    AirFlowUnit testUnit_ = AirFlowUnit::l_s_m2;
    AirFlowUnit breakUnit_ = AirFlowUnit::l_s_m2;
};
