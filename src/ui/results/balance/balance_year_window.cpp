#include "ui/results/balance/balance_year_window.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/results/balance_charts.h"
#include "printing/results/balance_sheets.h"
#include "results/run.h"
#include "ui/kit/workspace.h"

EnergyBalance::EnergyBalance(Workspace& workspace, QWidget* parent)
    : BalanceWindow(workspace, parent), chart_(new ChartView({420, 520})), legend_(new BalanceLegend) {
    // The window and its buttons keep their words in every language, as the table does.
    setWindowTitle("Energibalans");
    setObjectName("EnergyBalance");
    // Its font size is the chart's fixed 10 points; the hidden Ok and the panel of chart options lay outside
    // the window, where nobody could reach them, and have no counterpart here.
    layOutBars(chart_, legend_,
               [this](const Run& run) -> Printout {
                   return [bars = yearBalance(run)](PrintJob& job) { printYearBalance(job, bars); };
               },
               {{"Månad", BalanceViewKind::Month},
                {"Temp", BalanceViewKind::Temperature},
                {"Dag", BalanceViewKind::Day}});
    DrawEnergyBalance();
}

void EnergyBalance::DrawEnergyBalance() {
    const Run* run = workspace_.run();
    if (!run) return;
    const std::array<BalanceBar, 3> bars = yearBalance(*run);
    chart_->setChart(balanceChart(bars));
    legend_->show(bars);
}

void EnergyBalance::DrawEnergyBalanceM() {
    if (const Run* run = workspace_.run()) {
        const MonthBalanceTerms terms = monthBalanceTerms(*run);
        chart_->setChart(monthBalanceTermsChart(terms));
        // The table takes the months too, as bars of the eighteen terms.
        std::array<BalanceBar, 12> bars;
        for (int m = 0; m < 12; ++m) {
            bars[m].name = chart_->chart().categories[m];
            using enum BalanceRow;
            static constexpr BalanceRow order[] = {
                Radiators, HeatingBattery, Sun,          Persons,     Fans,    Equipment,
                Lighting,  CoolingBattery, WaterCooling, FreeCooling, Walls,   Windows,
                Doors,     Roof,           Base,         Ventilation, Leakage, Storage};
            for (std::size_t term = 0; term < std::size(order); ++term)
                bars[m][order[term]] = terms.values[term][m];
            bars[m].toBuilding = terms.gains[m];
        }
        legend_->show(bars);
        // The months take the columns where the year's figures and unit stood; the rows of the tap water, the
        // drained water and the drain losses are not the months' and keep the year's.
        const std::array<BalanceBar, 3> year = yearBalance(*run);
        for (int row = 1; row <= 23; ++row) legend_->setText(row, 13, QString());
        const auto& legendRows = legendOrder();
        for (BalanceRow kept : {BalanceRow::TapWater, BalanceRow::DrainedWater, BalanceRow::DrainLosses}) {
            const auto at = std::find(legendRows.begin(), legendRows.end(), kept) - legendRows.begin();
            const int row = static_cast<int>(at < 9 ? at + 1 : at + 2);
            for (int column = 1; column <= 12; ++column)
                legend_->setText(row, column,
                                 column <= 3   ? formatNumber(year[column - 1][kept], u"0.00")
                                 : column == 4 ? QString("kWh/m²")
                                               : QString());
        }
        // The rows of the leakage, the storage and what leaves the building show instead the heat that the
        // leaking air brings in (Wh/m²), the mean temperature of the air taken in and that of the rooms (°C);
        // the storage row goes under the name and on the ground of the last.
        constexpr int leakageRow = 20, storageRow = 22, fromBuildingRow = 23;
        for (int m = 0; m < 12; ++m) {
            legend_->setText(fromBuildingRow, m + 1, formatNumber(terms.roomTemp[m], u"0.00"));
            legend_->setText(storageRow, m + 1, formatNumber(terms.intakeTemp[m], u"0.00"));
            legend_->setText(leakageRow, m + 1, formatNumber(terms.leakageIn[m], u"0.00"));
        }
        legend_->setText(storageRow, 0, legend_->text(fromBuildingRow, 0));
        legend_->takeGroundOf(storageRow, fromBuildingRow);
    }
}

void EnergyBalance::DrawEnergyBalanceMonth() {
    if (const Run* run = workspace_.run()) chart_->setChart(monthTermEnergiesChart(monthTermEnergies(*run)));
}
