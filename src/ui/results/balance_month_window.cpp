/*
 * Shows the latest run's heat balance as twelve monthly bars beside a table of the same figures,
 * with buttons to print, close or change view. The constructor builds the layout and then draws
 * once. Drawing and printing both call monthBalance with the day type given at construction, so
 * screen and paper agree.
 */
#include "ui/results/balance_month_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/texts.h"
#include "printing/results/balance_charts.h"
#include "printing/results/balance_sheets.h"
#include "results/run.h"
#include "ui/kit/print_command.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/workspace.h"

EnergyBalanceMonth::EnergyBalanceMonth(Workspace& workspace, QWidget* parent, std::optional<DayType> dayType)
    : BalanceWindow(workspace, parent),
      dayType_(dayType),
      chart_(new ChartView({480, 520})),
      legend_(new BalanceLegend) {
    setWindowTitle(Strings(32539));  // Energy balance by month
    setObjectName("EnergyBalanceMonth");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top, 1);
    chart_->setMinimumWidth(480);
    // The chart takes the spare width. Adding both widgets to the layout also makes the window
    // their owner.
    top->addWidget(chart_, 1);
    top->addWidget(legend_, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto* printButton = new QPushButton(Strings(38));
    printButton->setObjectName("Print");
    // The bars are worked out at the click and held by value, so the job does not need the run
    // again. Without a run the click does nothing.
    connect(printButton, &QPushButton::clicked, this, [this] {
        if (const Run* run = workspace_.run())
            print(this, workspace_,
                  [bars = monthBalance(*run, dayType_)](PrintJob& job) { printMonthBalance(job, bars); });
    });
    auto* cancel = new QPushButton(Strings(5020));
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(printButton, 0, Qt::AlignBottom);
    buttons->addWidget(cancel, 0, Qt::AlignBottom);
    buttons->addSpacing(24);
    buttons->addWidget(viewButtons({{Strings(10024), BalanceViewKind::Year},
                                    {Strings(27808), BalanceViewKind::Temperature},
                                    {Strings(481), BalanceViewKind::Day}}));
    // Must follow the adding of the buttons, as the tab order is taken from the layout.
    orderTabsByLayout(*this);
    buttons->addStretch();
    DrawEnergyBalanceM();
}

void EnergyBalanceMonth::DrawEnergyBalanceM() {
    const Run* run = workspace_.run();
    if (!run) return;
    const std::array<BalanceBar, 12> bars = monthBalance(*run, dayType_);
    chart_->setChart(balanceChart(bars));
    legend_->show(bars);
}
