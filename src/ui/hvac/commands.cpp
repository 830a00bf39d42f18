#include "ui/hvac/commands.h"

#include <QFileInfo>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/hvac/system_file.h"
#include "project/library/libraries.h"
#include "runs/earlier_runs.h"
#include "ui/hvac/air_handler_dialog.h"
#include "ui/hvac/climate_control_2017_dialog.h"
#include "ui/hvac/climate_control_2018_dialog.h"
#include "ui/hvac/climate_control_dialog.h"
#include "ui/hvac/extra_losses_dialog.h"
#include "ui/hvac/indoor_temperature_dialog.h"
#include "ui/hvac/operating_periods_dialog.h"
#include "ui/hvac/return_air_dialog.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

namespace {

const QString systemFileFilter = "QH5 Vent (*.qhs)";

QString filterOf(SystemFileLayout layout) {
    return layout == SystemFileLayout::Dialog ? Strings(3920) + " (*.qhs)"
                                              : systemFileFilter;  // Climate-control systems
}

QString systemAction() { return Strings(31501); }  // Klimathållningssystem, the same in every language

}  // namespace

namespace {

/// Shows one layout. The draft, as the user left it, if the user went to another layout or pressed OK.
template <class Layout>
std::optional<ClimateControlDraft> show(Layout& dialog, std::optional<ClimateControlLayout>& layout) {
    const bool accepted = dialog.exec() == QDialog::Accepted;
    layout = dialog.switchedTo();
    if (accepted || layout) return dialog.draft();
    return std::nullopt;
}

}  // namespace

void editClimateControl(QWidget* parent, Workspace& workspace) {
    if (workspace.settings().Pl_VentEdition == 2017) return editAirHandlers(parent, workspace);
    std::optional<ClimateControlDraft> draft = draftOf(workspace.project());
    // The menu opens the layout last shown; going to another keeps every edit, since all edit one draft.
    std::int16_t& inUse = workspace.settings().ClimateSystemForm;
    std::optional<ClimateControlLayout> layout =
        inUse == 2018 ? ClimateControlLayout::Year2018 : ClimateControlLayout::Default;
    while (draft && layout) {
        inUse = *layout == ClimateControlLayout::Year2018 ? 2018 : 0;
        if (*layout == ClimateControlLayout::Year2018) {
            ClimateControl2018Dialog dialog(workspace, *draft, parent);
            draft = show(dialog, layout);
        } else {
            ClimateControlDialog dialog(workspace, *draft, parent);
            draft = show(dialog, layout);
        }
    }
    // The dialog's switch to the unit list closes it without a draft.
    if (!draft && workspace.settings().Pl_VentEdition == 2017) return editAirHandlers(parent, workspace);
    if (!draft) return;
    Project project = workspace.project();
    commitDraft(*draft, project);
    workspace.commit(project, systemAction());
}

void editOlderClimateControl(QWidget* parent, Workspace& workspace) {
    // Beside the main window; its OK brings the system into the project as it stands then.
    openBeside<ClimateControl2017Dialog>(
        parent,
        [&] {
            const Project& project = workspace.project();
            return new ClimateControl2017Dialog(workspace, draftOf(project), project.extraLosses, parent);
        },
        [&workspace](ClimateControl2017Dialog& dialog) {
            Project project = workspace.project();
            commitDraft(dialog.result(), project);
            project.extraLosses = dialog.losses();
            workspace.commit(project, systemAction());
        });
}

void editExtraLosses(QWidget* parent, Workspace& workspace) {
    const auto take = [](Project& project, const ExtraLosses& losses) { project.extraLosses = losses; };
    // Energy losses
    editBeside<ExtraLossesDialog>(
        parent, workspace, [&] { return new ExtraLossesDialog(workspace.project().extraLosses, parent); },
        take, Strings(14037));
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
    openBeside<OperatingPeriodsDialog>(
        parent,
        [&] { return new OperatingPeriodsDialog(workspace.project().operatingPeriods, parent, &workspace); },
        [&workspace](const OperatingPeriodsDialog& dialog) {
            Project project = workspace.project();
            dialog.storeIn(project.operatingPeriods);
            workspace.commit(project, Strings(14039));  // Monthly limits
        });
}

Project withSystemIn(const QString& path, const Project& project, Libraries& libraries,
                     SystemFileLayout layout) {
    const QString name = namePart(path);
    if (name.contains(".qhs", Qt::CaseInsensitive))
        return layout == SystemFileLayout::Dialog ? withDialogSystemFile(project, readFile(path))
                                                  : withSystemFile(project, readFile(path));
    // The file cannot be interpreted.
    if (!name.contains(".qh5", Qt::CaseInsensitive)) throw Error(Strings(14036));
    return withSystemOf(project, readScratchCopy(path, libraries.EnergyCatalogue));
}

void saveSystemOf(QWidget* parent, Workspace& workspace, const Project& project, SystemFileLayout layout) {
    const auto save = [&](const QString& path) {
        // The dialog's files begin with the name of the system.
        writeFile(path, layout == SystemFileLayout::Dialog
                            ? dialogSystemFileOf(project, QFileInfo(path).baseName())
                            : systemFileOf(project));
    };
    const FileType type{orAllFiles(filterOf(layout)), "qhs"};
    // Save system (the climate-control windows); Save climate-control system; failed to save it
    const QString title = layout == SystemFileLayout::Dialog ? Strings(22652) : Strings(14040);
    // The main window's command says it failed also when no file was chosen.
    if (!FileChoice(parent, workspace.settings().folders, type, title).save(save, Strings(14041)) &&
        layout == SystemFileLayout::MainWindow)
        Prompts(parent, title).warn(Strings(14041));
}

std::optional<Project> chooseSystemFor(QWidget* parent, Workspace& workspace, const Project& project,
                                       SystemFileLayout layout) {
    std::optional<Project> loaded;
    const auto load = [&](const QString& path) {
        loaded = withSystemIn(path, project, workspace.libraries(), layout);
    };
    const FileType type{filterOf(layout) + ";;QH5 (*.qh5)"};
    // Fetch system (the climate-control windows); Load climate-control system; failed to load it
    const QString title = layout == SystemFileLayout::Dialog ? Strings(22653) : Strings(14042);
    if (!FileChoice(parent, workspace.settings().folders, type, title).load(load, Strings(14043)) &&
        layout == SystemFileLayout::MainWindow)
        Prompts(parent, title).warn(Strings(14043));
    return loaded;
}

void SaveClimateControlSystem(QWidget* parent, Workspace& workspace) {
    saveSystemOf(parent, workspace, workspace.project());
}

void LoadClimateControlSystem(QWidget* parent, Workspace& workspace) {
    if (const auto loaded = chooseSystemFor(parent, workspace, workspace.project()))
        workspace.commit(*loaded, systemAction());
}
