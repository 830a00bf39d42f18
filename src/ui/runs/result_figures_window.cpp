#include "ui/runs/result_figures_window.h"

#include <QApplication>
#include <QClipboard>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/results/result_sheets.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "results/run.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workspace.h"
#include "ui/runs/result_tables.h"

namespace {

const ResultatClass& resultsOf(const Workspace& workspace) {
    static const ResultatClass none;
    return workspace.run() ? workspace.run()->RunResult : none;
}

}  // namespace

ResultFiguresWindow::ResultFiguresWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(2868), parent, Buttons::Close), workspace_(workspace) {  // Results in figures
    const ClimateControl& control = workspace.project().control(DayType::Workday);
    const int systemType = static_cast<int>(control.Bv_Systemval);
    // District cooling: no chillers.
    const bool noChillers = control.cooling.Bv_CoolFactor == 1.0f;
    form().figure(Strings(23403), [&workspace] {  // Project file
        return workspace.projectPath().isEmpty() ? Strings(2893) : workspace.projectPath();
    });
    const double stamp = workspace.project().Pv_ChangeTime;
    form().figure(Strings(2914),
                  stamp == neverChanged ? Strings(2470) : QString::number(stamp, 'f', 0));  // Changed:

    auto sides = form().columns({1, 1, 0});
    addResultTables(sides[0], sides[1],
                    {.set = [this]() -> const ResultatClass& { return resultsOf(workspace_); },
                     .format = [this] { return format(); },
                     .shown =
                         [systemType, noChillers](const CoRunTableRow& row) {
                             const bool chiller =
                                 row.term == Term::CoolMachEl || row.term == Term::CoolMachWaterEl;
                             return rowShown(row, systemType) && !(noChillers && chiller);
                         },
                     .lockedPower = workspace.project().EffDim.Fixed});
    Form options = sides[2];
    ResultSettings& settings = workspace.settings().results;
    const Bound<int> whole{[&settings] { return settings.ResPer_m2 ? 0 : 1; },
                           [&settings](int code) { settings.ResPer_m2 = code == 0; }};
    options.radios({}, whole, {{0, Strings(2881)}, {1, Strings(2884)}});
    options.check(Strings(3457), Bound<bool>(autoPrefix_));  // automatic prefixes
    options.button(Strings(2877), [this] { netNeedShown_ = !netNeedShown_; });
    options.button(Strings(1053), [this, &workspace] {  // Print
        if (const Run* run = workspace.run())
            print(this, workspace, [stored = snapshotOf(*run), &workspace](PrintJob& job) {
                PrintResultatTab(job, stored, workspace.settings(), workspace.project().EffDim.Fixed);
            });
    });
    options.button(Strings(48), [this] { QApplication::clipboard()->setText(clipboardText()); });  // Copy
    // The building's net needs of heat and cooling, under the options where the column has room
    Form need = options.group(Strings(2877));
    need.visibleIf([this] { return netNeedShown_; });
    for (const Term term : {Term::BuildingHeat, Term::BuildingCool}) {
        const int name = term == Term::BuildingHeat ? 23346 : 23347;
        for (const bool energy : {true, false}) {
            QList<LiveText> cells;
            for (int i = 0; i < 3; ++i)
                cells << LiveText([this, term, energy, i] {
                    return (energy ? energyCells : powerCells)(resultsOf(workspace_)[term], format())[i];
                });
            need.figures(Strings(name), cells,
                         [this, energy] { return energy ? energyUnit(format()) : powerUnit(format()); });
        }
    }

    refresh();
}

CoRunTableFormat ResultFiguresWindow::format() const {
    const ResultSettings& settings = workspace_.settings().results;
    return {.wholeBuilding = !settings.ResPer_m2,
            .decimals = settings.ResDecimals,
            .autoPrefix = autoPrefix_,
            .area = workspace_.project().building.Bv_Totalyta};
}

QString ResultFiguresWindow::clipboardText() const {
    return coRunClipboardText(resultsOf(workspace_), format(),
                              QString::number(workspace_.project().Pv_ChangeTime, 'f', 0));
}
