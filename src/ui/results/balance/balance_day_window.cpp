/*
 * Shows a run's daily balance as a bar chart, with a table for the day that is typed or clicked.
 * Choices of day part and unit are kept in part_ and unit_ and restart a short timer, whose end
 * calls DrawEnergyBalance; the table's check box draws at once. The text of day_ is the record of
 * the chosen day, and a change to it refills the table through refreshTable. Run and temperatures
 * are read from the workspace afresh for each drawing, which stops if either is absent.
 */
#include "ui/results/balance/balance_day_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "climate/climate.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/results/balance_charts.h"
#include "results/run.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/workspace.h"

namespace {

// The button ids are the positions of the captions, and a click turns them straight into DayPart
// or DayUnit, so the captions must keep the order of those values.
QButtonGroup* options(QHBoxLayout* row, const QStringList& captions, int chosen) {
    auto* group = new QButtonGroup(row);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        button->setChecked(i == chosen);
        group->addButton(button, i);
        row->addWidget(button);
    }
    row->addSpacing(16);
    return group;
}

}  // namespace

// The saved day part is limited to the three buttons that exist: a stored 7 becomes 2, the last
// one.
EnergyBalanceDay::EnergyBalanceDay(Workspace& workspace, QWidget* parent)
    : BalanceWindow(workspace, parent),
      part_(static_cast<DayPart>(std::clamp(roundToInt(workspace.settings().balanceView.DayPart), 0, 2))),
      unit_(dayUnitOf(sortOf(roundToInt(workspace.settings().balanceView.Sort)))),
      chart_(new ClickableChart({900, 520})),
      viewTable_(new QCheckBox("Tabell")),
      day_(new QLineEdit("-")),
      table_(makeDayTablePanel()),
      seriesShow_(new SeriesNameBox) {
    // The window keeps its words in every language, as its table and chart do.
    setWindowTitle("Värmebalans vid olika temperaturer");
    setObjectName("EnergybalanceDay");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    const std::pair<QString, BalanceViewKind> switches[] = {{"Årsbalans", BalanceViewKind::Year},
                                                            {"Månadsbalans", BalanceViewKind::Month},
                                                            {"Temperatur", BalanceViewKind::Temperature}};
    for (const auto& [caption, kind] : switches) {
        auto* button = new QPushButton(caption);
        button->setObjectName(caption);
        // This view stays behind the one it opens, and goes when that one has closed.
        connect(button, &QPushButton::clicked, this, [this, kind] {
            showBalanceView(kind, workspace_, parentWidget(), true);
            close();
        });
        top->addWidget(button);
    }
    top->addSpacing(16);
    parts_ = options(top, {"Dygn", "Dag", "Natt"}, static_cast<int>(part_));
    units_ = options(top, {"[W/m²]", "[kW]"}, static_cast<int>(unit_));
    viewTable_->setObjectName("ViewTable");
    top->addWidget(viewTable_);
    top->addStretch();
    top->addWidget(new QLabel("Dagnummer"));
    day_->setObjectName("Text1");
    day_->setMaximumWidth(day_->fontMetrics().horizontalAdvance("0000000"));
    top->addWidget(day_);

    // Hidden until a series of the chart is chosen.
    seriesShow_->hide();
    layout->addWidget(seriesShow_, 0, Qt::AlignLeft);
    auto* middle = new QHBoxLayout;
    layout->addLayout(middle, 1);
    middle->addWidget(chart_, 1);
    middle->addWidget(table_.panel);
    table_.panel->hide();

    timer_.setSingleShot(true);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &EnergyBalanceDay::DrawEnergyBalance);
    connect(parts_, &QButtonGroup::idClicked, this, [this](int id) { choose(static_cast<DayPart>(id)); });
    connect(units_, &QButtonGroup::idClicked, this, [this](int id) { choose(static_cast<DayUnit>(id)); });
    // The clicked signal does not follow setChecked, so setTableShown can set the box without
    // causing a second drawing.
    connect(viewTable_, &QCheckBox::clicked, this, [this] { DrawEnergyBalance(); });
    // The textChanged signal also follows setText and clear, so picking in the chart refills the
    // table this way too.
    connect(day_, &QLineEdit::textChanged, this, &EnergyBalanceDay::refreshTable);
    // The chart counts series and categories from 0, the window from 1: category 0 is day 1.
    chart_->onBar = [this](const BarPiece& piece, bool wholeSeries) {
        if (wholeSeries)
            pickSeries(piece.series + 1);
        else
            pickDay(piece.category + 1);
    };
    orderTabsByLayout(*this);
    // At once: the pause after a choice only gathers further choices into one drawing.
    DrawEnergyBalance();
}

// Starting a running timer begins its 100 ms anew: calls at 0, 40 and 80 ms give one drawing at
// 180 ms.
void EnergyBalanceDay::redraw() { timer_.start(); }

void EnergyBalanceDay::choose(DayPart part) {
    part_ = part;
    // This keeps the buttons right when the choice does not come from a click. setChecked sends no
    // idClicked, so it cannot call back here.
    parts_->button(static_cast<int>(part))->setChecked(true);
    timer_.start();
}

void EnergyBalanceDay::choose(DayUnit unit) {
    unit_ = unit;
    units_->button(static_cast<int>(unit))->setChecked(true);
    timer_.start();
}

void EnergyBalanceDay::DrawEnergyBalance() {
    // A direct call takes the place of a pending one, which would otherwise draw the same again.
    timer_.stop();
    const Run* run = workspace_.run();
    const auto& temperatures = workspace_.climate().DetaljedTemp;
    if (!run || !temperatures) return;
    // A day outside the class table stops the drawing: the chart keeps what it showed.
    const std::optional<std::vector<DayBars>> days = dailyBalance(*run, *temperatures, part_, unit_);
    if (!days) return;
    // Only completed drawings count; the returns above leave the counter, the chart and the panel
    // untouched.
    ++drawings_;
    chart_->setChart(dailyBalanceChart(*days, unit_));
    if (viewTable_->isChecked()) refreshTable();
    table_.panel->setVisible(viewTable_->isChecked());
}

void EnergyBalanceDay::refreshTable() {
    const Run* run = workspace_.run();
    const auto& temperatures = workspace_.climate().DetaljedTemp;
    if (!run || !temperatures) return;
    // Limiting the value before rounding keeps a long row of digits within the range of int.
    const int day = roundToInt(std::clamp(TextToValue(day_->text()), -1e6, 1e6));
    showDayTable(table_, dayBalanceTable(*run, dayClassOf(*run, *temperatures, day), unit_, day_->text()));
}

void EnergyBalanceDay::pickDay(int day) {
    day_->setText(QString::number(day));
    setTableShown(true);
}

void EnergyBalanceDay::pickSeries(int series) {
    day_->clear();
    setTableShown(false);
    seriesShow_->showName(daySeriesLabel(series));
}

void EnergyBalanceDay::setTableShown(bool shown) {
    const bool was = viewTable_->isChecked();
    // The box is set before DrawEnergyBalance, which reads it.
    viewTable_->setChecked(shown);
    if (was != shown) DrawEnergyBalance();
    // DrawEnergyBalance may have been skipped or have returned early, so contents and visibility
    // are settled here as well.
    if (shown) refreshTable();
    table_.panel->setVisible(shown);
}

QString EnergyBalanceDay::tableText(DayPart part, int row) const { return table_.cells(part, row)->text(); }
QString EnergyBalanceDay::headLine() const { return table_.headLine->text(); }
// isHidden looks at the box alone; isVisible would also be false while the window is not on
// screen.
QString EnergyBalanceDay::seriesShown() const {
    return seriesShow_->isHidden() ? QString() : seriesShow_->text();
}
