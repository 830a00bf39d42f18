#include "ui/envelope/horizon/commands.h"

#include "core/texts.h"
#include "project/envelope/horizon/horizon_input.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/envelope/horizon/horizon_dialogs.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

namespace {

/// Goes between the two dialogs until one of them is confirmed or cancelled. Gives the note of the run that
/// follows a confirmation, which names the dialog that was confirmed; nothing for a cancel.
std::optional<QString> editUntilDone(QWidget* parent, Workspace& workspace, HorizonDraft& draft,
                                     HorizonOwner owner) {
    const auto isSimple = [&draft] { return draft.horizon.WorkingMode == HorizonMode::Simple; };
    while (true) {
        const bool simple = isSimple();
        // The simple dialog names its horizon after its owner; the detailed one keeps the name it was given.
        if (simple) draft.horizon.Name = horizonName(owner);
        const bool accepted = simple ? SimpleHorizonDialog(draft, workspace, parent).editInto(draft)
                                     : DetailedHorizonDialog(draft, workspace, parent).editInto(draft);
        if (!accepted) return std::nullopt;
        if (isSimple() == simple) return QString(simple ? "Horizontalshading 2" : "Horizontalshading 1");
    }
}

}  // namespace

namespace {

/// The building's horizon in the dialog of its kind, beside the main window. Its OK gives the project as it
/// stands then what was changed in this horizon and its solar protection since `opening`; a change of kind
/// opens the other dialog on what was typed, from the same opening.
void showBuildingHorizon(QWidget* parent, Workspace& workspace, const HorizonDraft& given,
                         std::shared_ptr<const Opening> opening) {
    HorizonDraft draft = given;
    // The simple dialog names its horizon after the building; the detailed one keeps the name it was given.
    if (draft.horizon.WorkingMode == HorizonMode::Simple)
        draft.horizon.Name = horizonName(HorizonOwner::Building);
    const auto write = [opening](const HorizonDraft& edited) {
        Project project = opening->project;
        project.buildingHorizon = edited.horizon;
        project.building.shading = *edited.protection;
        return project;
    };
    const auto take = [parent, &workspace, opening, write](HorizonDialog& dialog, bool simple) {
        const HorizonDraft& edited = dialog.draft();
        if ((edited.horizon.WorkingMode == HorizonMode::Simple) != simple) {
            showBuildingHorizon(parent, workspace, edited, opening);
            return true;
        }
        return takeEdits(workspace, *opening, write(edited),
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

void editHorizon(QWidget* parent, Workspace& workspace) {
    const Project& project = workspace.project();
    HorizonDraft draft{project.buildingHorizon, project.building.shading};
    showBuildingHorizon(parent, workspace, draft, std::make_shared<const Opening>(openingOf(workspace)));
}

bool editCollectorHorizon(QWidget* parent, Workspace& workspace, ShadingFactor& horizon) {
    HorizonDraft draft{horizon, std::nullopt};
    if (!editUntilDone(parent, workspace, draft, HorizonOwner::Collectors)) return false;  // the caller runs
    horizon = draft.horizon;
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
