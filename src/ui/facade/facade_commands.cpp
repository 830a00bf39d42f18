#include "climate/climate.h"
#include "project/project.h"
#include "ui/facade/commands.h"
#include "ui/facade/facade_description_dialog.h"
#include "ui/facade/facade_element_dialog.h"
#include "ui/facade/facade_wall_dialogs.h"
#include "ui/facade/surface_temperature_dialog.h"
#include "ui/kit/workspace.h"

void editFacades(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    if (FacadeDescriptionDialog(project.facadeTree.Facade(0), parent).editInto(project.facadeTree.Facade(0)))
        workspace.amend(project);
}

void editFacadeParts(QWidget* parent, Workspace& workspace) {
    Project project = workspace.project();
    const std::optional<FacadePartsDraft> edited = FacadePartsDialog(project.facadeTree, parent).edit();
    if (!edited) return;
    project.facadeTree = edited->facades;
    workspace.amend(project);
}

void showSurfaceTemperature(QWidget* parent, Workspace& workspace) {
    SurfaceTemperatureDialog(workspace.climate().siteYear.get(), parent).exec();
}

void showFacadeWalls(QWidget* parent, Workspace& workspace) {
    // Beside the other windows; it changes nothing in the project.
    auto* list = new FacadeListDialog(workspace, parent);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setModal(false);
    list->show();
}
