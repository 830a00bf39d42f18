#pragma once

#include "printing/charts/chart.h"
#include "project/hvac/typed_flows.h"
#include "ui/kit/dialog.h"

/// An axis from 0 that holds `extent`: it ends at the first of 2 to 9 tenths of the next power of ten that
/// does, or at that power, and is labelled at every tenth of the power, with a grid line at every hundredth.
AxisScale sfpCurveScale(double extent);

/// How the specific fan power varies with the air flow, with a place to try a flow.
class SfpCurveDialog : public DraftDialog<ClimateControl> {
public:
    /// The older layout has a fixed design point, and draws in percent of it.
    enum class Layout { Current, Older };

    SfpCurveDialog(ClimateControl control, BuildingSize size, Layout layout, QWidget* parent);

    /// Opens the dialog beside `opener`, which stays in use. Its OK brings the curve, the design point and
    /// the speed control back into `control`, which lives in the opener's draft.
    static SfpCurveDialog* openBeside(Dialog* opener, ClimateControl& control, BuildingSize size,
                                      Layout layout);

private:
    void addCurve(Form form);
    void addDesignPoint(Form form);
    void addTest(Form form);
    /// A flow (l/s·m²) that is typed in a unit of the user's choice.
    Row addFlow(Form form, const QString& label, const Bound<double>& flow, const Bound<int>& unit,
                const QString& name);
    void takeTestPoint(bool withFlow);

    /// Flows typed in percent are shares of the design flow as it is now.
    AirFlowBasis basis() const;
    float testFlow() const { return AirFlowFromUnit(static_cast<float>(testTyped_), testUnit_, basis()); }
    double shownBreakFlow() const;
    void typeBreakFlow(double typed, AirFlowUnit unit);

    float sfpAt(float flow) const;
    Chart chart() const;
    QString description() const;

    const BuildingSize size_;
    const Layout layout_;
    /// The curve that the project had when the dialog opened. A typical curve chosen in place of another
    /// starts from ten times the design SFP as its highest.
    FanCurveKind storedKind_;
    // A flow box keeps its number when its unit changes: the number is then read in the new unit.
    double testTyped_ = 0;
    AirFlowUnit testUnit_ = AirFlowUnit::l_s_m2;
    double breakTyped_ = 0;
    AirFlowUnit breakUnit_ = AirFlowUnit::l_s_m2;
    float breakFromTyped_ = 0;  ///< the break flow that breakTyped_ gave, l/s·m²
};
