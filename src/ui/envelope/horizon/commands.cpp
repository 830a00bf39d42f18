#include "ui/envelope/horizon/commands.h"

#include "core/texts.h"
#include "project/envelope/horizon_input.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/envelope/horizon/horizon_dialogs.h"
#include "ui/kit/workspace.h"

namespace {

/// Goes between the two dialogs until one of them is confirmed or cancelled. Gives the note of the run that
/// follows a confirmation, which names the dialog that was confirmed; nothing for a cancel.
std::optional<QString> editUntilDone(QWidget* parent, Workspace& workspace, HorizonDraft& draft,
                                     HorizonOwner owner) {
    draft.horizon.Name = horizonName(owner);
    const auto isSimple = [&draft] { return draft.horizon.WorkingMode == HorizonMode::Simple; };
    while (true) {
        const bool simple = isSimple();
        const bool accepted = simple ? SimpleHorizonDialog(draft, workspace, parent).editInto(draft)
                                     : DetailedHorizonDialog(draft, workspace, parent).editInto(draft);
        if (!accepted) return std::nullopt;
        if (isSimple() == simple) return QString(simple ? "Horizontalshading 2" : "Horizontalshading 1");
    }
}

}  // namespace

void editHorizon(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    HorizonDraft draft{project.buildingHorizon, project.building.shading};
    const std::optional<QString> note = editUntilDone(parent, workspace, draft, HorizonOwner::Building);
    if (!note) return;
    project.buildingHorizon = draft.horizon;
    project.building.shading = *draft.protection;
    workspace.commit(project, *note);
}

bool editCollectorHorizon(QWidget* parent, Workspace& workspace, ShadingFactor& horizon) {
    HorizonDraft draft{horizon, std::nullopt};
    if (!editUntilDone(parent, workspace, draft, HorizonOwner::Collectors)) return false;  // the caller runs
    horizon = draft.horizon;
    // The collectors' factors by class follow the hours of the last calculation.
    if (const Run* run = workspace.run()) {
        Array<float, DayParts, TempClasses> hoursAtOrBelow;
        for (DayPart part : dayParts)
            for (int c : tempClasses) hoursAtOrBelow(part, c) = run->statistics.Kv_FikPartOfYear(part, c);
        horizon.TempDistrube_SFT(hoursAtOrBelow);
    }
    return true;
}

void removeHorizon(QWidget* parent, Workspace& workspace) {
    // The question has the same words in every language.
    if (!Prompts(parent, "Ta bort")
             .askYesNo("De data som är inlagda i den avancerade horisonten kommer att försvinna. Vill du "
                       "fortsätta?"))
        return;
    Project project = workspace.project();
    project.buildingHorizon.reset();
    project.buildingHorizon.WorkingMode = HorizonMode::Simple;
    workspace.commit(project, "EditSunDelete");
}
