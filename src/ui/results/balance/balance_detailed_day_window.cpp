/*
 * Draws a matrix filled by the caller as side-by-side bars, and shows the balance table of one day
 * next to them. The caller makes the window, fills matrix() and then shows it: the constructor
 * only starts a 100 ms timer, and showEvent draws at once if that timer still runs. A change of
 * period restarts the timer, while the table box and setTableShown draw directly. The table takes
 * its figures from the run and the climate in the workspace, not from the matrix, and follows the
 * text of the day box.
 */
#include "ui/results/balance/balance_detailed_day_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "climate/climate.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/results/balance_charts.h"
#include "results/run.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/workspace.h"

ShowDetailedDay::ShowDetailedDay(Workspace& workspace, QWidget* parent)
    : QDialog(parent),
      workspace_(workspace),
      matrix_(std::make_unique<DetailedDayMatrix>()),
      options_(new QButtonGroup(this)),
      viewTable_(new QCheckBox("Tabell")),
      place_(new QLabel("Dagnummer")),
      day_(new QLineEdit("-")),
      footnote_(new QLabel),
      chart_(new ClickableChart({860, 520})),
      table_(makeDayTablePanel()),
      seriesShow_(new SeriesNameBox) {
    // The window keeps its words in every language, as the other balance views do.
    setWindowTitle("Värmebalans vid olika temperaturer");
    setObjectName("ShowDetailedDay");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    const QStringList captions{"Dag och natt", "Dag", "Natt", "Summa"};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        // The button ids are the positions in the list, and DrawEnergyBalance casts the checked id
        // straight to DayPeriodOption, so the captions must keep the order of that enum.
        button->setChecked(i == 1);
        options_->addButton(button, i);
        top->addWidget(button);
    }
    top->addSpacing(16);
    viewTable_->setObjectName("ViewTable");
    top->addWidget(viewTable_);
    top->addStretch();
    place_->setObjectName("WhereInDiagram");
    top->addWidget(place_);
    day_->setObjectName("Text1");
    day_->setMaximumWidth(day_->fontMetrics().horizontalAdvance("0000000000"));
    top->addWidget(day_);
    auto* middle = new QHBoxLayout;
    layout->addLayout(middle, 1);
    auto* left = new QVBoxLayout;
    middle->addLayout(left, 1);
    left->addWidget(chart_, 1);
    footnote_->setAlignment(Qt::AlignRight);
    left->addWidget(footnote_);
    // A box shown and empty until a series is chosen; a click in it hides it until the next one.
    left->addWidget(seriesShow_, 0, Qt::AlignLeft);
    middle->addWidget(table_.panel);
    table_.panel->hide();

    // Starting a running timer begins its 100 ms anew, so three choices 50 ms apart end in one
    // drawing, 100 ms after the last.
    timer_.setSingleShot(true);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &ShowDetailedDay::DrawEnergyBalance);
    connect(options_, &QButtonGroup::idClicked, this, [this] { timer_.start(); });
    // clicked comes from the user only, so the setChecked calls below do not set off a drawing.
    connect(viewTable_, &QCheckBox::clicked, this, &ShowDetailedDay::DrawEnergyBalance);
    connect(day_, &QLineEdit::textChanged, this, &ShowDetailedDay::refreshTable);
    chart_->onBar = [this](const BarPiece& piece, bool wholeSeries) {
        if (wholeSeries) {
            day_->clear();
            viewTable_->setChecked(false);
            table_.panel->hide();
            seriesShow_->showName(chart_->chart().bars[piece.series].name);
        } else {
            // Categories count from 0 and the box from 1: the first bar writes "1".
            day_->setText(QString::number(piece.category + 1));
            viewTable_->setChecked(true);
            // setText signals nothing when the text is unchanged, as on a second click on the same
            // bar, so the table is filled explicitly.
            refreshTable();
            table_.panel->show();
        }
    };
    orderTabsByLayout(*this);
    timer_.start();
}

void ShowDetailedDay::setPlaceCaption(const QString& caption) { place_->setText(caption); }
void ShowDetailedDay::setFootnote(const QString& text) { footnote_->setText(text); }

void ShowDetailedDay::choose(DayPeriodOption option) {
    // setChecked does not emit idClicked, so the timer has to be started by hand.
    options_->button(static_cast<int>(option))->setChecked(true);
    timer_.start();
}

void ShowDetailedDay::setTableShown(bool shown) {
    viewTable_->setChecked(shown);
    DrawEnergyBalance();
}

void ShowDetailedDay::DrawEnergyBalance() {
    // This drawing covers whatever was pending, which would otherwise draw the same again.
    timer_.stop();
    const DetailedDaySeries series =
        detailedDaySeries(*matrix_, static_cast<DayPeriodOption>(options_->checkedId()));
    // Without series the window keeps its empty look, and brings up no table.
    if (series.names.empty()) return;
    ++drawings_;
    chart_->setChart(detailedDayChart(series));
    if (viewTable_->isChecked()) refreshTable();
    table_.panel->setVisible(viewTable_->isChecked());
}

void ShowDetailedDay::refreshTable() {
    const Run* run = workspace_.run();
    const auto& temperatures = workspace_.climate().DetaljedTemp;
    if (!run) return;
    // The clamp comes before the rounding so that the result fits an int: a value of 5000000000
    // becomes day 1000000.
    const int day = roundToInt(std::clamp(TextToValue(day_->text()), -1e6, 1e6));
    // Without daily temperatures no class can be looked up for the day, and class 0 is used.
    const int c = temperatures ? dayClassOf(*run, *temperatures, day) : 0;
    showDayTable(table_, dayBalanceTable(*run, c, DayUnit::PerArea, day_->text()));
}

void ShowDetailedDay::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (timer_.isActive()) DrawEnergyBalance();
}

void ShowDetailedDay::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Closing is put off until the change of state has been dealt with. With the window as
    // receiver, Qt drops the call if the window is destroyed in the meantime.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(100, this, &QDialog::reject);
}

void fillWithClassBalance(ShowDetailedDay& window, const Run& run) {
    DetailedDayMatrix& matrix = window.matrix();
    const ClassRange site = run.statistics.classes();
    constexpr int quantities = 17;
    matrix.XStart = 0;
    // One column per class with both ends included: classes -10 to 20 give 31 columns, where
    // column 1 is class -10 and column 31 is class 20.
    matrix.XStop = static_cast<std::int16_t>(site.high - site.low + 1);
    matrix.YStop = 2 * quantities + 1;
    const int b = quantities;
    matrix.Headermatrix(0, 0, "Utetemperatur [°C]");
    matrix.Headermatrix(0, 1, "Utetemperatur dag");
    matrix.Headermatrix(0, b + 2, "Utetemperatur natt");
    // Column 0 holds the labels. With 17 quantities the day has its temperature in row 1 and its
    // terms in rows 2 to 18; the night has its temperature in row 19 and its terms in rows 20 to
    // 36.
    for (int q = 1; q <= quantities; ++q) {
        matrix.Headermatrix(0, q + 1, daySeriesLabel(q));
        matrix.Headermatrix(0, b + q + 2, daySeriesLabel(q));
    }
    for (int x = 1; x <= matrix.XStop; ++x) {
        const int c = site.low + x - 1;
        matrix.DataMatrix(0, x, 1, classTemperature(c));
        matrix.DataMatrix(0, x, b + 2, classTemperature(c));
        for (int q = 1; q <= quantities; ++q) {
            const auto item = static_cast<BalanceRow>(q);
            matrix.DataMatrix(0, x, q + 1, run.Lv_ClassBalanceTerms(DayPart::Day, item, c));
            matrix.DataMatrix(0, x, b + q + 2, run.Lv_ClassBalanceTerms(DayPart::Night, item, c));
        }
    }
    window.setPlaceCaption("Vald temperatur");
    window.setFootnote("Hela året");
}
