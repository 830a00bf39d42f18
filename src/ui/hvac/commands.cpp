#include "ui/hvac/commands.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/project_file.h"
#include "project/hvac/system_file.h"
#include "project/library/libraries.h"
#include "ui/hvac/air_handler_dialog.h"
#include "ui/hvac/climate_control_dialog.h"
#include "ui/hvac/extra_losses_dialog.h"
#include "ui/hvac/indoor_temperature_dialog.h"
#include "ui/hvac/operating_periods_dialog.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/workspace.h"

namespace {

const QString systemFileFilter = "QH5 Vent (*.qhs)";

QString systemAction() { return Strings(3336); }  // Climate-control system

Project withSystemIn(const QString& path, Workspace& workspace) {
    const QString name = namePart(path);
    if (name.contains(".qhs", Qt::CaseInsensitive))
        return withSystemFile(workspace.project(), readFile(path));
    // The file cannot be interpreted.
    if (!name.contains(".qh5", Qt::CaseInsensitive)) throw Error(Strings(14036));
    return withSystemOf(workspace.project(), ReadProjectFile(path, workspace.libraries().EnergyCatalogue));
}

}  // namespace

void editClimateControl(QWidget* parent, Workspace& workspace) {
    if (workspace.settings().Pl_VentEdition == 2017) return editAirHandlers(parent, workspace);
    const auto draft = ClimateControlDialog(workspace, parent).edit();
    // The dialog's switch to the unit list closes it without a draft.
    if (!draft && workspace.settings().Pl_VentEdition == 2017) return editAirHandlers(parent, workspace);
    if (!draft) return;
    Project project = workspace.project();
    commitDraft(*draft, project);
    workspace.commit(project, systemAction());
}

void editExtraLosses(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    if (ExtraLossesDialog(project.extraLosses, parent).editInto(project.extraLosses))
        workspace.commit(project, Strings(14037));  // Energy losses
}

void editIndoorTemperatures(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    if (IndoorTemperatureDialog(project.control, project.HVACDAY, parent).editInto(project.control))
        workspace.commit(project, Strings(14038));  // Indoor temperatures
}

void editOperatingPeriods(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    OperatingPeriodsDialog dialog(project.operatingPeriods, parent, &workspace);
    if (!dialog.edit()) return;
    dialog.storeIn(project.operatingPeriods);
    workspace.commit(project, Strings(14039));  // Monthly limits
}

void SaveClimateControlSystem(QWidget* parent, Workspace& workspace) {
    const auto save = [&](const QString& path) { writeFile(path, systemFileOf(workspace.project())); };
    const FileType type{orAllFiles(systemFileFilter), "qhs"};
    // Save climate-control system; failed to save it
    FileChoice(parent, workspace.settings().folders, type, Strings(14040)).save(save, Strings(14041));
}

void LoadClimateControlSystem(QWidget* parent, Workspace& workspace) {
    const auto load = [&](const QString& path) {
        workspace.commit(withSystemIn(path, workspace), systemAction());
    };
    const FileType type{systemFileFilter + ";;QH5 (*.qh5)"};
    // Load climate-control system; failed to load it
    FileChoice(parent, workspace.settings().folders, type, Strings(14042)).load(load, Strings(14043));
}
