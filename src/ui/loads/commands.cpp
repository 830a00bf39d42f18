#include "ui/loads/commands.h"

#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/workspace.h"
#include "ui/loads/extra_electricity_dialog.h"
#include "ui/loads/hot_water/hot_water_dialog.h"
#include "ui/loads/internal/internal_loads_dialog.h"
#include "ui/loads/standard_input_window.h"

void editInternalLoads(QWidget* parent, Workspace& workspace) {
    const std::optional<LoadsDraft> draft =
        InternalLoadsDialog(loadsDraftOf(workspace.project()), workspace, parent).edit();
    if (!draft) return;
    Project project = workspace.project();
    project.loads = draft->loads;
    project.schedules = draft->schedules;
    workspace.commit(project, Strings(2561));  // Internal heat generation
}

void editExtraElectricity(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    ExtraElDialog(project.Bv_ExtraEl, workspace, parent).editInto(project.Bv_ExtraEl);
    if (project.Bv_ExtraEl != workspace.project().Bv_ExtraEl)
        workspace.commit(project, Strings(16152));  // Extra users
}

void editHotWater(QWidget* parent, Workspace& workspace) {
    const std::optional<HotWaterDraft> draft =
        HotWaterDialog(hotWaterDraftOf(workspace.project()), parent).edit();
    if (!draft) return;
    Project project = workspace.project();
    storeHotWater(project, *draft);
    workspace.commit(project, Strings(16200));  // Hot water
}

void showStandardInput(QWidget* parent, Workspace& workspace) {
    StandardInputWindow(workspace, parent).exec();
}
