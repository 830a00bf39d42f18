#include "ui/supply/editor/heat_pump_trial_dialog.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/supply/unit_texts.h"

namespace {

using enum HeatConsumer;
using Cell = std::function<QString(HeatConsumer)>;

QList<LiveText> cellsOf(const Cell& cell, bool withSum) {
    QList<LiveText> cells{cell(HotWater), cell(Radiators), cell(Ventilation)};
    if (withSum) cells << cell(All);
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

void addPowers(Form table, const HeatPumpTrial& trial) {
    table.headings(cellsOf(heading, false));
    // At an outdoor temperature of -20, -10, 0, 10 and 20 °C
    const std::array captions{5477, 5475, 5473, 5474, 5476};
    for (std::size_t index = 0; index < trial.powers.size(); ++index) {
        const HeatPumpTrial::PowerRow& row = trial.powers[index];
        const auto powerAndNeed = [&row](HeatConsumer consumer) {
            const float power = row.heatPower(consumer);
            const QString given =
                power < unlimitedPower / 100 ? formatFixed(power, 1) : Strings(20034);  // Unlimited
            return QString("  %1 (%2)").arg(given, row.need ? formatFixed((*row.need)(consumer), 1) : "-");
        };
        table.figures(Strings(captions[index]), cellsOf(powerAndNeed, false), "kW");
    }
    table.note(Strings(5351));  // The need is in brackets
}

void addEnergies(Form table, const HeatPumpTrial& trial) {
    const auto megawattHours = [](double energy) { return formatFixed(energy / 1000, 1); };
    const auto addRow = [&](int caption, const HeatPumpTrial::Energies& energies) {
        table.figures(Strings(caption),
                      cellsOf([&](HeatConsumer consumer) { return megawattHours(energies(consumer)); }, true),
                      "MWh");
    };
    // Each consumer alone, on a row of its own; the sum is not one.
    const auto aloneRow = [&](int caption, HeatConsumer alone) {
        const auto cell = [&](HeatConsumer consumer) {
            if (consumer == All) return QString(alone == Ventilation ? "-" : "");
            return consumer == alone ? megawattHours(trial.alone(consumer)) : QString();
        };
        table.figures(Strings(caption), cellsOf(cell, true), "MWh");
    };
    const auto heatFactor = [&](HeatConsumer consumer) {
        return formatFixed(trial.meanHeatFactor(consumer), consumer == All ? 1 : 2);
    };
    table.headings(cellsOf(heading, true));
    addRow(5356, trial.need);         // The building's need
    aloneRow(5493, HotWater);         // The heat pump's production for hot water only
    aloneRow(5492, Radiators);        // for radiator heat only
    aloneRow(20129, Ventilation);     // for heating the ventilation air only
    addRow(5491, trial.produced);     // With the priorities entered
    addRow(5340, trial.electricity);  // Electricity used
    table.figures(Strings(5416), cellsOf(heatFactor, true)).named("heatFactor");  // Mean heat factor
}

}  // namespace

HeatPumpTrialDialog::HeatPumpTrialDialog(const HeatPumpTrial& trial, QWidget* parent)
    : Dialog(Strings(20127), parent, Buttons::Cancel) {  // Test on the building
    addPowers(form().group(Strings(5490)), trial);       // The highest power
    addEnergies(form().group(Strings(5484)), trial);     // Heat to the building
}
