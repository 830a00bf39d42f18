#include "ui/hvac/commands.h"

#include <QDir>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/project_document.h"
#include "project/hvac/system_file.h"
#include "project/library/libraries.h"
#include "runs/earlier_runs.h"
#include "ui/hvac/climate_control/air_handler_dialog.h"
#include "ui/hvac/climate_control/climate_control_2017_dialog.h"
#include "ui/hvac/climate_control/climate_control_2018_dialog.h"
#include "ui/hvac/climate_control/climate_control_dialog.h"
#include "ui/hvac/climate_control/extra_losses_dialog.h"
#include "ui/hvac/climate_control/indoor_temperature_dialog.h"
#include "ui/hvac/climate_control/operating_periods_dialog.h"
#include "ui/hvac/climate_control/return_air_dialog.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

namespace {

const QString systemFileFilter = "QH5 Vent (*.qhs)";

QString filterOf(SystemFileLayout layout) {
    return layout == SystemFileLayout::Dialog ? Strings(3920) + " (*.qhs)"
                                              : systemFileFilter;  // klimathållningssystem
}

/// The climate-control windows' filters are worded in Swedish in every language.
QString filtersOf(SystemFileLayout layout) {
    return layout == SystemFileLayout::Dialog
               ? filterOf(layout) + ";;" + Strings(25166) + " (*)"  // Alla filer
               : orAllFiles(filterOf(layout));
}

/// The climate-control windows keep their systems in the folder of climate-control systems, which stays
/// where it is whatever folder the user ends in, so that their list goes on showing it; the main window's
/// command starts among the projects.
FileType systemFileType(SystemFileLayout layout, QString filter) {
    FileType type{std::move(filter), "qhs"};
    if (layout == SystemFileLayout::Dialog) {
        type.folder = FileKind::ClimateControl;
        type.remembered = false;
    }
    return type;
}

QString systemAction() { return Strings(31501); }  // Klimathållningssystem, the same in every language

}  // namespace

namespace {

void commitSystem(Workspace& workspace, const ClimateControlDraft& draft) {
    // The flows' units stay with the project alone: a new project starts from the standard units, so no
    // program setting keeps them for it.
    Project project = workspace.project();
    commitDraft(draft, project);
    workspace.commit(project, systemAction());
}

void editDefaultLayout(QWidget* parent, Workspace& workspace, ClimateControlDraft draft);

/// The 2018 layout stands beside the main window, which stays in use; its OK brings the system into the
/// project as it stands then. Its "2016" opens the first layout on what it was left with.
void edit2018Layout(QWidget* parent, Workspace& workspace, ClimateControlDraft draft) {
    workspace.settings().ClimateSystemForm = 2018;
    editProjectBeside<ClimateControl2018Dialog>(
        parent, workspace,
        [&] {
            auto* window = new ClimateControl2018Dialog(workspace, std::move(draft), parent);
            QObject::connect(window, &QDialog::rejected, window, [parent, window, &workspace] {
                if (window->switchedTo() == ClimateControlLayout::Default)
                    editDefaultLayout(parent, workspace, window->kept());
                // The switch to the unit list closes it without a draft.
                else if (workspace.settings().Pl_VentEdition == 2017)
                    editAirHandlers(parent, workspace);
            });
            return window;
        },
        [](Project& project, const ClimateControl2018Dialog& dialog) { commitDraft(dialog.kept(), project); },
        systemAction(), Taking::Commit,
        // An OK that takes the values over asks which bar the next run goes into, changed or not.
        [&workspace] { workspace.requestStapleChoice(); });
}

/// The first layout keeps the main window's menus out of use while it is open: it waits.
void editDefaultLayout(QWidget* parent, Workspace& workspace, ClimateControlDraft draft) {
    workspace.settings().ClimateSystemForm = 0;
    ClimateControlDialog dialog(workspace, std::move(draft), parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Going to the other layout keeps every edit, since both edit one draft.
    if (dialog.switchedTo() == ClimateControlLayout::Year2018)
        edit2018Layout(parent, workspace, dialog.draft());
    else if (accepted)
        commitSystem(workspace, dialog.draft());
    else if (workspace.settings().Pl_VentEdition == 2017)
        editAirHandlers(parent, workspace);
}

}  // namespace

void editClimateControl(QWidget* parent, Workspace& workspace) {
    if (workspace.settings().Pl_VentEdition == 2017) return editAirHandlers(parent, workspace);
    // The menu opens the layout last shown.
    if (workspace.settings().ClimateSystemForm == 2018)
        edit2018Layout(parent, workspace, draftOf(workspace.project()));
    else
        editDefaultLayout(parent, workspace, draftOf(workspace.project()));
}

void editOlderClimateControl(QWidget* parent, Workspace& workspace) {
    // Beside the main window; its OK brings the system into the project as it stands then.
    editProjectBeside<ClimateControl2017Dialog>(
        parent, workspace,
        [&] {
            const Project& project = workspace.project();
            return new ClimateControl2017Dialog(workspace, draftOf(project), project.extraLosses, parent);
        },
        [](Project& project, ClimateControl2017Dialog& dialog) {
            commitDraft(dialog.result(), project);
            project.extraLosses = dialog.losses();
        },
        systemAction(), Taking::Commit);
}

void editExtraLosses(QWidget* parent, Workspace& workspace) {
    const auto take = [](Project& project, const ExtraLosses& losses) { project.extraLosses = losses; };
    // Energy losses
    editBeside<ExtraLossesDialog>(
        parent, workspace, [&] { return new ExtraLossesDialog(workspace.project().extraLosses, parent); },
        take, Strings(30242));  // Energiförluster, the same in every language
}

void calculateReturnAir(QWidget* parent, Workspace& workspace, ReturnAirUnit& unit) {
    // The efficiency becomes the heat recovery of both day types.
    const auto take = [](Project& project, float efficiency) {
        for (const DayType dayType : {DayType::Workday, DayType::Weekend})
            project.control(dayType).recovery.Bv_Verkningsgrad = efficiency;
    };
    editBeside<ReturnAirDialog>(
        parent, workspace, [&] { return new ReturnAirDialog(unit, parent); }, take,
        Strings(18075));  // Return air
}

void editIndoorTemperatures(QWidget* parent, Workspace& workspace) {
    const Project& project = workspace.project();
    const auto take = [](Project& edited, const PerDayType<ClimateControl>& table) {
        for (DayType dayType : dayTypes) edited.control(dayType).setPoints = table(dayType).setPoints;
    };
    editBeside<IndoorTemperatureDialog>(
        parent, workspace,
        [&] { return new IndoorTemperatureDialog(project.control, project.HVACDAY, parent); }, take,
        "KlomatTemp");
}

void editOperatingPeriods(QWidget* parent, Workspace& workspace) {
    // Beside the main window; its OK brings the times into the project as it stands then.
    editProjectBeside<OperatingPeriodsDialog>(
        parent, workspace,
        [&] { return new OperatingPeriodsDialog(workspace.project().operatingPeriods, parent, &workspace); },
        [](Project& project, const OperatingPeriodsDialog& dialog) {
            dialog.storeIn(project.operatingPeriods);
        },
        Strings(14039), Taking::Commit);  // Monthly limits
}

Project withSystemIn(const QString& path, const Project& project, Libraries& libraries,
                     SystemFileLayout layout, Messages* messages) {
    // The climate-control windows read whatever file is chosen as one of their systems; its content tells
    // whether it is one.
    if (layout == SystemFileLayout::Dialog) return withDialogSystemFile(project, readFile(path));
    const QString name = namePart(path);
    if (name.contains(".qhs", Qt::CaseInsensitive)) return withSystemFile(project, readFile(path));
    // The file cannot be interpreted.
    if (!name.contains(".qh5", Qt::CaseInsensitive)) throw Error(Strings(14036));
    QStringList notices;
    const Project other = readScratchCopy(path, libraries.EnergyCatalogue, {.notices = &notices});
    if (messages) tellReadNotices(*messages, notices);
    return withSystemOf(project, other);
}

bool saveSystemOf(QWidget* parent, Workspace& workspace, const Project& project, SystemFileLayout layout) {
    bool saved = false;
    const auto save = [&](const QString& path) {
        // The dialog's files begin with the name of the system: the path it was saved under.
        writeFile(path, layout == SystemFileLayout::Dialog
                            ? dialogSystemFileOf(project, QDir::toNativeSeparators(path))
                            : systemFileOf(project));
        saved = true;
    };
    const FileType type = systemFileType(layout, filtersOf(layout));
    // Save system (the climate-control windows); Save climate-control system; failed to save it
    const QString title = layout == SystemFileLayout::Dialog ? Strings(22652) : Strings(14040);
    // A save that fails is told, in the climate-control windows too, so that nobody takes the system for
    // saved. The main window's command says it failed also when no file was chosen.
    if (!FileChoice(parent, workspace.settings().folders, type, title)
             .failsPlainly()
             .save(save, Strings(14041)) &&
        layout == SystemFileLayout::MainWindow)
        Prompts(parent, title).withoutIcon().warn(Strings(14041));
    return saved;
}

std::optional<Project> chooseSystemFor(QWidget* parent, Workspace& workspace, const Project& project,
                                       SystemFileLayout layout) {
    std::optional<Project> loaded;
    const auto load = [&](const QString& path) {
        Prompts messages(parent);
        if (layout == SystemFileLayout::MainWindow && !namePart(path).contains(".qhs", Qt::CaseInsensitive) &&
            !namePart(path).contains(".qh5", Qt::CaseInsensitive)) {
            messages.informPlainly(Strings(14036));  // The file cannot be interpreted; nothing changes
            return;
        }
        loaded = withSystemIn(path, project, workspace.libraries(), layout, &messages);
    };
    // The main window fetches the system of another project too.
    const FileType type = systemFileType(
        layout, layout == SystemFileLayout::Dialog ? filtersOf(layout) : filterOf(layout) + ";;QH5(*.qh5)");
    // Fetch system (the climate-control windows); Load climate-control system; failed to load it
    const QString title = layout == SystemFileLayout::Dialog ? Strings(22653) : Strings(14042);
    if (!FileChoice(parent, workspace.settings().folders, type, title)
             .failsPlainly()
             .load(load, Strings(14043)) &&
        layout == SystemFileLayout::MainWindow)
        Prompts(parent, title).withoutIcon().warn(Strings(14043));
    return loaded;
}

void SaveClimateControlSystem(QWidget* parent, Workspace& workspace) {
    saveSystemOf(parent, workspace, workspace.project());
}

void LoadClimateControlSystem(QWidget* parent, Workspace& workspace) {
    // One calculation, as after every change: a run changes nothing of the project, so a second would give
    // the same year.
    if (const auto loaded = chooseSystemFor(parent, workspace, workspace.project()))
        workspace.commit(*loaded, systemAction());
}
