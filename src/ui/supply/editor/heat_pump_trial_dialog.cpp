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

QString heading(HeatConsumer consumer) { return nameOf(consumer); }

void addPowers(Form table, const HeatPumpTrial& trial) {
    table.headings(cellsOf(heading, false));
    for (const HeatPumpTrial::PowerRow& row : trial.powers) {
        const auto powerAndNeed = [&row](HeatConsumer consumer) {
            const float power = row.heatPower(consumer);
            const QString given =
                power < unlimitedPower / 100 ? formatFixed(power, 1) : Strings(20034);  // Unlimited
            return QString("  %1 (%2)").arg(given, row.need ? formatFixed((*row.need)(consumer), 1) : "-");
        };
        table.figures(Strings(20128).arg(row.outdoor), cellsOf(powerAndNeed, false), "kW");  // At %1 °C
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
    const auto alone = [&](HeatConsumer consumer) {
        return consumer == All ? "-" : megawattHours(trial.alone(consumer));
    };
    const auto heatFactor = [&](HeatConsumer consumer) {
        return formatFixed(trial.meanHeatFactor(consumer), consumer == All ? 1 : 2);
    };
    table.headings(cellsOf(heading, true));
    addRow(5356, trial.need);                                    // The building's need
    table.figures(Strings(20129), cellsOf(alone, true), "MWh");  // For one consumer only
    addRow(5491, trial.produced);                                // With the priorities entered
    addRow(5340, trial.electricity);                             // Electricity used
    table.figures(Strings(5416), cellsOf(heatFactor, true)).named("heatFactor");  // Mean heat factor
}

}  // namespace

HeatPumpTrialDialog::HeatPumpTrialDialog(const HeatPumpTrial& trial, QWidget* parent)
    : Dialog(Strings(20127), parent, Buttons::Close) {  // Test on the building
    form().note(Strings(20130));
    addPowers(form().group(Strings(5490)), trial);    // The highest power
    addEnergies(form().group(Strings(5484)), trial);  // Heat to the building
}
