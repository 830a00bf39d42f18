/*
 * Builds the unit and run lists for the three result tables of a print selection, and carries
 * their values between the dialog's choices and what the program remembers. A selection recalls
 * the values into PrintChoices, binds the lists to them, and hands them back after changes. The
 * runs are remembered in the bar settings, while the units go to the window choices and leave the
 * settings alone. Run 0 stands for all runs throughout, and stored runs count from 1.
 */
#include "ui/printing/result_table_controls.h"

#include <QComboBox>
#include <QGridLayout>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "ui/kit/bindings.h"
#include "ui/kit/widgets.h"
#include "ui/kit/window_choices.h"
#include "ui/kit/workspace.h"
#include "ui/printing/print_choices.h"

namespace {

// Each option pairs the unit itself with its text, so the bound choice holds a unit and not a list
// position.
Options energyUnitOptions() {
    Options options;
    for (EnergyUnit unit : energyUnits) options << Option(unit, EnergyUnitText(unit));
    return options;
}

Options powerUnitOptions() {
    Options options;
    for (PowerUnit unit : powerUnits) options << Option(unit, PowerUnitText(unit));
    return options;
}

/// The first entry and the prefix of an unnamed run: language texts, or the fixed Swedish words.
Options runOptions(const Project& project, RunListTexts texts) {
    // With fixed texts the words do not go through the language table.
    const bool fixed = texts == RunListTexts::Fixed;
    Options runs{{0, fixed ? QString("Alla Staplar") : Strings(3622)}};     // All bars
    const QString unnamed = fixed ? QString("Stapel nr:") : Strings(3623);  // Bar no.
    const QList<StoredRun> shown = shownRuns(project);
    // The option's value is the run's position plus one, since 0 is taken by "all". A second run
    // whose name is blank or only spaces shows as "Stapel nr:2" with the fixed texts.
    for (int run = 1; run <= shown.size(); ++run) {
        const QString name = shown.at(run - 1).name.trimmed();
        runs << Option(run, name.isEmpty() ? unnamed + QString::number(run) : name);
    }
    return runs;
}

}  // namespace

// The one test for whether runs can be chosen. The heading, the lists and the recall all use it,
// so they agree on when a run counts.
bool severalRunsShown(Workspace& workspace) {
    return runListsShown(workspace.settings().results.Precentation_Mode_G,
                         workspace.project().storedRuns.StaplesPropNrOfCol);
}

void addResultTableHeadings(QGridLayout* grid, int row, int column, Workspace& workspace) {
    grid->addWidget(headingLabel(Strings(3606)), row, column);      // Energy unit
    grid->addWidget(headingLabel(Strings(3607)), row, column + 1);  // Power unit
    // Decided once, when the grid is built, unlike the run list below it, which is shown or hidden
    // by a binding.
    if (severalRunsShown(workspace))
        grid->addWidget(headingLabel(Strings(3621)), row, column + 2);  // Chosen run
}

void recallResultTableChoices(PrintChoices& choices, Workspace& workspace) {
    BarChartSettings& bars = workspace.settings().bars;
    const int runs = static_cast<int>(shownRuns(workspace.project()).size());
    for (int table = 0; table < 3; ++table) {
        // A reference into the settings, so a value that no longer fits is corrected there too and
        // does not come back later. With four runs shown, a remembered 4 stays and a 5 becomes 0,
        // all runs.
        std::int16_t& remembered = bars.StaplesprintX.at(table);
        if (!severalRunsShown(workspace) || remembered < 0 || remembered > runs) remembered = 0;
        choices.SelectUnit.at(table) = remembered;
    }
    // The units start from the settings and keep what the user chose while the program runs; the settings
    // stay as they are.
    const WindowChoices::TableUnits units = workspace.windowChoices().printedTableUnits.value_or(
        WindowChoices::TableUnits{bars.StaplesPropESortX1, bars.StaplesPropESortX2, bars.StaplesPropPSortX1,
                                  bars.StaplesPropPSortX2});
    choices.EneVal1 = units.energy1;
    choices.EneVal2 = units.energy2;
    choices.EffVal1 = units.power1;
    choices.EffVal2 = units.power2;
}

// The counterpart of recallResultTableChoices(). The runs are narrowed to the 16-bit type of the
// settings.
void rememberResultTableChoices(const PrintChoices& choices, Workspace& workspace) {
    BarChartSettings& bars = workspace.settings().bars;
    for (int table = 0; table < 3; ++table)
        bars.StaplesprintX.at(table) = static_cast<std::int16_t>(choices.SelectUnit.at(table));
    workspace.windowChoices().printedTableUnits =
        WindowChoices::TableUnits{choices.EneVal1, choices.EneVal2, choices.EffVal1, choices.EffVal2};
}

// Fills three columns of one row: energy unit, power unit and run. The lists write straight into
// `choices`, which must live as long as the bindings do.
void addResultTableChoices(QGridLayout* grid, int row, int column, int table, Bindings& bindings,
                           PrintChoices& choices, Workspace& workspace, RunListTexts texts) {
    const BarChartSettings& bars = workspace.settings().bars;
    if (table == 0) {
        // Table 0 has labels, not lists. They read the settings whenever they are refreshed, so
        // they follow the units of the results window.
        grid->addWidget(bindings.label([&bars] { return EnergyUnitText(bars.StaplesPropESort); }), row,
                        column);
        grid->addWidget(bindings.label([&bars] { return PowerUnitText(bars.StaplesPropPSort); }), row,
                        column + 1);
    } else {
        // Table 1 uses the first pair of units and table 2 the second.
        EnergyUnit& energy = table == 1 ? choices.EneVal1 : choices.EneVal2;
        PowerUnit& power = table == 1 ? choices.EffVal1 : choices.EffVal2;
        QComboBox* energyList = bindings.choice(energy, energyUnitOptions());
        energyList->setObjectName(QString("EneVal%1").arg(table));
        QComboBox* powerList = bindings.choice(power, powerUnitOptions());
        powerList->setObjectName(QString("EffVal%1").arg(table));
        grid->addWidget(energyList, row, column);
        grid->addWidget(powerList, row, column + 1);
    }
    // The entries are made by a function, so the list follows the project's stored runs.
    QComboBox* runs = bindings.choice(choices.SelectUnit.at(table),
                                      [&workspace, texts] { return runOptions(workspace.project(), texts); });
    runs->setObjectName(QString("SelectUnit%1").arg(table));
    // The list is made in any case and only hidden, so it can appear without the grid being
    // rebuilt.
    bindings.showIf(runs, [&workspace] { return severalRunsShown(workspace); });
    grid->addWidget(runs, row, column + 2);
}
