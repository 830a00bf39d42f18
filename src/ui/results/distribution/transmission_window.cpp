/*
 * Lets the user estimate the year's transmission and leakage losses from typed values, or read
 * them from the latest run. The constructor lays out the grid, fills the boxes from the project
 * and run, and connects every box to calculate(). That method reads the boxes, has the engine work
 * out a table and writes it into the labels of `results_`. Boxes and labels are found by position
 * only, so the order in which the constructor appends them is part of the calculation.
 */
#include "ui/results/distribution/transmission_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/number_format.h"
#include "core/number_input.h"
#include "engine/totals/transmission_estimate.h"
#include "results/run.h"
#include "ui/kit/number_field.h"
#include "ui/kit/workspace.h"

namespace {

// Columns of the grid.
constexpr int inputColumn = 1, unitColumn = 2, firstResultColumn = 3;

// The minimum width is measured from a long sample text, so the columns keep their width as short
// figures change.
QLabel* figureLabel() {
    auto* label = new QLabel("0");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(" 0000,0 kWh/m².år "));
    return label;
}

/// A part's figure, with the year in its unit; the sum's unit is the plain per-m² one.
QString energyText(float value, bool sum) {
    // Expects kWh; calculate() divides by 1000 before the call, so 12345 comes in as 12.345 and is
    // shown with one decimal.
    return formatNumber(value, u"0.0") + (sum ? " kWh/m2" : " kWh/m².år");
}

}  // namespace

TransmissionWindow::TransmissionWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace), indoor_(new QLineEdit("20")), fromRun_(new QCheckBox) {
    // A tool of the energy distribution whose texts are Swedish in every language.
    setWindowTitle("Beräkna transmission");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Inomhustemperatur"), 0, 0);
    indoor_->setObjectName("Temp");
    grid->addWidget(indoor_, 0, inputColumn);
    units_ << new QLabel("° C");
    grid->addWidget(units_.back(), 0, unitColumn);
    fromRun_->setText("Använd data från qh5");
    fromRun_->setObjectName("ADV");
    grid->addWidget(fromRun_, 1, 0, 1, 3);

    const QStringList heads{"Dag", "Natt", "Totalt"};
    for (int i = 0; i < heads.size(); ++i) {
        auto* head = new QLabel(heads[i]);
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(head, 1, firstResultColumn + i);
    }

    // A line's place in `lines` is also its index in `inputs_`, which holds only as long as the
    // lines with a unit come first and the sum, which has no box, comes last.
    struct Line {
        const char* label;
        const char* unit;  ///< null: the row has no input
        int resultRow;     ///< in `results_`; -1: none
    };
    const Line lines[] = {
        {"UA mot odämpad temp (fönster, portar)", "W/° C", 1},
        {"UA mot dämpad temp (fasader, tak)", "W/° C", 0},
        {"UA mot fast temp (bottenplatta)", "W/° C", 2},
        {"Temperatur under bottenplatta", "° C", -1},
        {"Transmission pga luftläckage", "W/° C", 3},
        {"Summa", nullptr, 4},
    };
    // Five rows of whole year, day and night, created before the loop below because the lines
    // place them in another order than they are stored.
    for (int row = 0; row < 5; ++row) results_ << QList<QLabel*>{figureLabel(), figureLabel(), figureLabel()};
    // One text for each of the five boxes; the sum is the sixth line and never reads this list.
    const QStringList designValues{"0", "0", "0", "8", "8"};
    for (int i = 0; i < 6; ++i) {
        // Rows 0 and 1 hold the indoor temperature and the heads, so the six lines take rows 2 to
        // 7 and the button row 8.
        const int row = 2 + i;
        grid->addWidget(new QLabel(lines[i].label), row, 0);
        if (lines[i].unit) {
            auto* box = new QLineEdit(designValues[i]);
            box->setObjectName("UA" + QString::number(i));
            inputs_ << box;
            grid->addWidget(box, row, inputColumn);
            units_ << new QLabel(lines[i].unit);
            grid->addWidget(units_.back(), row, unitColumn);
        }
        if (lines[i].resultRow < 0) continue;
        // Day and night first, the whole year last, as the heads read.
        const QList<QLabel*>& figures = results_[lines[i].resultRow];
        for (int column = 0; column < 3; ++column) {
            // Columns 0, 1, 2 show the stored figures 1, 2, 0. The openings' day figure, for
            // example, is results_[1][1] and is named Trans1_1.
            QLabel* figure = figures[column == 2 ? 0 : column + 1];
            figure->setObjectName(
                QString("Trans%1_%2").arg(lines[i].resultRow).arg(column == 2 ? 0 : column + 1));
            grid->addWidget(figure, row, firstResultColumn + column);
        }
    }
    auto* calculate = new QPushButton("Beräkna");
    calculate->setObjectName("Calc");
    grid->addWidget(calculate, 8, firstResultColumn + 2);
    grid->setColumnStretch(0, 1);
    // The boxes take numbers: narrow and right-aligned, as a number field is.
    for (QLineEdit* box : QList{indoor_} + inputs_) {
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance("000000,00") + 12);
    }

    // The project's own values to begin with.
    // The envelope's come from the project; the base temperature and the leakage from the run, and without
    // one those boxes keep their first figures.
    const Run* run = workspace.run();
    // Without a run only the project's coefficients can be had, which is why the last two boxes
    // are set under a condition of their own.
    const TransmissionInputs own =
        run ? transmissionInputsOf(workspace.project(), *run) : projectCoefficients(workspace.project());
    inputs_[1]->setText(formatNumber(own.opaque, u"0.00"));
    inputs_[0]->setText(formatNumber(own.openings, u"0.00"));
    inputs_[2]->setText(formatNumber(own.base, u"0.00"));
    if (run) {
        inputs_[3]->setText(formatNumber(own.baseTemp, u"0.0"));
        inputs_[4]->setText(formatNumber(own.leakage, u"0.00"));
    }

    // textEdited comes only from the user's typing, so the setText calls of this constructor start
    // no calculation.
    connect(calculate, &QPushButton::clicked, this, &TransmissionWindow::calculate);
    connect(indoor_, &QLineEdit::textEdited, this, &TransmissionWindow::calculate);
    for (QLineEdit* box : inputs_) connect(box, &QLineEdit::textEdited, this, &TransmissionWindow::calculate);
    // The typed values don't count while the box is ticked, so their fields are hidden; their
    // texts stay and count again once it is cleared.
    connect(fromRun_, &QCheckBox::clicked, this, [this](bool detailed) {
        indoor_->setVisible(!detailed);
        for (QLineEdit* box : inputs_) box->setVisible(!detailed);
        for (QLabel* unit : units_) unit->setVisible(!detailed);
        this->calculate();
    });
    // The `this->` is needed: the local button `calculate` hides the method's name here.
    this->calculate();
}

void TransmissionWindow::calculate() {
    TransmissionTable table;
    if (const Run* run = workspace_.run()) {
        // A refused text leaves the figures as they were, and its box tells why.
        std::array<float, 5> typed{};
        float indoor = 0;
        // With the run's data chosen no box is read, so a bad text in a hidden field can't stop
        // the calculation.
        bool taken = fromRun_->isChecked() || takeTyped(*indoor_, indoor);
        // takeTyped stands before `&& taken` so that each box is still checked after an earlier
        // one was refused.
        for (int input = 0; input < 5 && !fromRun_->isChecked(); ++input)
            taken = takeTyped(*inputs_[input], typed[input]) && taken;
        if (!taken) return;
        // The typed values are in the order of the boxes, openings before opaque, and are matched
        // to the fields by name here.
        table = fromRun_->isChecked() ? runTransmission(workspace_.project(), *run)
                                      : typedTransmission(*run, {.indoor = indoor,
                                                                 .opaque = typed[1],
                                                                 .openings = typed[0],
                                                                 .base = typed[2],
                                                                 .baseTemp = typed[3],
                                                                 .leakage = typed[4]});
    }
    for (DayPart part : DayPartsAndWhole{}) {
        // The part's number picks the label directly, so DayPart has to count in the order of
        // `results_`: whole, day, night.
        const int column = static_cast<int>(part);
        float sum = 0;
        for (EstimatedLoss row : EstimatedLosses{}) {
            // Adds the unrounded values, so the sum may differ from the figures shown: 40 and 40
            // read as 0.0 each, but their sum 80 becomes 0.08 and reads 0.1.
            sum += table(row, part);
            results_[static_cast<int>(row)][column]->setText(energyText(table(row, part) / 1000, false));
        }
        results_[4][column]->setText(energyText(sum / 1000, true));
    }
}
