#include "climate/climate.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/facade/commands.h"
#include "ui/facade/facade_description_dialog.h"
#include "ui/facade/facade_element_dialog.h"
#include "ui/facade/facade_wall_dialogs.h"
#include "ui/facade/surface_temperature_dialog.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

void editFacades(QWidget* parent, Workspace& workspace) {
    // Beside the other windows; its OK gives the first facade what it shows then.
    editProjectBeside<FacadeDescriptionDialog>(
        parent, workspace,
        [&] {
            return new FacadeDescriptionDialog(W_Facades(workspace.project().facadeTree).Facade(0), parent,
                                               workspace.libraries().StandardMaterials);
        },
        [](Project& project, const FacadeDescriptionDialog& dialog) {
            project.facadeTree.Facade(0) = dialog.draft();
        },
        {}, Taking::Amend);
}

void editFacadeParts(QWidget* parent, Workspace& workspace) {
    // Beside the other windows; its OK gives the facades what it shows then.
    editProjectBeside<FacadePartsDialog>(
        parent, workspace,
        [&] {
            return new FacadePartsDialog(workspace.project().facadeTree, parent,
                                         workspace.libraries().StandardMaterials);
        },
        [](Project& project, const FacadePartsDialog& dialog) {
            project.facadeTree = dialog.draft().facades;
        },
        {}, Taking::Amend);
}

void showSurfaceTemperature(QWidget* parent, Workspace& workspace) {
    // Beside the other windows, with the hourly year that the site data hold as it stands: after a Sveby
    // site's load its reference station's.
    showBeside<SurfaceTemperatureDialog>(parent, [&] {
        return new SurfaceTemperatureDialog([&workspace] { return workspace.climate().SVEBYFIL; }, parent);
    });
}

void showFacadeWalls(QWidget* parent, Workspace& workspace) {
    // Beside the other windows; it changes nothing in the project.
    openBesideStoringItself<FacadeListDialog>(parent,
                                              [&] { return new FacadeListDialog(workspace, parent); });
}
