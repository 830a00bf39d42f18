/*
 * Builds a small dialog with a three by three grid of mean indoor temperatures and fills it from
 * the workspace's latest run. The constructor lays out the labels once and keeps pointers to those
 * that change; refresh() then rewrites their texts and colours in place. The index of the chosen
 * entry in the period list is itself the period number, passed unchanged to the heading and to the
 * calculation. A new choice of period or decimals leads straight back to refresh().
 */
#include "ui/results/indoor/indoor_mean_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/indoor_temperature_exceedance.h"
#include "results/run.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

// These follow the year at 0 and the months at 1 to 12, and must match the places of the two
// half-years in the period list.
constexpr int summerHalf = 13, winterHalf = 14;

// The window's words are the same in every language.
QString periodHead(int period) {
    if (period == 0) return "Medel över året";
    if (period == summerHalf) return "Medel över Sommarhalvåret";
    if (period == winterHalf) return "Medel över Vinterhalvåret";
    return "Medel månaden " + MonthName(period);
}

}  // namespace

IndoorMeanWindow::IndoorMeanWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent),
      workspace_(workspace),
      period_(new QComboBox),
      decimals_(new QCheckBox("2 decimaler")) {
    setObjectName("IndoorTempAverageShow");
    setWindowTitle("Medeltemperatur inomhus");
    auto* layout = new QVBoxLayout(this);

    auto* choice = new QHBoxLayout;
    auto* periodLabel = new QLabel("Visa tidsperiod");
    periodLabel->setBuddy(period_);
    period_->setObjectName("PeriodInd");
    // The order of the entries is fixed by the period numbers: the year lands at index 0, and the
    // first entry added also becomes the current one.
    period_->addItem("Hela året");
    for (int month : months) period_->addItem(MonthName(month));
    period_->addItem("Sommarhalvåret");
    period_->addItem("Vinterhalvåret");
    choice->addWidget(periodLabel);
    choice->addWidget(period_, 1);
    decimals_->setObjectName("dec");
    choice->addWidget(decimals_);
    layout->addLayout(choice);

    auto* grid = new QGridLayout;
    for (int column = 0; column < 3; ++column) {
        // The third text lasts only until refresh() puts the heading of the period in its place.
        heads_ << new QLabel(QStringList{"Vardagar", "Helger", "Året"}[column]);
        heads_.back()->setObjectName(QString("MedelinomhustemperaturHead%1").arg(column));
        heads_.back()->setAlignment(Qt::AlignCenter);
        grid->addWidget(heads_.back(), 0, column + 1);
    }
    for (int row = 0; row < 3; ++row) {
        auto* caption = new QLabel(QStringList{"Dagtid", "Nattid", "Dygn"}[row]);
        caption->setObjectName(QString("MedelinomhustemperaturCaption%1").arg(row));
        grid->addWidget(caption, row + 1, 0);
        for (int column = 0; column < 3; ++column) {
            auto* value = new QLabel;
            value->setObjectName(QString("MedelinomhustemperaturValue%1").arg(row * 3 + column));
            value->setAlignment(Qt::AlignCenter);
            value->setMinimumWidth(value->fontMetrics().horizontalAdvance("00,00") * 2);
            grid->addWidget(value, row + 1, column + 1);
            // Filled row by row, so a cell is found at row * 3 + column: night at weekends is 1 *
            // 3 + 1 = 4.
            values_ << value;
        }
        auto* unit = new QLabel("[ °C ]");
        unit->setObjectName(QString("MedelinomhustemperaturSort%1").arg(row));
        grid->addWidget(unit, row + 1, 4);
    }
    // Reserves room for a month's heading, so that the column does not shrink under a shorter one.
    grid->setColumnMinimumWidth(3, heads_.back()->fontMetrics().horizontalAdvance(periodHead(10)) + 8);
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox;
    QPushButton* cancel = buttons->addButton("Avbryt", QDialogButtonBox::RejectRole);
    cancel->setObjectName("Cancel");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Both signals come only from the user's own action, so the first filling needs the direct
    // call below.
    connect(period_, &QComboBox::activated, this, &IndoorMeanWindow::refresh);
    connect(decimals_, &QCheckBox::clicked, this, &IndoorMeanWindow::refresh);
    refresh();
}

void IndoorMeanWindow::refresh() {
    const int period = period_->currentIndex();
    heads_[2]->setText(periodHead(period));
    // Without the split both columns repeat the week: their texts are light grey.
    const Run* run = workspace_.run();
    const bool split = workspace_.project().Pl_DayTypeSplit();
    const QColor text = split ? QColor() : QColor(192, 192, 192);
    for (int column = 0; column < 2; ++column) {
        setColours(heads_[column], text, {});
        for (int row = 0; row < 3; ++row) setColours(values_[row * 3 + column], text, {});
    }
    // Without a run the heading and colours are already up to date, while the cells keep the texts
    // they had.
    if (!run) return;
    const QStringView pattern = decimals_->isChecked() ? u"0.00" : u"0.0";
    // The order must match the row captions and column heads set in the constructor; no day type
    // stands for the whole week.
    constexpr DayPart rows[]{DayPart::Day, DayPart::Night, DayPart::WholeDay};
    const std::optional<DayType> columns[]{DayType::Workday, DayType::Weekend, std::nullopt};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            values_[row * 3 + column]->setText(
                formatNumber(meanIndoorTemp(*run, columns[column], period, rows[row]), pattern));
}
