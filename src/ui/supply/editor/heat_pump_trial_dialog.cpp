#include "ui/supply/editor/heat_pump_trial_dialog.h"

#include <QHBoxLayout>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/supply/units/unit_texts.h"

namespace {

using enum HeatConsumer;
using Cell = std::function<QString(HeatConsumer)>;

/// The columns' cells, each read again at every refresh.
QList<LiveText> cellsOf(const Cell& cell, bool withSum) {
    QList<LiveText> cells;
    for (const HeatConsumer consumer : {HotWater, Radiators, Ventilation, All})
        if (withSum || consumer != All) cells << LiveText([cell, consumer] { return cell(consumer); });
    return cells;
}

QString heading(HeatConsumer consumer) {
    switch (consumer) {
        case HotWater: return Strings(5468);     // Hot water
        case Radiators: return Strings(5433);    // Radiator heat
        case Ventilation: return Strings(5461);  // Heating of ventilation air
        case All: break;
    }
    return Strings(5448);  // Sum
}

/// A figure of the building's need, in grey.
QLabel* greyFigure(Bindings& bindings, LiveText need) {
    QLabel* needLabel = bindings.figure(std::move(need));
    QPalette grey = needLabel->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    needLabel->setPalette(grey);
    return needLabel;
}

/// A power beside the building's need, which stands to its right in grey.
QWidget* powerAndNeed(Bindings& bindings, LiveText power, LiveText need, const QString& name) {
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* needLabel = greyFigure(bindings, std::move(need));
    QLabel* powerLabel = bindings.figure(std::move(power));
    powerLabel->setObjectName("power" + name);
    needLabel->setObjectName("need" + name);
    layout->addWidget(powerLabel);
    layout->addWidget(needLabel);
    return cell;
}

void addPowers(Form table, const HeatPumpTrial& trial) {
    table.note(Strings(5351));  // The need in grey
    table.headings(cellsOf(heading, false));
    // At an outdoor temperature of -20, -10, 0, 10 and 20 °C
    const std::array captions{5477, 5475, 5473, 5474, 5476};
    for (std::size_t index = 0; index < trial.powers.size(); ++index) {
        const auto* powers = &trial.powers;
        QList<QWidget*> cells;
        for (const HeatConsumer consumer : {HotWater, Radiators, Ventilation}) {
            const auto power = [powers, index, consumer] {
                const float given = (*powers)[index].heatPower(consumer);
                // An unlimited unit has no highest power: its stand-in figure would read as a real one.
                return given < unlimitedPower / 100 ? formatFixed(given, 1) : Strings(20034);  // Unlimited
            };
            // Where the site is never that warm or cold, the need is none.
            const auto need = [powers, index, consumer] {
                const auto& row = (*powers)[index];
                return formatFixed(row.need ? (*row.need)(consumer) : 0.0F, 1);
            };
            cells << powerAndNeed(table.bindings(), power, need,
                                  QString("%1%2").arg(index).arg(static_cast<int>(cells.size())));
        }
        table.cells(Strings(captions[index]), cells, "[kW]");
    }
}

void addEnergies(Form table, const HeatPumpTrial& trial) {
    const HeatPumpTrial* tried = &trial;
    const auto megawattHours = [](double energy) { return formatFixed(energy / 1000, 1); };
    const auto addRow = [&](int caption, HeatPumpTrial::Energies HeatPumpTrial::*energies) {
        const auto cell = [=](HeatConsumer consumer) { return megawattHours((tried->*energies)(consumer)); };
        table.figures(Strings(caption), cellsOf(cell, true), "[MWh]");
    };
    // Each consumer alone, on a row of its own; the sum is not one.
    const auto aloneRow = [&](int caption, HeatConsumer alone) {
        const auto cell = [=](HeatConsumer consumer) {
            if (consumer == All) return QString(alone == Ventilation ? "-" : "");
            return consumer == alone ? megawattHours(tried->alone(consumer)) : QString();
        };
        table.figures(Strings(caption), cellsOf(cell, true), "[MWh]");
    };
    const auto heatFactor = [tried](HeatConsumer consumer) {
        return formatFixed(tried->meanHeatFactor(consumer), consumer == All ? 1 : 2);
    };
    table.headings(cellsOf(heading, true));
    // The building's need, in grey as it is beside the powers above.
    QList<QWidget*> needs;
    for (const LiveText& need :
         cellsOf([=](HeatConsumer c) { return megawattHours(tried->need(c)); }, true)) {
        needs << greyFigure(table.bindings(), need);
        needs.back()->setObjectName("needEnergy" + QString::number(needs.size()));
    }
    table.cells(Strings(5356), needs, "[MWh]");
    aloneRow(5493, HotWater);                   // The heat pump's production for hot water only
    aloneRow(5492, Radiators);                  // for radiator heat only
    aloneRow(20129, Ventilation);               // for heating the ventilation air only
    addRow(5491, &HeatPumpTrial::produced);     // With the priorities entered
    addRow(5340, &HeatPumpTrial::electricity);  // Electricity used
    table.figures(Strings(5416), cellsOf(heatFactor, true)).named("heatFactor");  // Mean heat factor
}

}  // namespace

HeatPumpTrialDialog::HeatPumpTrialDialog(std::function<HeatPumpTrial()> test, QWidget* parent)
    : Dialog(Strings(20127), parent, Buttons::Cancel),
      test_(std::move(test)),
      trial_(test_()) {                                // Test on the building
    addPowers(form().group(Strings(5490)), trial_);    // The highest power
    addEnergies(form().group(Strings(5484)), trial_);  // Heat to the building
    // The window's own way to test again, as its opener does.
    addButton(Strings(20119), [this] {
        trial_ = test_();
    })->setObjectName("testAgain");  // Test on the building
}
