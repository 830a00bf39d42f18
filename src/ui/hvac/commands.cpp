#include "ui/hvac/commands.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/project_file.h"
#include "project/hvac/system_file.h"
#include "project/library/libraries.h"
#include "ui/hvac/climate_control_dialog.h"
#include "ui/hvac/extra_losses_dialog.h"
#include "ui/hvac/indoor_temperature_dialog.h"
#include "ui/hvac/operating_periods_dialog.h"
#include "ui/kit/workspace.h"

namespace {

const QString systemFileFilter = "QH5 Vent (*.qhs)";

QString systemAction() { return Strings(3336); }  // Climate-control system

QString projectFolder(Workspace& workspace) {
    return workspace.settings().folders.DirName(FileKind::Project);
}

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
    const auto draft = ClimateControlDialog(workspace, parent).edit();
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
    OperatingPeriodsDialog dialog(project.operatingPeriods, parent);
    if (!dialog.edit()) return;
    dialog.storeIn(project.operatingPeriods);
    workspace.commit(project, Strings(14039));  // Monthly limits
}

void SaveClimateControlSystem(QWidget* parent, Workspace& workspace) {
    Prompts prompts(parent, Strings(14040));                                   // Save climate-control system
    const QString filter = systemFileFilter + ";;" + Strings(10056) + " (*)";  // All files
    const QString path = prompts.fileToSave(projectFolder(workspace), filter, "qhs");
    if (path.isEmpty()) return;
    workspace.settings().folders.remember(FileKind::Project, path);
    try {
        writeFile(path, systemFileOf(workspace.project()));
    } catch (const Error& error) {
        // The climate-control system could not be saved.
        prompts.warn(Strings(14041) + "\n" + error.message());
    }
}

void LoadClimateControlSystem(QWidget* parent, Workspace& workspace) {
    Prompts prompts(parent, Strings(14042));  // Load climate-control system
    const QString path = prompts.fileToOpen(projectFolder(workspace), systemFileFilter + ";;QH5 (*.qh5)");
    if (path.isEmpty()) return;
    workspace.settings().folders.remember(FileKind::Project, path);
    try {
        workspace.commit(withSystemIn(path, workspace), systemAction());
    } catch (const Error& error) {
        // The climate-control system could not be loaded.
        prompts.warn(Strings(14043) + "\n" + error.message());
    }
}
