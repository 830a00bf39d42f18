/*
 * Opens the year, month, day and temperature views of the heat balance, and holds the parts they
 * share. showBalanceView checks that the data for a view are there, and opens it beside its parent
 * or as a dialog that waits. The buttons from viewButtons lead to another view through switchTo,
 * which closes the old window before the event loop opens the new one. BalanceLegend builds its
 * labels once for a given number of bars and afterwards only changes their texts. The table of one
 * day is built by makeDayTablePanel and filled by showDayTable.
 */
#include "ui/results/balance/balance_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/results/balance_charts.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/print_command.h"
#include "ui/kit/swatch.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/balance/balance_day_window.h"
#include "ui/results/balance/balance_month_window.h"
#include "ui/results/balance/balance_temperature_window.h"
#include "ui/results/balance/balance_year_window.h"

namespace {

bool offered(BalanceViewKind kind, const Workspace& workspace) {
    // Every view needs a run, and the day view needs daily temperatures too. Monthly statistics
    // are not asked for here; viewButtons looks at them when it decides which buttons to show.
    if (!workspace.run()) return false;
    if (kind == BalanceViewKind::Day) return workspace.climate().DetaljedTemp != nullptr;
    return true;
}

}  // namespace

void showBalanceView(BalanceViewKind kind, Workspace& workspace, QWidget* parent, bool modal) {
    // A view that cannot be offered is passed over silently, so callers need not test first.
    if (!offered(kind, workspace)) return;
    // The year and the months stand beside the main window, one of each.
    if (kind == BalanceViewKind::Year && !modal)
        return void(showBeside<EnergyBalance>(parent, [&] { return new EnergyBalance(workspace, parent); }));
    if (kind == BalanceViewKind::Month && !modal)
        return void(showBeside<EnergyBalanceMonth>(
            parent, [&] { return new EnergyBalanceMonth(workspace, parent); }));
    if (kind == BalanceViewKind::Day && !modal)
        return void(
            showBeside<EnergyBalanceDay>(parent, [&] { return new EnergyBalanceDay(workspace, parent); }));
    if (kind == BalanceViewKind::Temperature && !modal)
        return void(
            showBeside<EnergyBalanceTemp>(parent, [&] { return new EnergyBalanceTemp(workspace, parent); }));
    // Only waiting windows get this far, as each kind has returned above when modal is false. A
    // new kind needs a line both there and in the switch, since window is used straight after it.
    BalanceWindow* window = nullptr;
    switch (kind) {
        case BalanceViewKind::Year: window = new EnergyBalance(workspace, parent); break;
        case BalanceViewKind::Month: window = new EnergyBalanceMonth(workspace, parent); break;
        case BalanceViewKind::Day: window = new EnergyBalanceDay(workspace, parent); break;
        case BalanceViewKind::Temperature: window = new EnergyBalanceTemp(workspace, parent); break;
    }
    // Asked for as a waiting window, it keeps its opener waiting and goes when it closes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // exec returns when the dialog has closed, and by then Qt may have deleted it, so window must
    // not be touched after this line.
    window->exec();
}

BalanceWindow::BalanceWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {}

void BalanceWindow::switchTo(BalanceViewKind kind, bool modal) {
    // Both are fetched before close(), which can delete this window; the delayed call then uses
    // nothing that belongs to it. The opener is also the context of the timer, so Qt drops the
    // call if the opener is destroyed first.
    QWidget* opener = parentWidget();
    Workspace& workspace = workspace_;
    close();
    // Opened once this window has gone, so that the two never wait on each other.
    QTimer::singleShot(0, opener ? static_cast<QObject*>(opener) : qApp, [kind, &workspace, opener, modal] {
        showBalanceView(kind, workspace, opener, modal);
    });
}

QWidget* BalanceWindow::viewButtons(std::initializer_list<std::pair<QString, BalanceViewKind>> buttons) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins({});
    auto* heading = new QLabel("Uppdelat på");
    layout->addWidget(heading);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    const bool monthly = workspace_.climate().Kl_StaFileRead;
    const bool daily = workspace_.climate().DetaljedTemp != nullptr;
    // Without monthly statistics the months are not offered, nor the way between the year and the
    // temperatures; the view by temperature always leads back to the year, under its heading.
    const bool fromTemperature = dynamic_cast<EnergyBalanceTemp*>(this) != nullptr;
    bool any = false;
    for (const auto& [caption, kind] : buttons) {
        auto* button = new QPushButton(caption);
        button->setObjectName(caption);
        // In the temperature view, with neither monthly statistics nor daily temperatures, "År" is
        // shown while "Månad" and "Dag" are hidden; any becomes true, so the box stays, and the
        // heading is shown as well.
        const bool shown = kind == BalanceViewKind::Day                       ? daily
                           : kind == BalanceViewKind::Year && fromTemperature ? true
                                                                              : monthly;
        button->setVisible(shown);
        any = any || shown;
        // Only the step from the year to the temperatures opens the next window beside its opener;
        // all other steps open one that waits. The casts of this recognise the derived window
        // because its own constructor body makes the call; in the constructor of BalanceWindow
        // they would give null.
        const bool modal =
            kind != BalanceViewKind::Temperature || dynamic_cast<EnergyBalance*>(this) == nullptr;
        connect(button, &QPushButton::clicked, this, [this, kind, modal] { switchTo(kind, modal); });
        row->addWidget(button);
    }
    heading->setVisible(monthly || fromTemperature);
    box->setVisible(any);
    return box;
}

void BalanceWindow::layOutBars(ChartView* chart, BalanceLegend* legend,
                               std::function<Printout(const Run&)> printout,
                               std::initializer_list<std::pair<QString, BalanceViewKind>> views) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top, 1);
    chart->setMinimumWidth(480);
    top->addWidget(chart, 1);
    top->addWidget(legend, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto* printButton = new QPushButton("Skriv ut");
    printButton->setObjectName("Print");
    // The printout is made at the click, from the run that the workspace holds then. Without a run
    // the button does nothing.
    connect(printButton, &QPushButton::clicked, this, [this, printout = std::move(printout)] {
        if (const Run* run = workspace_.run()) print(this, workspace_, printout(*run));
    });
    auto* cancel = new QPushButton("Avbryt");
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(printButton, 0, Qt::AlignBottom);
    buttons->addWidget(cancel, 0, Qt::AlignBottom);
    buttons->addSpacing(24);
    buttons->addWidget(viewButtons(views));
    // Only a stretch is added after this, so every button already has its place in the layout.
    orderTabsByLayout(*this);
    buttons->addStretch();
}

BalanceLegend::BalanceLegend() : grid_(new QGridLayout(this)) {
    grid_->setContentsMargins({});
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(2);
}

void BalanceLegend::show(std::span<const BalanceBar> bars) {
    const auto columns = static_cast<int>(bars.size());
    // The row of labels has one for the name, one for each bar and one for the unit: twelve bars
    // make 14. Only another number of bars calls for a new grid.
    if (cells_.empty() || static_cast<int>(cells_[0].size()) != columns + 2) {
        // takeAt hands over the layout item but leaves its widget alive, so both are deleted here.
        // The pointers in cells_ are dead from then until assign replaces them.
        while (QLayoutItem* item = grid_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        cells_.assign(24, std::vector<QLabel*>(columns + 2, nullptr));
        const auto& order = legendOrder();
        for (int row = 0; row <= 23; ++row) {
            // Row 0 has the names of the bars, rows 1 to 9 the heat to the building with its total
            // in row 10, and rows 11 to 22 the heat from it with its total in row 23.
            const bool total = row == 10 || row == 23;
            for (int column = 0; column < columns + 2; ++column) {
                auto* label = new QLabel;
                label->setObjectName(QString("Rad%1_%2").arg(row).arg(column));
                if (column > 0 && column <= columns) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (total) {
                    label->setAutoFillBackground(true);
                    setColours(label, Qt::black, QColor(192, 192, 192));
                }
                cells_[row][column] = label;
                // One column to the right, as grid column 0 belongs to the swatches.
                grid_->addWidget(label, row, column + 1);
            }
            // The total in row 10 has no entry in legendOrder, so rows after it step back one
            // more: row 9 takes entry 8, row 11 entry 9 and row 22 entry 20. The order must
            // therefore have at least 21 entries.
            if (row > 0 && !total)
                grid_->addWidget(new Swatch(termSwatchSize, balanceFill(order[row < 10 ? row - 1 : row - 2])),
                                 row, 0);
            if (row > 0) cells_[row][columns + 1]->setText("kWh/m²");
        }
        cells_[10][0]->setText("Värme till byggnaden");
        cells_[23][0]->setText("Värme från byggnaden");
        for (int row = 1; row <= 23; ++row)
            if (row != 10 && row != 23)
                cells_[row][0]->setText(balanceLabel(order[row < 10 ? row - 1 : row - 2]));
    }
    const auto& order = legendOrder();
    // Runs at every call, whether the grid is new or kept.
    for (int column = 1; column <= columns; ++column) {
        const BalanceBar& bar = bars[column - 1];
        cells_[0][column]->setText(bar.name);
        for (int row = 1; row <= 23; ++row) {
            // The two totals come ready from the bar and are not added up from the rows shown.
            const float value = row == 10   ? bar.toBuilding
                                : row == 23 ? bar.fromBuilding
                                            : bar[order[row < 10 ? row - 1 : row - 2]];
            cells_[row][column]->setText(formatNumber(value, u"0.00"));
        }
    }
}

// A text set here in a bar's column lasts until the next show(), and one in the name or unit
// column until the grid is rebuilt. at() throws for a cell outside the grid, and so for every cell
// before the first show().
void BalanceLegend::setText(int row, int column, const QString& text) {
    cells_.at(row).at(column)->setText(text);
}

void BalanceLegend::takeGroundOf(int row, int model) {
    for (std::size_t column = 0; column < cells_.at(row).size(); ++column) {
        const QLabel* from = cells_.at(model).at(column);
        // An invalid colour is passed on where the model row has no filled ground, so a plain
        // model and a grey total are told apart.
        setColours(cells_[row][column], from->palette().color(QPalette::WindowText),
                   from->autoFillBackground() ? from->palette().color(QPalette::Window) : QColor());
    }
}

QString BalanceLegend::text(int row, int column) const {
    // A row outside the grid is read as row 1, whereas a column outside it gives an empty text.
    // The grid must have been built by show() first, since otherwise there is no row 1 either.
    if (row < 0 || row >= static_cast<int>(cells_.size())) row = 1;
    const auto& cells = cells_[row];
    return column >= 0 && column < static_cast<int>(cells.size()) ? cells[column]->text() : QString();
}

void ClickableChart::mousePressEvent(QMouseEvent* event) {
    // A click that hits a piece ends with onBar, and the right button asks for the whole series.
    // ChartView gets the click only when there is no handler or no piece under it.
    if (onBar)
        if (const std::optional<BarPiece> piece = barAt(event->position())) {
            onBar(*piece, event->button() == Qt::RightButton);
            return;
        }
    ChartView::mousePressEvent(event);
}

SeriesNameBox::SeriesNameBox() {
    setObjectName("SerieShow");
    setFixedWidth(297);
}

void SeriesNameBox::showName(const QString& name) {
    setText(name);
    show();
}

void SeriesNameBox::mouseReleaseEvent(QMouseEvent* event) {
    // The line edit finishes its own handling of the click before it is hidden.
    QLineEdit::mouseReleaseEvent(event);
    hide();
}

namespace {

// An invalid ground means that the label keeps its ordinary colours, and whiteText counts only
// together with a valid one.
struct RowLook {
    QColor ground;
    bool whiteText = false;
};

RowLook dayRowLook(int row) {
    switch (row) {
        case 1: return {{192, 0, 0}};
        case 2: return {{255, 128, 0}};
        case 3: return {{255, 255, 0}};
        case 4: return {{64, 0, 0}, true};
        case 5:
        case 6:
        case 7: return {{0, 192, 0}};
        case 8: return {{0, 255, 255}, true};
        case 9: return {{128, 128, 255}, true};
        case 10: return {{0, 0, 192}, true};
        case 16:
        case 17: return {{255, 255, 255}};
        case 18: return {{0, 0, 0}, true};
        case 19: return {{255, 0, 255}};
        default: break;
    }
    // Rows 11 to 15 share one grey; what remains, rows 0, 20 and 21, is heading and frequency and
    // gets no ground.
    return row >= 11 && row <= 15 ? RowLook{{192, 192, 192}} : RowLook{};
}

}  // namespace

// The panel comes without a parent, and the caller must put it in a layout that takes it over.
// headLine and cells point to labels inside the panel and are valid only as long as it lives.
DayTablePanel makeDayTablePanel() {
    // The table keeps its words in every language.
    DayTablePanel table{new QWidget, new QLabel("ej satt"), {}};
    table.panel->setObjectName("TableBack");
    auto* layout = new QVBoxLayout(table.panel);
    table.headLine->setObjectName("HeadLine");
    table.headLine->setWordWrap(true);
    layout->addWidget(table.headLine);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    layout->addLayout(grid);
    layout->addStretch();
    const std::array parts{DayPart::Day, DayPart::Night, DayPart::WholeDay};
    const QString names[] = {"DataT1", "DataT2", "DataT"};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row <= 21; ++row) {
            auto* label = new QLabel(row == 20 ? QString("Frekvens i timmar") : formatFixed(0, 1));
            label->setObjectName(names[column] + QString::number(row));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Every cell is made wide enough for the longest caption, so the three columns come
            // out alike.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance("Frekvens i timmar"));
            if (const RowLook look = dayRowLook(row); look.ground.isValid()) {
                label->setAutoFillBackground(true);
                setColours(label, look.whiteText ? Qt::white : Qt::black, look.ground);
            }
            table.cells(parts[column], row) = label;
            grid->addWidget(label, row, column);
        }
    return table;
}

void showDayTable(DayTablePanel& panel, const DayBalanceTable& table) {
    panel.headLine->setText(table.headLine);
    panel.cells(DayPart::Day, 0)->setText("Dag");
    panel.cells(DayPart::Night, 0)->setText("Natt");
    panel.cells(DayPart::WholeDay, 0)->setText("Totalt");
    for (DayPart part : dayPartsAndWhole) {
        // daySeriesCount has to stay below 20, or the figures would overwrite the caption in row
        // 20.
        for (int row = 1; row <= daySeriesCount; ++row)
            panel.cells(part, row)->setText(formatNumber(table.cells(part, row), u"0.00"));
        panel.cells(part, 21)->setText(formatNumber(table.hours(part), u"0.00"));
    }
}
