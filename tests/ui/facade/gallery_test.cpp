/*
 * Registers facade dialogs with the gallery through GALLERY_WINDOW, pairing a window name with an
 * expression that yields a newly allocated dialog. Some expressions read a variable called
 * workspace that is not declared at file scope, so it has to come from the macro's expansion.
 * Helpers in the anonymous namespaces prepare the states that a plain constructor call would not
 * give: an overfilled element, an open material list, a wall with shading already picked.
 */
#include "support/gui/gallery.h"
#include "core/texts.h"

#include "ui/facade/leakage_variation_dialog.h"
#include "ui/facade/pressure_test_dialog.h"
#include "ui/facade/wind_pressure_dialog.h"

// Commas in these expressions must stay inside parentheses, as in the {10, 22, 0.40} argument
// below; braces alone do not stop the preprocessor from splitting a macro argument.
GALLERY_WINDOW(PressureTest, new PressureTestDialog(workspace, nullptr))
GALLERY_WINDOW(LeakageVariation, new LeakageVariationDialog(nullptr))
GALLERY_WINDOW(LeakageVariationImplausible, new LeakageVariationDialog(nullptr, {.first = {10, 22, 0.40}}))
GALLERY_WINDOW(WindPressure, new WindPressureDialog(nullptr))

#include <QPushButton>

#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/facade/construction_dialog.h"
#include "ui/facade/facade_description_dialog.h"
#include "ui/facade/facade_element_dialog.h"
#include "ui/facade/surface_temperature_dialog.h"
#include "ui/kit/workspace.h"

namespace {

W_Element crowdedElement() {
    W_Element element;
    // The two opening areas add up to 10 + 10 = 20, which is 2 more than the element's 18.
    element.values.Area = 18;
    element.values.FönsterArea = 10;
    element.values.PortArea = 10;
    return element;
}

W_Element_Construction standardWall() {
    W_Element_Construction wall;
    wall.SetStandardWall();
    return wall;
}

/// The outer layer held, with the standard materials open under it.
ConstructionDialog* withMaterialList(Workspace& workspace) {
    // Works on a local copy, so the filler rows are not pushed into the workspace's own library.
    StdMaterial_Class materials = workspace.libraries().StandardMaterials;
    // Tops the list up to 12 entries: with 9 present it adds numbers 9, 10 and 11, and with 12 or
    // more it adds none.
    for (int i = materials.Material.size(); i < 12; ++i)  // more than the ten rows show
        materials.Material.push_back(
            {.Name = QString("Mineralull %1").arg(i), .HeatConductivity = 0.036F, .color = 0x80C0FF});
    auto* dialog = new ConstructionDialog(standardWall(), nullptr, materials);
    dialog->click(0);
    // findChild matches on the object name and returns null when nothing fits, so this string must
    // equal the button's name exactly.
    dialog->findChild<QPushButton*>("Material_Label")->click();
    return dialog;
}

}  // namespace

GALLERY_WINDOW(FacadeDescription,
               new FacadeDescriptionDialog(W_Facades(workspace.project().facadeTree).Facade(0), nullptr))
GALLERY_WINDOW(FacadeElement, new FacadeElementDialog(W_Element{}, "Element 1", {}, nullptr))
GALLERY_WINDOW(FacadeElementCrowded, new FacadeElementDialog(crowdedElement(), "Element 1", {}, nullptr))
GALLERY_WINDOW(FacadeParts, new FacadePartsDialog(workspace.project().facadeTree, nullptr))
GALLERY_WINDOW(ConstructionSection, new ConstructionDialog(standardWall(), nullptr))
GALLERY_WINDOW(ConstructionMaterials, withMaterialList(workspace))
GALLERY_WINDOW(SurfaceTemperature, new SurfaceTemperatureDialog(nullptr, nullptr))

#include "project/envelope/standard_shades.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/facade/facade_wall_dialogs.h"
#include "ui/facade/thermal_bridge_dialogs.h"

namespace {

/// The east wall just after the awning was picked for it, with the awning's values in the grid.
SingleFacadeDraft eastWall(const Workspace& workspace) {
    const XX_Walls_Class walls = facadeWallsOf(workspace.project().building);
    // WallIndex and wall must refer to the same entry, here 2, and picked must name the same
    // standard that SetStdSel applies below.
    SingleFacadeDraft draft{.walls = walls,
                            .WallIndex = 2,
                            .wall = walls.Wall(2),
                            .shading = workspace.project().building.shading,
                            .picked = ShadeStandard::Awning};
    SetStdSel(draft.shading.facade(Facade::East), ShadeStandard::Awning, Facade::East,
              siteLimitsOf(workspace.run()));
    return draft;
}

ThermalBridgeType_Class linearType() {
    ThermalBridgeType_Class type;
    type.BridgeName = "Stålregel";
    type.BridgeType = 2;
    type.IndataType = 3;
    type.ThermalRes = 23;
    return type;
}

}  // namespace

GALLERY_WINDOW(FacadeWalls, new FacadeListDialog(workspace, nullptr))
GALLERY_WINDOW(FacadeWallParts, new WallPartsDialog(nullptr))
GALLERY_WINDOW(SingleFacade, new SingleFacadeDialog(eastWall(workspace), workspace, nullptr))
GALLERY_WINDOW(ThermalBridgeList, new ThermalBridgeListDialog(nullptr))
GALLERY_WINDOW(ThermalBridge, [] {
    // Static so that the set outlives the lambda call; the dialog is still in use after the
    // return, when an ordinary local would be gone.
    static ThermalBridges_Class set;
    return new SingleThermalBridgeDialog({.BridgeName = Strings(30228)}, set, nullptr);
}())
GALLERY_WINDOW(ThermalBridgeType, new ThermalBridgeTypeDialog(linearType(), nullptr))
