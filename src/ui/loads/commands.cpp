#include "ui/loads/commands.h"

#include <QPointer>
#include <memory>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/canvas/style.h"
#include "project/loads/hot_water/hot_water_ben.h"
#include "project/project.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"
#include "ui/loads/extra_electricity_dialog.h"
#include "ui/loads/hot_water/hot_water_ben_dialog.h"
#include "ui/loads/hot_water/hot_water_dialog.h"
#include "ui/loads/hot_water/hot_water_model_dialog.h"
#include "ui/loads/internal/internal_loads_dialog.h"
#include "ui/loads/seasons/summer_season_dialog.h"
#include "ui/loads/standard_input_window.h"
#include "ui/loads/user2017/loads_overview.h"

namespace {

/// The edition flag's value that opens the internal loads in entries.
constexpr int loadsInEntries = 2017;
/// The value that the overview's switch back sets.
constexpr int loadsByRoomTypes = 2016;

/// Stores a hot-water draft that a dialog hands back. What the dialog derives on opening is stored with the
/// first edit, not by an OK that changes nothing; such an OK still makes the simple record the one that
/// serves the calculation.
template <class Draft>
void commitHotWater(Workspace& workspace, const Draft& opened, const Draft& edited,
                    void (*store)(Project&, const Draft&)) {
    Project before = workspace.project();
    Project project = before;
    store(before, opened);
    store(project, edited);
    if (project == before) {
        project = workspace.project();
        project.hotWaterModel.Menu = 0;
    }
    if (project != workspace.project()) workspace.commit(project, "Varmvatten");
}

}  // namespace

void openInternalLoads(QWidget* parent, Workspace& workspace) {
    // The two windows are not open at once; the one of the other kind goes without handing anything over.
    if (workspace.internalLoadsEdition() == loadsInEntries) {
        for (InternalLoadsDialog* older : childrenOfKind<InternalLoadsDialog>(parent))
            if (older->isVisible()) older->reject();
        editInternalLoadEntries(parent, workspace);
        return;
    }
    for (InternalLoadsOverview* overview : childrenOfKind<InternalLoadsOverview>(parent)) overview->reject();
    editInternalLoads(parent, workspace);
}

void editInternalLoads(QWidget* parent, Workspace& workspace) {
    // Beside the main window. Its OK takes the loads, the schedules and the solar load, and the colours of
    // the curves; every OK asks which bar the run goes into, whether or not it changed a figure.
    auto shown = std::make_shared<QPointer<InternalLoadsDialog>>();
    const auto atOk = [shown, &workspace] {
        if (!*shown) return;
        for (int kind = 0; kind < 3; ++kind)
            workspace.settings().diagrams.LineColor(DiagramSettings::energyCurves, kind) =
                numberOfColour((*shown)->swatchColours()[static_cast<std::size_t>(kind)]);
        workspace.requestStapleChoice();
    };
    const auto write = [](Project& project, InternalLoadsDialog& dialog) {
        const LoadsDraft& draft = dialog.draft();
        project.loads = draft.loads;
        project.schedules = draft.schedules;
        project.freeHeat.SOLBELASTNING = draft.SOLBELASTNING;
    };
    bool made = false;
    InternalLoadsDialog* dialog = editProjectBeside<InternalLoadsDialog>(
        parent, workspace,
        [&made, parent, &workspace] {
            made = true;
            return new InternalLoadsDialog(loadsDraftOf(workspace.project()), workspace, parent);
        },
        write, Strings(32488), Taking::Commit, atOk);  // Intern värmegenerering, the same in every language
    if (!made) return;                                 // the open one came forward
    *shown = dialog;
    // Left for the internal loads in entries, it keeps nothing of its edits.
    QObject::connect(dialog, &QDialog::rejected, dialog,
                     [dialog, parent, &workspace, left = false]() mutable {
                         if (!dialog->advancedRequested() || std::exchange(left, true)) return;
                         workspace.setInternalLoadsEdition(loadsInEntries);
                         openInternalLoads(parent, workspace);
                     });
}

void editExtraElectricity(QWidget* parent, Workspace& workspace) {
    const auto take = [](Project& project, const std::vector<ExtraElUser>& users) {
        project.Bv_ExtraEl = users;
    };
    editBeside<ExtraElDialog>(
        parent, workspace,
        [&] { return new ExtraElDialog(workspace.project().Bv_ExtraEl, workspace, parent); }, take,
        Strings(24332),  // Extra elanvändare, in every language
        // Every OK asks which bar the next run goes into, whether or not the list changed.
        [&workspace] { workspace.requestStapleChoice(); });
}

void editHotWater(QWidget* parent, Workspace& workspace) {
    // The detailed model opens where it is the one that serves the calculation.
    if (workspace.project().hotWaterModel.Menu == 1) return editHotWaterModel(parent, workspace);
    editOlderHotWater(parent, workspace);
}

void editOlderHotWater(QWidget* parent, Workspace& workspace) {
    const HotWaterDraft opened = hotWaterDraftOf(workspace.project());
    HotWaterDialog dialog(opened, parent);
    const std::optional<HotWaterDraft> draft = dialog.edit();
    if (!draft) {
        if (!dialog.switchRequested()) return;
        // The switch makes the detailed model the one that the menu opens, whatever becomes of its window; it
        // changes nothing that a calculation reads.
        if (workspace.project().hotWaterModel.Menu != 1) {
            Project project = workspace.project();
            project.hotWaterModel.Menu = 1;
            workspace.amend(project);
        }
        return editHotWaterModel(parent, workspace);
    }
    // Its OK stores what the window shows, marks the project as changed and calculates the year, whether or
    // not anything was edited.
    Project project = workspace.project();
    storeHotWater(project, *draft);
    const bool same = project == workspace.project();
    workspace.commit(project, "Varmvatten");
    if (same) workspace.markChanged("Varmvatten");
}

void editHotWaterModel(QWidget* parent, Workspace& workspace) {
    const Project& current = workspace.project();
    // Direct heating by district heating is the older dialog's: a model that holds it hands over at once,
    // before the window shows, with nothing edited to keep.
    if (current.hotWaterModel.Ackumlatorberäkning == HotWaterModelDialog::handOverType) {
        Prompts(parent).withoutIcon().askYesNo(Strings(31262));  // Do you want to keep any changes?
        if (current.hotWaterModel.Menu != 0) {
            Project project = current;
            project.hotWaterModel.Menu = 0;
            workspace.commit(project, Strings(31299));  // Hot water II
        }
        return editOlderHotWater(parent, workspace);
    }
    HotWaterModelDialog dialog(current.hotWaterModel, hotWaterSiteOf(workspace.run()),
                               current.building.Bv_Totalyta, current.Bv_Byggnad_Typ, parent);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (!confirmed && !dialog.handsOver()) return;
    HotWater_Class model = dialog.confirmed();
    // Its OK stores the model, marks the project as changed and calculates the year, whether or not anything
    // was edited. Handing over stores only what is kept, and the menu opens the older dialog from then on
    // whatever the answer.
    const bool kept = dialog.handsOver() && dialog.keepOnHandOver() && model != dialog.opened();
    if (!confirmed && !kept) {
        if (current.hotWaterModel.Menu != 0) {
            Project project = current;
            project.hotWaterModel.Menu = 0;
            project.hotWaterOptions.Pl_HotWaterDaySplit = needsOwnWeekend(project.hotWaterModel);
            workspace.commit(project, Strings(31299));  // Hot water II
        }
    } else {
        Project project = current;
        model.Menu = confirmed ? 1 : 0;
        project.hotWaterModel = model;
        // The run's split between working day and weekend is worked out from this request, so it follows
        // each OK; a request kept from an earlier OK would hold the weekend split after it is no longer
        // asked. It is worked out as an opening does: a model kept on handing over no longer serves the
        // calculation and asks for no weekend.
        project.hotWaterOptions.Pl_HotWaterDaySplit = needsOwnWeekend(model);
        const bool same = project == workspace.project();
        workspace.commit(project, Strings(31299));  // Hot water II
        if (same && confirmed) workspace.markChanged(Strings(31299));
    }
    if (dialog.handsOver()) editOlderHotWater(parent, workspace);
}

void editHotWaterBen(QWidget* parent, Workspace& workspace) {
    const BenDraft opened = benDraftOf(workspace.project());
    const std::optional<BenDraft> draft = HotWaterBenDialog(opened, parent).edit();
    if (!draft) return;
    commitHotWater(workspace, opened, *draft, storeBen);
}

void showStandardInput(QWidget* parent, Workspace& workspace) {
    // Modal: as it closes it commits the project it opened on, so edits made beside it meanwhile would be
    // lost.
    StandardInputWindow(workspace, parent).exec();
}

void editInternalLoadEntries(QWidget* parent, Workspace& workspace) {
    // An overview that is open already comes to the front as it is.
    openBesideStoringItself<InternalLoadsOverview>(parent, [parent, &workspace] {
        const auto olderWindow = [parent, &workspace] {
            workspace.setInternalLoadsEdition(loadsByRoomTypes);
            openInternalLoads(parent, workspace);
        };
        // Intern värmegenerering
        const auto confirmed = [&workspace] { workspace.markChanged(Strings(32488)); };
        const auto seasons = [&workspace](QWidget* opener) { editSummerSeason(opener, workspace); };
        return new InternalLoadsOverview(parent, seasons, olderWindow, confirmed);
    });
}
