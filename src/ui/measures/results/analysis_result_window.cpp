#include "ui/measures/results/analysis_result_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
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

const QStringList stepHeadings{
    "Åtgärder",
    "Åtgärdskostnad\n[kkr]",
    "El [kWh]\nFörbruk.",
    "El [kWh]\nBesparing",
    "Värme [kWh]\nFörbruk.",
    "Värme [kWh]\nBesparing",
    "Direktkyla [kWh]\nFörbruk.",
    "Direktkyla [kWh]\nBesparing",
    "Total energi [kWh]\nFörbruk.",
    "Total energi [kWh]\nBesparing",
    "Total kostnad [kkr]\nFörbruk.",
    "Total kostnad [kkr]\nBesparing",
    "Kalkylränta\nFörbruk.",
    "Kalkylränta\nBesparing",
};

const QStringList leftOutHeadings{
    "Ej lönsamma åtgärder",           "Åtgärdskostnad\n[kkr]",       "El [kWh]\nBesparing",
    "Värme [kWh]\nBesparing",         "Direktkyla [kWh]\nBesparing", "Total energi [kWh]\nBesparing",
    "Total kostnad [kkr]\nBesparing", "Kalkylränta\nFörbruk.",
};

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
    setWindowTitle("Resultat av totalanalys");
    QString failure;
    try {
        fillAnalysisTables(tables_, package_, state_, building_, TableForm::Window);
    } catch (const Error& error) {
        failure = error.message();  // the window shows what was filled before
    }

    tabs_ = new QTabWidget;
    tabs_->setObjectName("SSTab");
    const std::array<std::pair<AnalysisChart, const char*>, 3> pages{{
        {AnalysisChart::Total, "Totalanalysdiagram"},
        {AnalysisChart::BoughtEnergy, "Före-efter energi diagram"},
        {AnalysisChart::RunningCost, "Före-efter driftkostnader diagram"},
    }};
    for (const auto& [chart, caption] : pages) {
        auto* view = new CanvasView(charts_ ? charts_(chart, tables_.simulationPoints) : Drawing(),
                                    {1141 * 3 / 4, 477 * 3 / 4});
        tabs_->addTab(view, caption);
    }

    auto* print = new QPushButton(Strings(38));  // Print, in the user's language as Close is
    print->setObjectName("Print");
    connect(print, &QPushButton::clicked, this, [this] { ::print(this, workspace_, printout()); });
    auto* footnote = new QLabel("* åtgärden tas ej med");
    footnote->setObjectName("Label2");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 3);
    auto* steps = tableOf("Steps", stepHeadings, tables_.steps);
    auto* leftOut = tableOf("LeftOut", leftOutHeadings, tables_.leftOut);
    layout->addWidget(steps, 2);
    layout->addWidget(leftOut, 1);
    layout->addWidget(footnote);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QDialogButtonBox::Close)->setText(Strings(10040));  // Close, in the user's language
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addLayout(footer({print}, buttons));
    resize(1300, 700);
    if (!failure.isEmpty()) Prompts(this).inform(failure);
}

AnalysisChart AnalysisResultWindow::shownChart() const {
    constexpr std::array<AnalysisChart, 3> byTab{AnalysisChart::Total, AnalysisChart::BoughtEnergy,
                                                 AnalysisChart::RunningCost};
    return byTab[std::clamp(tabs_->currentIndex(), 0, 2)];
}

Printout AnalysisResultWindow::printout() const {
    return analysisResultPrintout(package_, state_, building_, shownChart(), charts_);
}

void copyAnalysisChart(const AnalysisCharts& charts, AnalysisChart chart, int simulationPoints) {
    if (!charts) return;
    const QImage image = renderImage(charts(chart, simulationPoints), analysisChartSize.toSize());
    QApplication::clipboard()->setImage(image);
}
