#include "ui/envelope/horizon/commands.h"

#include "core/texts.h"
#include "project/envelope/horizon/horizon_input.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/envelope/horizon/horizon_dialogs.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

namespace {

/// The building's horizon in the dialog of its kind, beside the main window, named after the building. Its OK
/// gives the project as it stands then what was changed in this horizon and its solar protection since the
/// opening. Its button for the other kind of horizon stores the horizon as it stands, without a calculation,
/// and the other dialog opens on what was stored: a cancel there keeps it.
void showBuildingHorizon(QWidget* parent, Workspace& workspace) {
    const Project& project = workspace.project();
    HorizonDraft draft{project.buildingHorizon, project.building.shading};
    draft.horizon.Name = horizonName(HorizonOwner::Building);
    const auto opening = std::make_shared<const Opening>(openingOf(workspace));
    const auto write = [opening](const HorizonDraft& edited) {
        Project project = opening->project;
        project.buildingHorizon = edited.horizon;
        project.building.shading = *edited.protection;
        return project;
    };
    const auto take = [parent, &workspace, opening, write](HorizonDialog& dialog, bool simple) {
        if (dialog.switchesKind()) {
            if (!takeEdits(workspace, *opening, write(dialog.draft()), {}, &dialog, Taking::Amend))
                return false;
            showBuildingHorizon(parent, workspace);
            return true;
        }
        return takeEdits(workspace, *opening, write(dialog.draft()),
                         simple ? "Horizontalshading 2" : "Horizontalshading 1", &dialog, Taking::Commit);
    };
    HorizonDialog* window = nullptr;
    if (draft.horizon.WorkingMode == HorizonMode::Simple)
        window = openBeside<SimpleHorizonDialog>(
            parent, [&] { return new SimpleHorizonDialog(draft, workspace, parent); },
            [take](SimpleHorizonDialog& dialog) { return take(dialog, true); });
    else
        window = openBeside<DetailedHorizonDialog>(
            parent, [&] { return new DetailedHorizonDialog(draft, workspace, parent); },
            [take](DetailedHorizonDialog& dialog) { return take(dialog, false); });
    if (!tellsOfEdits(window))
        holdsEdits(window,
                   [window, write, untouched = write(draft)] { return write(window->draft()) != untouched; });
}

}  // namespace

void editHorizon(QWidget* parent, Workspace& workspace) { showBuildingHorizon(parent, workspace); }

bool editCollectorHorizon(QWidget* parent, Workspace& workspace, ShadingFactor& horizon) {
    HorizonDraft draft;
    while (true) {
        // Each dialog names the horizon after the collectors as it opens.
        draft = {horizon, std::nullopt};
        draft.horizon.Name = horizonName(HorizonOwner::Collectors);
        std::unique_ptr<HorizonDialog> dialog;
        if (draft.horizon.WorkingMode == HorizonMode::Simple)
            dialog = std::make_unique<SimpleHorizonDialog>(draft, workspace, parent);
        else
            dialog = std::make_unique<DetailedHorizonDialog>(draft, workspace, parent);
        if (!dialog->editInto(draft)) return false;
        if (!dialog->switchesKind()) break;
        // The other kind goes on from the horizon stored as it stands; a cancel there keeps it.
        horizon = draft.horizon;
    }
    horizon = draft.horizon;  // the caller runs
    // The collectors' factors by class follow the hours of the last calculation. Before any calculation
    // there are no hours, and the classes keep their factors.
    auto hoursAtOrBelow = Array<float, DayParts, TempClasses>::filledWith(0);
    if (const Run* run = workspace.run())
        for (DayPart part : dayParts)
            for (int c : tempClasses) hoursAtOrBelow(part, c) = run->statistics.Kv_FikPartOfYear(part, c);
    horizon.TempDistrube_SFT(hoursAtOrBelow);
    return true;
}

void removeHorizon(QWidget* parent, Workspace& workspace) {
    // The question has the same words in every language.
    if (!Prompts(parent, "Ta bort")
             .withoutIcon()
             .askYesNo("De data som är inlagda i den avancerade horisonten kommer att försvinna. Vill du "
                       "fortsätta?"))
        return;
    Project project = workspace.project();
    project.buildingHorizon.reset();
    project.buildingHorizon.WorkingMode = HorizonMode::Simple;
    workspace.commit(project, "EditSunDelete");
}
