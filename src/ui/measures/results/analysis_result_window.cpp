#include "ui/measures/results/analysis_result_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"

namespace {

constexpr int electricity = 32040;

/// A column's quantity and unit over "Use" or "Saving"; electricity's stands one blank in, as on paper.
QString heading(int quantity, const QString& unit, int below) {
    return (quantity == electricity ? " " : "") + Strings(quantity) + " [" + unit + "]\n" + Strings(below);
}

constexpr int use = 31626, saving = 31627;

QStringList stepHeadings() {
    QStringList headings{Strings(32036), Strings(31625) + " [kkr]"};  // Measures, cost of measures
    // Electricity, heat, direct cooling and all energy, then the running cost
    for (const int quantity : {electricity, 32039, 31628, 31629})
        headings << heading(quantity, "kWh", use) << heading(quantity, "kWh", saving);
    // The running costs are shown in thousands, so their unit is kkr.
    headings << heading(31630, "kkr", use) << heading(31630, "kkr", saving);
    // The step's own rate and that of the package up to it, headed as on paper.
    return headings << Strings(32037) + "\n" + Strings(32115) << Strings(32037) + "\n" + Strings(32038);
}

QStringList leftOutHeadings() {
    QStringList headings{Strings(31631), Strings(31625) + " [kkr]"};  // Measures that do not pay
    // All energy is the sum of the three savings beside it, so it is in kWh as they are.
    for (const int quantity : {electricity, 32039, 31628, 31629})
        headings << heading(quantity, "kWh", saving);
    // Headings are those of the table's columns: a use beside the running cost saved, or a saving beside
    // the rate, would head a column without figures, so neither has one.
    return headings << heading(31630, "kkr", saving) << Strings(32037) + "\n" + Strings(use);
}

template <std::size_t N>
QTableWidget* tableOf(const QString& name, const QStringList& headings,
                      const std::vector<std::array<QString, N>>& rows) {
    auto* table = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(N));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    table->resizeColumnsToContents();
    table->setColumnWidth(0, std::max(table->columnWidth(0), 360));
    table->resizeRowsToContents();
    return table;
}

}  // namespace

AnalysisResultWindow::AnalysisResultWindow(Workspace& workspace, const TotalAnalysClass& package,
                                           const AnalysisState& state, const Project& building,
                                           AnalysisCharts charts, QWidget* parent)
    : QDialog(parent),
      workspace_(workspace),
      package_(package),
      state_(state),
      building_(building),
      charts_(std::move(charts)) {
    setObjectName("TotalAnalysResultat");
    setWindowTitle(Strings(31620));  // Results of the total analysis
    QString failure;
    try {
        fillAnalysisTables(tables_, package_, state_, building_, TableForm::Window);
    } catch (const Error& error) {
        failure = error.message();  // told once the window stands
    }

    tabs_ = new QTabWidget;
    tabs_->setObjectName("SSTab");
    // The total analysis; energy and running costs before and after
    const std::array<std::pair<AnalysisChart, int>, 3> pages{{
        {AnalysisChart::Total, 31621},
        {AnalysisChart::BoughtEnergy, 31622},
        {AnalysisChart::RunningCost, 31623},
    }};
    for (const auto& [chart, caption] : pages) {
        // Tables that could not be filled leave the charts blank.
        const bool drawn = charts_ && failure.isEmpty();
        auto* view = new CanvasView(drawn ? charts_(chart, tables_.simulationPoints) : Drawing(),
                                    {1141 * 3 / 4, 477 * 3 / 4});
        tabs_->addTab(view, Strings(caption));
    }

    auto* print = new QPushButton(Strings(32035));  // Print
    print->setObjectName("Print");
    connect(print, &QPushButton::clicked, this, [this] { ::print(this, workspace_, printout()); });
    auto* footnote = new QLabel(Strings(31624));  // * the measure is not taken
    footnote->setObjectName("Label2");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 3);
    // Tables that could not be filled to the end show no rows at all.
    const bool filled = failure.isEmpty();
    auto* steps = tableOf("Steps", stepHeadings(), filled ? tables_.steps : decltype(tables_.steps){});
    auto* leftOut =
        tableOf("LeftOut", leftOutHeadings(), filled ? tables_.leftOut : decltype(tables_.leftOut){});
    // Print, the window's only button, stands under the charts; the window closes by its close box or Escape.
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(print);
    printRow->addStretch();
    layout->addLayout(printRow);
    layout->addWidget(steps, 2);
    layout->addWidget(leftOut, 1);
    layout->addWidget(footnote);
    setFixedSize(1300, 700);
    if (!failure.isEmpty()) Prompts(this).withoutIcon().inform(failure);  // the error's own words, OK
}

AnalysisChart AnalysisResultWindow::shownChart() const {
    constexpr std::array<AnalysisChart, 3> byTab{AnalysisChart::Total, AnalysisChart::BoughtEnergy,
                                                 AnalysisChart::RunningCost};
    return byTab[std::clamp(tabs_->currentIndex(), 0, 2)];
}

Printout AnalysisResultWindow::printout() const {
    Prompts told(window());
    return analysisResultPrintout(package_, state_, building_, shownChart(), charts_, &told);
}

void copyAnalysisChart(const AnalysisCharts& charts, AnalysisChart chart, int simulationPoints) {
    if (!charts) return;
    const QImage image = renderImage(charts(chart, simulationPoints), analysisChartSize.toSize());
    QApplication::clipboard()->setImage(image);
}
