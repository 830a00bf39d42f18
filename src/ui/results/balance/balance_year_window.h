#pragma once

#include "ui/results/balance/balance_window.h"

/// "Energibalans": the year's heat balance as three stacked bars, for the day, the night and the whole day,
/// beside the table of its terms.
class EnergyBalance : public BalanceWindow {
public:
    EnergyBalance(Workspace& workspace, QWidget* parent);

    void redraw() override { DrawEnergyBalance(); }
    /// Draws the chart and its table from the latest run.
    void DrawEnergyBalance();
    /// The months instead, in eighteen balance terms with a storage that closes each month.
    void DrawEnergyBalanceM();
    /// The months instead, as sixteen term energies in Wh/m²; the table stays as it is.
    void DrawEnergyBalanceMonth();

    const Chart& chart() const { return chart_->chart(); }
    const BalanceLegend& legend() const { return *legend_; }

private:
    ChartView* chart_;
    BalanceLegend* legend_;
};
