/*
 * Computes the twelve monthly bars from the latest run, for the whole week or one day type, and
 * gives the same array to the chart and the legend so that picture and figures agree; the layout
 * comes first, and without a run both keep what they had.
 */
#include "ui/results/balance/balance_month_window.h"

#include "core/texts.h"
#include "printing/results/balance_charts.h"
#include "printing/results/balance_sheets.h"
#include "results/run.h"
#include "ui/kit/workspace.h"

EnergyBalanceMonth::EnergyBalanceMonth(Workspace& workspace, QWidget* parent, std::optional<DayType> dayType)
    : BalanceWindow(workspace, parent),
      dayType_(dayType),
      chart_(new ChartView({480, 520})),
      legend_(new BalanceLegend) {
    setWindowTitle("Energibalans månadsvis");  // in every language, as the table
    setObjectName("EnergyBalanceMonth");
    layOutBars(chart_, legend_,
               [this](const Run& run) -> Printout {
                   // The bars are computed when "Skriv ut" is pressed, not when the window is
                   // made, and the job carries them by value.
                   return
                       [bars = monthBalance(run, dayType_)](PrintJob& job) { printMonthBalance(job, bars); };
               },
               {{"År", BalanceViewKind::Year},
                {"Temp", BalanceViewKind::Temperature},
                {"Dag", BalanceViewKind::Day}});
    DrawEnergyBalanceM();
}

void EnergyBalanceMonth::DrawEnergyBalanceM() {
    const Run* run = workspace_.run();
    if (!run) return;
    const std::array<BalanceBar, 12> bars = monthBalance(*run, dayType_);
    chart_->setChart(balanceChart(bars));
    legend_->show(bars);
}
