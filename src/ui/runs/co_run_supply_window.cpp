#include "ui/runs/co_run_supply_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/results/result_charts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "project/supply/units/supply_unit.h"
#include "results/figures/supply_format.h"
#include "results/run.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/bar_view.h"

namespace coRunSupply {

namespace {
const QString nothing = "- - -";
}  // namespace

QString Fstr(double value) { return sizedNumberText(value, 0, SmallFigures::Whole); }

QString FstrX(double value) { return sizedNumberText(value, 1, SmallFigures::Whole); }

QString FstrKr(double amount) { return ::FstrKr(amount, 0, KronorDigits::Leading); }

QString AFstr(float p, float n) {
    if (p == 0) return nothing;
    return n == p ? Fstr(p) + " Wh/m²" : Fstr(p) + " (" + Fstr(n) + ") Wh/m²";
}

QString DFstr(float s, float n) {
    if (s == 0) return n == 0 ? nothing : nothing + " (" + Fstr(-n) + ") Wh/m²";
    return n == s ? Fstr(s) + " Wh/m²" : Fstr(s) + " (" + Fstr(-n) + ") Wh/m²";
}

}  // namespace coRunSupply

namespace {

// The columns: radiators, ventilation, hot water, and the unit's own total over all consumers
constexpr HeatConsumer columns[]{HeatConsumer::Radiators, HeatConsumer::Ventilation, HeatConsumer::HotWater,
                                 HeatConsumer::All};

float yearly(const UnitResults& unit, HeatConsumer consumer, EnergyStep step) {
    return unit.Energy(DayPart::WholeDay, consumer, step);
}

}  // namespace

CoRunSupplyTables coRunSupplyTables(Workspace& workspace) {
    CoRunSupplyTables tables;
    const Run* run = workspace.run();
    if (!run) return tables;
    const auto& units = workspace.project().HeatingSystem.units;
    const SupplyResults& supply = run->supply;
    const float A = workspace.project().building.Bv_Totalyta;
    const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
    // The sort of the units that buy no fuel
    const QString noFuel = catalogue.Sorts.contains(-1) ? catalogue.Sorts.Unit(-1).Name : QString();
    const std::size_t count = std::min(units.size(), supply.units.size());

    // Whether every unit that buys fuel buys one and the same sort
    QString reference = "XXX";
    int referenceAt = -99;
    bool oneSort = false;
    for (std::size_t i = 0; i < count; ++i) {
        const QString& sort = units[i].sort;
        if (reference == "XXX") {
            if (sort != noFuel) reference = sort, referenceAt = static_cast<int>(i);
            oneSort = true;
        } else if (sort != noFuel && sort != reference) {
            oneSort = false;
        }
    }
    tables.oneSort = oneSort;

    std::array<std::array<float, 4>, 3> S{};
    for (std::size_t i = 0; i < count; ++i) {
        const PrimärEnergiUnits& unit = units[i];
        const UnitResults& figures = supply.units[i];
        const float price = unit.Price.Value;
        tables.names << unit.Name;
        std::array<CoRunSupplyTables::Cells, 3> row;
        for (int k = 0; k < 4; ++k) {
            const HeatConsumer c = columns[k];
            const float produced = yearly(figures, c, EnergyStep::Produced) * 1000 / A;
            const float need = yearly(figures, c, EnergyStep::Need) * 1000 / A;
            const float bought = yearly(figures, c, EnergyStep::Bought) / A;
            row[0][k] = coRunSupply::AFstr(produced, need);
            row[1][k] = bought == 0
                            ? "- - -"
                            : coRunSupply::FstrX(bought) + ' ' + unit.sort + "/m² " + unit.Fuel.NameShort;
            row[2][k] = bought == 0 ? "- - -" : coRunSupply::FstrKr(price * bought) + " kr/m²";
            S[0][k] += produced;
            S[1][k] += bought;
            S[2][k] += bought * price;
        }
        for (int t = 0; t < 3; ++t) tables.rows[t].push_back(row[t]);
    }

    tables.covered = supply.OkCalc;
    for (int k = 0; k < 4; ++k) {
        const HeatConsumer c = columns[k];
        tables.sums[1][k] = referenceAt >= 0 ? coRunSupply::Fstr(S[1][k]) + ' ' +
                                                   units[static_cast<std::size_t>(referenceAt)].sort + "/m²"
                                             : coRunSupply::Fstr(S[1][k]);
        tables.sums[2][k] = coRunSupply::FstrKr(S[2][k]) + " kr/m²";
        // Short of the need, the sum shows the building's whole need beside it, from the first unit.
        const float firstNeed = count > 0 ? yearly(supply.units[0], c, EnergyStep::Need) * 1000 / A : 0;
        tables.sums[0][k] =
            tables.covered ? coRunSupply::Fstr(S[0][k]) + " Wh/m²" : coRunSupply::DFstr(S[0][k], firstNeed);
    }
    return tables;
}

namespace {

/// The column backgrounds: radiators light yellow, ventilation light orange, hot water light green, the total
/// light grey.
const char* const columnColours[]{"#ffff80", "#ffc080", "#80ff80", "#e0e0e0"};

QLabel* cell(const QString& text, int column) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QString("background: %1; color: black; padding: 1px 6px;").arg(columnColours[column]));
    return label;
}

QWidget* table(const CoRunSupplyTables& tables, int t) {
    // Produced heat (the building's need in parentheses), fuel bought, fuel cost
    constexpr int titles[]{4330, 4341, 4342};
    auto* box = new QGroupBox(Strings(titles[t]));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(1);
    for (int k = 0; k < 4; ++k) grid->addWidget(cell(Strings(4346 + k), k), 0, 1 + k);  // the consumers
    for (qsizetype r = 0; r < tables.names.size(); ++r) {
        grid->addWidget(new QLabel(tables.names[r]), 1 + static_cast<int>(r), 0);
        for (int k = 0; k < 4; ++k)
            grid->addWidget(cell(tables.rows[t][static_cast<std::size_t>(r)][k], k), 1 + static_cast<int>(r),
                            1 + k);
    }
    // The bought fuel adds up only where it is of one sort.
    if (t != 1 || tables.oneSort) {
        const int last = 1 + static_cast<int>(tables.names.size());
        auto* head = new QLabel(Strings(4387));  // Sum
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(head, last, 0);
        for (int k = 0; k < 4; ++k) grid->addWidget(cell(tables.sums[t][k], k), last, 1 + k);
    }
    if (!tables.covered) {
        QLabel* shortfall = warningNotice(Strings(4350));  // Shortfall in heat production
        grid->addWidget(shortfall, 2 + static_cast<int>(tables.names.size()), 0, 1, 5);
    }
    // The three tables' columns line up.
    grid->setColumnMinimumWidth(0, 110);
    for (int k = 0; k < 4; ++k) grid->setColumnMinimumWidth(1 + k, 170);
    grid->setColumnStretch(5, 1);
    return box;
}

}  // namespace

Dialog* coRunSupplyWindow(Workspace& workspace, QWidget* parent) {
    // The window carries no title of its own.
    auto* window = new Dialog(QString(), parent, Dialog::Buttons::Close);
    window->setObjectName("ResultCoEnergy");
    window->buttonBox()->button(QDialogButtonBox::Close)->setText(plainText(Strings(287)));  // Cancel
    // The figures of the opening; a later co-run or another area shows in a window opened anew.
    const CoRunSupplyTables tables = coRunSupplyTables(workspace);
    auto columns = window->form().columns({0, 1});
    // A small "..." over the first table, which does nothing
    auto* fill = new QPushButton("...");
    fill->setObjectName("FillPrimEnergy");
    fill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    columns[0].add(fill);
    for (int t = 0; t < 3; ++t) columns[0].add(table(tables, t));

    ProgramSettings& settings = workspace.settings();
    Form side = columns[1].group(Strings(4339));  // Bar chart
    const Bound<int> quantity{[&settings] { return settings.results.Precentation_Mode_PE; },
                              [&settings](int code) { settings.results.Precentation_Mode_PE = code; }};
    for (int code = 1; code <= 3; ++code) {
        QRadioButton* option = window->bindings().radio(Option(code, Strings(4342 + code)), quantity);
        option->setObjectName(QString("Graf%1").arg(code));
        // Fuels of several sorts do not add up as bought.
        if (code == 2) window->bindings().enableIf(option, [oneSort = tables.oneSort] { return oneSort; });
        side.add(option);
    }
    auto* view = new BarView;
    view->setObjectName("ChartEP");
    view->setMinimumSize(300, 260);
    window->bindings().watch(view, [view, &workspace, &settings] {
        const int code = settings.results.Precentation_Mode_PE;
        if (code < 1 || code > 3) return;  // nothing is charted
        const auto charted = static_cast<SupplyQuantity>(code);
        const Run* run = workspace.run();
        Chart chart = run ? supplyChart(*run, charted, false, settings.bars.StaplesPropBW) : Chart();
        // The value axis scales itself, or as the bar charts' energy axis is set.
        const BarChartSettings& bars = settings.bars;
        if (!bars.StaplesPropEAuto)
            chart.y.scale = AxisScale{bars.StaplesPropEMin, bars.StaplesPropEMax, bars.StaplesPropELab,
                                      bars.StaplesPropETic};
        view->showBars(
            std::move(chart),
            [isCost = charted == SupplyQuantity::Cost](double sum) {
                return sum < 1000 ? ::Fstr(sum) : isCost ? ::FstrKr(sum) : formatFixed(sum, 0);
            },
            supplyUnit(charted, false), settings.results.Pl_ChartHelpBox);
    });
    columns[1].add(view, 1);
    // Heat production, or that it falls short
    auto* state = new QLabel(Strings(tables.covered ? 4331 : 4335));
    state->setObjectName("PrimEnergyMessage");
    if (!tables.covered) state->setStyleSheet("background: white; color: rgb(192, 0, 0);");
    columns[1].add(state);
    window->refresh();
    return window;
}
