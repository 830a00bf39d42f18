#include "ui/results/window/supply_panel.h"

#include <QGridLayout>
#include <QHeaderView>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "printing/results/result_charts.h"
#include "printing/supply/heat_generation_sheet.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "results/figures/supply_format.h"
#include "results/run.h"
#include "ui/kit/form.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/bar_view.h"
#include "ui/results/window/figure_grid.h"
#include "ui/results/window/figures_panel.h"
#include "ui/results/window/tariff_box.h"

namespace {

using enum SupplyQuantity;

QStringList columnHeadings(const QString& first) {
    QStringList headings{first};
    for (HeatConsumer consumer : supplyColumns) headings << supplyColumnHeading(consumer);
    return headings;
}

/// Each block under its heading and the heads of its columns. In a shortfall each block says so in red above
/// its sum.
/// `costs` gets the row of the first unit's cost.
QList<GridRow> supplyRows(const Run& run, bool co2, bool perArea, const QString& noMeasure, int& costs) {
    QList<GridRow> rows;
    for (SupplyQuantity quantity : {Produced, co2 ? CO2 : Bought, Cost}) {
        const SupplyBlock block = supplyBlock(run, quantity, perArea, noMeasure);
        if (!rows.isEmpty()) rows << GridRow{{""}};
        rows << GridRow{{block.heading}, GridRow::Style::Heading, tintOf(FigureGroup::BoughtHeat)}
             << GridRow{columnHeadings(""), GridRow::Style::Heading};
        costs = rows.size();
        for (const QStringList& unit : block.units) rows << GridRow{unit};
        if (!run.supply.OkCalc) rows << GridRow{{Strings(4350)}, GridRow::Style::Plain, Qt::white, Qt::red};
        if (!block.sum.isEmpty()) rows << GridRow{block.sum, GridRow::Style::Total};
    }
    return rows;
}

/// Bought fuel is charted in kWh, so units of different fuels stand side by side. None while no quantity of
/// the choices is stored: then nothing is charted.
std::optional<SupplyQuantity> chartedQuantity(Workspace& workspace) {
    const int code = workspace.settings().results.Precentation_Mode_PE;
    if (code < 1 || code > 4) return std::nullopt;
    return static_cast<SupplyQuantity>(code);
}

/// The chart stands beside the figures whenever a quantity is stored, one that none of the choices charts
/// too: it then stays empty.
bool chartStands(Workspace& workspace) { return workspace.settings().results.Precentation_Mode_PE != 0; }

class SupplyFigures : public QWidget {
public:
    SupplyFigures(Bindings& bindings, Workspace& workspace) {
        bool& perArea = workspace.settings().results.Pl_ShowPerM2;
        auto* choices = new QHBoxLayout;
        choices->setContentsMargins(0, 2, 0, 2);
        // The view's own words, the same in every language.
        choices->addWidget(bindings.radio({false, "Hela byggnaden"}, perArea));
        choices->addWidget(bindings.radio({true, "per kvadratmeter"}, perArea));
        choices->addStretch();
        choices->addWidget(bindings.check("Visa CO2 data", CO2show_));

        // Heat production, or in dark red on white that it falls short
        QLabel* message = noteLabel(Strings(4331));
        message->setObjectName("PrimEnergyMessage");
        bindings.watch(message, [message, &workspace] {
            const bool short_ = workspace.run() && !workspace.run()->supply.OkCalc;
            message->setText(Strings(short_ ? 4335 : 4331));
            message->setStyleSheet(short_ ? "background: white; color: rgb(192, 0, 0); padding: 5px;"
                                          : "padding: 5px;");
        });

        auto* grid = new FigureGrid(96);
        grid->setObjectName("supply");
        grid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        grid->horizontalHeader()->hide();  // each block has the heads of its columns
        bindings.watch(grid, [this, grid, &workspace, &perArea] {
            const Run* run = workspace.run();
            costs_ = -1;
            grid->setRows(columnHeadings(""),
                          run ? supplyRows(*run, CO2show_, perArea,
                                           noMeasureSort(workspace.libraries().EnergyCatalogue), costs_)
                              : QList<GridRow>());
        });
        // The pointer on a unit's cost pops up its tariff's bill, 1500 twips below the top of that cost.
        auto* tariff = new TariffPopUp(bindings, workspace, this);
        grid->setMouseTracking(true);
        connect(grid, &QTableWidget::cellEntered, tariff, [this, grid, tariff](int row, int column) {
            if (costs_ < 0 || row < costs_ || column != std::ssize(supplyColumns))
                return;  // the unit's total
            const QRect cost = grid->visualRect(grid->model()->index(row, column));
            const QRect before = grid->visualRect(grid->model()->index(row, column - 1));
            tariff->showFor(row - costs_,
                            grid->viewport()->mapTo(this, QPoint(before.left(), cost.top() + 100)));
        });

        // With no quantity charted the figures take the width of the chart.
        bindings.watch(this, [this, &workspace] {
            setSizePolicy(chartStands(workspace) ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                          QSizePolicy::Preferred);
        });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addLayout(choices);
        layout->addWidget(message);
        layout->addWidget(grid, 1);
        layout->addWidget(netNeedFigures(bindings, workspace));
        QPushButton* sheet = bindings.button(Strings(38), [this, &workspace] {  // Print
            const Run* run = workspace.run();
            if (!run) return;
            print(this, workspace, [run, &workspace](PrintJob& job) {
                printHeatGeneration(job, {Strings(3610)}, *run,
                                    workspace.settings(),  // Heat generation, results
                                    noMeasureSort(workspace.libraries().EnergyCatalogue));
            });
        });
        sheet->setObjectName("printHeatGeneration");
        bindings.enableIf(sheet, [&workspace] { return workspace.run() != nullptr; });
        layout->addWidget(sheet, 0, Qt::AlignLeft);
    }

private:
    bool CO2show_ = false;
    int costs_ = -1;
};

}  // namespace

QString supplyQuantityCaption(SupplyQuantity quantity, bool perArea) {
    // Produced heat, bought fuel, each with its energy unit; fuel cost with its money; CO2
    switch (quantity) {
        case SupplyQuantity::Produced:
        case SupplyQuantity::Bought: {
            const QString caption = Strings(quantity == SupplyQuantity::Produced ? 4343 : 4344);
            return perArea ? QString(caption).replace("kWh", "kWh/m²") : caption;
        }
        case SupplyQuantity::Cost: return perArea ? Strings(4345).replace("kr", "kr/m²") : Strings(4345);
        case SupplyQuantity::CO2: return perArea ? "CO2 [kg/m²]" : "CO2 [kg]";
    }
    return {};
}

QWidget* supplyFiguresPanel(Bindings& bindings, Workspace& workspace) {
    return new SupplyFigures(bindings, workspace);
}

QWidget* supplyChartPanel(Bindings& bindings, Workspace& workspace) {
    ProgramSettings& settings = workspace.settings();
    const Bound<int> quantity{[&settings] { return settings.results.Precentation_Mode_PE; },
                              [&settings](int code) { settings.results.Precentation_Mode_PE = code; }};
    auto* choice = new QGridLayout;
    for (SupplyQuantity offered : Range<Produced, CO2>{}) {
        const int code = static_cast<int>(offered);
        QRadioButton* option = bindings.radio(Option(code, supplyQuantityCaption(offered, false)), quantity);
        option->setObjectName(QString("Graf%1").arg(code));
        bindings.watch(option, [option, offered, &settings] {
            option->setText(supplyQuantityCaption(offered, settings.results.Pl_ShowPerM2));
        });
        choice->addWidget(option, code - 1, 0);  // one above the other, so that the window stays narrow
    }
    choice->setColumnStretch(1, 1);

    auto* view = new BarView;
    view->setObjectName("supplyChart");
    bindings.showIf(view, [&workspace] { return chartStands(workspace); });
    bindings.watch(view, [view, &workspace, &settings] {
        const bool perArea = settings.results.Pl_ShowPerM2;
        const std::optional<SupplyQuantity> charted = chartedQuantity(workspace);
        if (!charted) {
            if (chartStands(workspace))
                view->showBars(
                    Chart(), [](double) { return QString(); }, {}, false);
            return;
        }
        const Run* run = workspace.run();
        view->showBars(
            run ? supplyChart(*run, *charted, perArea, settings.bars.StaplesPropBW) : Chart(),
            [perArea, isCost = charted == SupplyQuantity::Cost](double sum) {
                // Thousands are grouped as in the table: in amounts of money only.
                return sum < 1000 ? Fstr(sum, perArea) : isCost ? FstrKr(sum) : formatFixed(sum, 0);
            },
            supplyUnit(*charted, perArea), settings.results.Pl_ChartHelpBox);
    });

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addLayout(choice);
    layout->addWidget(view, 1);
    // Without a chart only the choice of one stands here, and the figures take the rest.
    bindings.watch(panel, [panel, choice, &workspace] {
        panel->setMaximumWidth(chartStands(workspace) ? QWIDGETSIZE_MAX : choice->sizeHint().width());
    });
    return panel;
}
