#include "ui/printing/result_table_controls.h"

#include <QComboBox>
#include <QGridLayout>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "ui/kit/bindings.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/printing/print_choices.h"

namespace {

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

Options runOptions(const Project& project) {
    Options runs{{0, Strings(3622)}};  // All bars
    const QList<StoredRun> shown = shownRuns(project);
    for (int run = 1; run <= shown.size(); ++run) {
        const QString name = shown.at(run - 1).name.trimmed();
        runs << Option(run, name.isEmpty() ? Strings(3623) + QString::number(run) : name);  // Bar no.
    }
    return runs;
}

}  // namespace

bool severalRunsShown(Workspace& workspace) {
    const int mode = workspace.settings().results.Precentation_Mode_G;
    return (mode == 1 || mode == 2 || mode == 6) && workspace.project().storedRuns.StaplesPropNrOfCol > 1;
}

void addResultTableHeadings(QGridLayout* grid, int row, int column, Workspace& workspace) {
    grid->addWidget(headingLabel(Strings(3606)), row, column);      // Energy unit
    grid->addWidget(headingLabel(Strings(3607)), row, column + 1);  // Power unit
    if (severalRunsShown(workspace))
        grid->addWidget(headingLabel(Strings(3621)), row, column + 2);  // Chosen run
}

void addResultTableChoices(QGridLayout* grid, int row, int column, int table, Bindings& bindings,
                           PrintChoices& choices, Workspace& workspace) {
    if (table == 0) {
        const BarChartSettings& bars = workspace.settings().bars;
        grid->addWidget(plainLabel(EnergyUnitText(bars.StaplesPropESort)), row, column);
        grid->addWidget(plainLabel(PowerUnitText(bars.StaplesPropPSort)), row, column + 1);
    } else {
        EnergyUnit& energy = table == 1 ? choices.EneVal1 : choices.EneVal2;
        PowerUnit& power = table == 1 ? choices.EffVal1 : choices.EffVal2;
        QComboBox* energyList = bindings.choice(energy, energyUnitOptions());
        energyList->setObjectName(QString("EneVal%1").arg(table));
        QComboBox* powerList = bindings.choice(power, powerUnitOptions());
        powerList->setObjectName(QString("EffVal%1").arg(table));
        grid->addWidget(energyList, row, column);
        grid->addWidget(powerList, row, column + 1);
    }
    QComboBox* runs = bindings.choice(choices.SelectUnit.at(table), runOptions(workspace.project()));
    runs->setObjectName(QString("SelectUnit%1").arg(table));
    runs->setVisible(severalRunsShown(workspace));
    grid->addWidget(runs, row, column + 2);
}
