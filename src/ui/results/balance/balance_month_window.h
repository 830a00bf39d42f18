#pragma once

#include <optional>

#include "ui/results/balance/balance_window.h"

/// "Energibalans månadsvis": the heat balance of each month as a stacked bar, beside the table of its terms.
class EnergyBalanceMonth : public BalanceWindow {
public:
    /// The months of the week, or of one day type.
    EnergyBalanceMonth(Workspace& workspace, QWidget* parent, std::optional<DayType> dayType = {});

    void redraw() override { DrawEnergyBalanceM(); }
    /// Draws the chart and its table from the latest run.
    void DrawEnergyBalanceM();
    const Chart& chart() const { return chart_->chart(); }
    const BalanceLegend& legend() const { return *legend_; }

private:
    std::optional<DayType> dayType_;
    ChartView* chart_;
    BalanceLegend* legend_;
};
