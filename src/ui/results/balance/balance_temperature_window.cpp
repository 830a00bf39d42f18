/*
 * Draws a stacked bar for each outdoor-temperature class between two typed limits, and fills a
 * table for one fictitious temperature. The choices are kept in balanceView of the program
 * settings: the constructor reads them into the controls, and the handlers write them back.
 * DrawEnergyBalance computes balance_, draws the chart and then calls refreshTable. A new
 * fictitious temperature calls refreshTable alone, which reuses the balance_ drawn last. loaded_
 * holds back the chart until the constructor has set every field, after which it draws once.
 */
#include "ui/results/balance/balance_temperature_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/results/balance_charts.h"
#include "results/run.h"
#include "ui/kit/number_field.h"
#include "ui/kit/swatch.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// The rows of the table from the top: hot water after the internal gains, the drain after the leakage.
constexpr int tableRows[] = {1, 2, 3, 4, 5, 6, 7, 22, 23, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 18};

/// The chart's column of a table row, whose swatch and name it shares.
int columnOfRow(int row) {
    if (row == 18) return storageColumn;
    // Rows 22, 23 and 24 stand for items 21, 20 and 22, and other rows have the number of their
    // item. Without this step row 22 would find the item that belongs to row 24.
    const int item = row == 22 ? 21 : row == 23 ? 20 : row == 24 ? 22 : row;
    // GetIndexOfCurve leads from column to item, so the way back is found by trying the columns in
    // turn; 0 tells that none matched.
    for (int column = 1; column <= temperatureColumns; ++column)
        if (GetIndexOfCurve(column) == item) return column;
    return 0;
}

QColor rowGround(int row) {
    switch (row) {
        case 1:
        case 2:
        case 22: return {255, 192, 192};
        case 3: return {255, 255, 192};
        case 4:
        case 15: return {255, 224, 192};
        case 5:
        case 6:
        case 7: return {192, 255, 192};
        case 8:
        case 9:
        case 10: return {192, 192, 255};
        case 11:
        case 12:
        case 13: return {224, 224, 224};
        case 14: return {192, 192, 192};
        case 18: return {0, 0, 0};
        case 23:
        case 24: return {192, 255, 255};
        // An invalid colour means that the cell keeps its ordinary ground, as rows 16 and 17 and
        // the heading and frequency rows do; addCells tests for it with isValid.
        default: return {};
    }
}

QString oneDecimal(double value) { return formatNumber(value, u"0.0"); }

}  // namespace

EnergyBalanceTemp::EnergyBalanceTemp(Workspace& workspace, QWidget* parent)
    : BalanceWindow(workspace, parent),
      chart_(new ChartView({720, 560})),
      dayPart_(new QComboBox),
      sort_(new QComboBox),
      from_(new QLineEdit("-")),
      to_(new QLineEdit("-")),
      showTable_(new QCheckBox("Visa tabell")),
      table_(new QWidget),
      headLine_(new QLabel("ej satt")),
      fictTemp_(new QLineEdit),
      scroll_(new QScrollBar(Qt::Horizontal)) {
    // The window keeps its words in every language, as its table and chart do.
    setWindowTitle("Värmebalans vid olika temperaturer");
    setObjectName("EnergybalanceTemp");
    // The handlers below capture this reference, so the settings must outlive the window.
    BalanceView& view = workspace.settings().balanceView;
    auto* layout = new QGridLayout(this);
    layout->addWidget(chart_, 0, 0);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 0, 1);

    // The table at the fictitious temperature
    table_->setObjectName("TableFrame");
    auto* tableLayout = new QVBoxLayout(table_);
    tableLayout->setContentsMargins({});
    headLine_->setObjectName("HeadLine");
    tableLayout->addWidget(headLine_);
    auto* fict = new QHBoxLayout;
    tableLayout->addLayout(fict);
    fict->addWidget(new QLabel("Fiktiv temperatur [°C]"));
    fictTemp_->setObjectName("FTempToView");
    fictTemp_->setMaximumWidth(fictTemp_->fontMetrics().horizontalAdvance("-00,000"));
    fict->addWidget(fictTemp_);
    scroll_->setObjectName("ScrollTemp");
    fict->addWidget(scroll_, 1);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    tableLayout->addLayout(grid);
    const std::array parts{DayPart::Day, DayPart::Night, DayPart::WholeDay};
    const QString arrays[] = {"DataT1", "DataT2", "DataT"};
    // Makes the three cells of one row, by day, by night and for the whole day. row is the number
    // by which cells_ and the object names know it, and at is the grid line where it stands; the
    // two differ for much of the table.
    const auto addCells = [&](int row, int at) {
        for (int column = 0; column < 3; ++column) {
            // Row 20 carries only this caption; the hours themselves stand in row 21.
            auto* label = new QLabel(row == 20 ? QString("Frekvens i timmar") : formatFixed(0, 1));
            label->setObjectName(arrays[column] + QString::number(row));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance("-000000,00"));
            if (const QColor ground = rowGround(row); ground.isValid()) {
                label->setAutoFillBackground(true);
                // The storage's figures in white, the others in the window text's colour
                setColours(label, row == 18 ? QColor(Qt::white) : QColor(), ground);
            }
            cells_(parts[column], row) = label;
            grid->addWidget(label, at, 2 + column);
        }
    };
    addCells(0, 0);
    int at = 1;
    for (int row : tableRows) {
        const int column = columnOfRow(row);
        grid->addWidget(new Swatch(termSwatchSize, temperatureSwatch(column)), at, 0);
        auto* name = new QLabel(temperatureSeriesLabel(column));
        name->setObjectName(QString("Desc%1").arg(row));
        grid->addWidget(name, at, 1);
        addCells(row, at++);
    }
    addCells(20, at);
    grid->addWidget(new QLabel, at++, 1);
    addCells(21, at);
    side->addWidget(table_);

    // The choices, under the chart and the table
    auto* controls = new QGroupBox;
    controls->setObjectName("ControlFrame");
    auto* form = new QGridLayout(controls);
    form->addWidget(viewButtons({{"År", BalanceViewKind::Year},
                                 {"Månad", BalanceViewKind::Month},
                                 {"Dag", BalanceViewKind::Day}}),
                    0, 0, 2, 1);
    form->addWidget(new QLabel("Från temperatur [°C]"), 0, 1);
    from_->setObjectName("Frtemp");
    for (QLineEdit* box : {from_, to_})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance("-000,00") + 12);
    form->addWidget(from_, 0, 2);
    form->addWidget(new QLabel("Till temperatur [°C]"), 1, 1);
    to_->setObjectName("Tltemp");
    form->addWidget(to_, 1, 2);
    auto* all = new QPushButton("Auto skala");
    all->setObjectName("All");
    form->addWidget(all, 0, 3);
    dayPart_->setObjectName("Combo1");
    // DrawEnergyBalance casts the index straight to DayPart, and the settings keep the same index,
    // so the texts must stay in the order of the enum.
    dayPart_->addItems({"Hela dygnet", "Dag", "Natt"});
    form->addWidget(dayPart_, 0, 4);
    sort_->setObjectName("Combo2");
    // sortOf turns the list index back into a BalanceSort, so a change of order here has to be
    // matched there, and it also changes what a kept index means.
    for (BalanceSort sort :
         {BalanceSort::PowerPerArea, BalanceSort::EnergyPerArea, BalanceSort::Power, BalanceSort::Energy})
        sort_->addItem(sortText(sort));
    form->addWidget(sort_, 1, 4);
    showTable_->setObjectName("ShowTable");
    showTable_->setChecked(true);
    form->addWidget(showTable_, 1, 3);
    const QString captions[] = {"Innetemperatur dagtid", "Innetemperatur nattid", "Utetemperatur dagtid",
                                "Utetemperatur  nattid"};
    for (int i = 0; i < 4; ++i) {
        form->addWidget(new QLabel(captions[i]), i % 2, 5 + 2 * (i / 2));
        auto* value = new QLabel;
        value->setObjectName(QString("TempX%1").arg(i));
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("-00,0"));
        temperatures_ << value;
        form->addWidget(value, i % 2, 6 + 2 * (i / 2));
    }
    auto* cancel = new QPushButton("Avbryt");
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    form->addWidget(cancel, 1, 9);
    form->setColumnStretch(9, 1);
    layout->addWidget(controls, 1, 0, 1, 2);
    side->addStretch();

    // The start: what was chosen last, shown without drawing until everything is in place.
    // Only these lists' own indices are ever kept in the view.
    dayPart_->setCurrentIndex(roundToInt(view.DayPart));
    sort_->setCurrentIndex(roundToInt(view.Sort));
    // activated is emitted for the user's own choice only, so the setCurrentIndex calls above do
    // not come here.
    connect(dayPart_, &QComboBox::activated, this, [this, &view](int index) {
        view.DayPart = static_cast<float>(index);
        if (loaded_) DrawEnergyBalance();
    });
    connect(sort_, &QComboBox::activated, this, [this, &view](int index) {
        view.Sort = static_cast<float>(index);
        if (loaded_) DrawEnergyBalance();
    });
    connect(from_, &QLineEdit::textChanged, this, [this, &view] {
        // Text that takeTyped refuses ends here, and the chart stays as it was while the user
        // types on.
        if (!takeTyped(*from_, view.FromTemp)) return;
        if (loaded_) DrawEnergyBalance();
    });
    connect(to_, &QLineEdit::textChanged, this, [this, &view] {
        if (!takeTyped(*to_, view.ToTemp)) return;
        if (loaded_) DrawEnergyBalance();
    });
    // This one does not wait for loaded_: setting the text further down runs it with a still empty
    // balance_, and the drawing that ends the constructor fills the table again.
    connect(fictTemp_, &QLineEdit::textChanged, this, &EnergyBalanceTemp::refreshTable);
    // The bar moves in whole degrees and writes the box, whose change then refreshes the table.
    // Typing in the box does not move the bar.
    connect(scroll_, &QScrollBar::valueChanged, this,
            [this](int value) { fictTemp_->setText(oneDecimal(value)); });
    connect(all, &QPushButton::clicked, this, &EnergyBalanceTemp::autoScale);
    connect(showTable_, &QCheckBox::toggled, table_, &QWidget::setVisible);

    // Setting a text runs the handlers above, which write to the view. The copies keep the values
    // as they were stored, before any of the boxes is set.
    const float from = view.FromTemp, to = view.ToTemp, fictTemp = view.FictTemp;
    from_->setText(oneDecimal(from));
    to_->setText(oneDecimal(to));
    fictTemp_->setText(oneDecimal(fictTemp));
    if (const Run* run = workspace.run()) {
        const ClassRange site = run->statistics.classes();
        // Without the blocker, setting the range or the value would signal valueChanged and write
        // a whole degree into the box: a stored 4.3 would turn into 4.
        const QSignalBlocker quiet(scroll_);
        // Two classes go to a degree, and dividing by 2.0 keeps the half: class -39 gives -19.5 -
        // 0.5 = -20, and class 41 gives 20.5 - 0.5 = 20.
        scroll_->setRange(roundToInt(site.low / 2.0 - 0.5), roundToInt(site.high / 2.0 - 0.5));
        scroll_->setValue(roundToInt(fictTemp));
    }
    orderTabsByLayout(*this);
    // Set only now, since drawing after each field would have used one new limit together with one
    // that was not yet filled in.
    loaded_ = true;
    DrawEnergyBalance();
}

void EnergyBalanceTemp::DrawEnergyBalance() {
    const Run* run = workspace_.run();
    if (!run) return;
    double from = 0, to = 0;
    // The limits are read from the boxes rather than the settings, and both must be readable
    // before anything is computed.
    if (!takeTyped(*from_, from) || !takeTyped(*to_, to)) return;
    TemperatureBalance balance = temperatureBalance(*run, static_cast<DayPart>(dayPart_->currentIndex()),
                                                    sortOf(sort_->currentIndex()), from, to);
    // A range that is upside down leaves everything as it was.
    if (balance.to < balance.from) return;
    // Replaced only once the range has passed the test: refreshTable also reads balance_ on its
    // own later, and must find the balance that the chart shows.
    balance_ = std::move(balance);
    chart_->setChart(temperatureBalanceChart(balance_, sortOf(sort_->currentIndex())));
    refreshTable();
}

void EnergyBalanceTemp::autoScale() {
    const Run* run = workspace_.run();
    if (!run) return;
    const ClassRange site = run->statistics.classes();
    // Each setText that changes its box draws through the handler, so the new lower limit meets
    // the old upper one for a moment. Going from -30..-20 to -15..25, the first text gives
    // -15..-20, which is upside down and is left undrawn; the second text completes the range.
    from_->setText(oneDecimal(classTemperature(site.low)));
    to_->setText(oneDecimal(classTemperature(site.high)));
}

void EnergyBalanceTemp::refreshTable() {
    const Run* run = workspace_.run();
    if (!run) return;
    BalanceView& view = workspace_.settings().balanceView;
    // The result is not needed: when the text is refused, the table is made for the temperature
    // that the view already holds.
    takeTyped(*fictTemp_, view.FictTemp);
    const TemperatureTable table =
        temperatureTable(*run, balance_, sortOf(sort_->currentIndex()), view.FictTemp);
    // The table has been made by now, so the limits apply to what the settings keep: a value of 80
    // is kept as 50.
    view.FictTemp = std::clamp(view.FictTemp, -50.f, 50.f);
    headLine_->setText(table.headLine);
    // The table is always the plain one: its sum, difference and percentage forms had no control that could
    // be shown, and it reads the classes, never the year's energy of a term. Its cells are held by day part,
    // so no other day part can be asked for.
    cells_(DayPart::Day, 0)->setText("Dag");
    cells_(DayPart::Night, 0)->setText("Natt");
    cells_(DayPart::WholeDay, 0)->setText("Totalt");
    for (DayPart part : dayPartsAndWhole) {
        for (int row : tableRows) cells_(part, row)->setText(formatNumber(table.cells(part, row), u"0.00"));
        // The hours of each day part, under the caption in row 20.
        cells_(part, 21)->setText(formatNumber(table.hours(part), u"0.00"));
    }
    temperatures_[0]->setText(oneDecimal(table.indoor(DayPart::Day)));
    temperatures_[1]->setText(oneDecimal(table.indoor(DayPart::Night)));
    temperatures_[2]->setText(oneDecimal(table.outdoor(DayPart::Day)));
    temperatures_[3]->setText(oneDecimal(table.outdoor(DayPart::Night)));
}

QString EnergyBalanceTemp::tableText(DayPart part, int row) const { return cells_(part, row)->text(); }
QString EnergyBalanceTemp::headLine() const { return headLine_->text(); }
QString EnergyBalanceTemp::temperatureText(int index) const { return temperatures_[index]->text(); }
