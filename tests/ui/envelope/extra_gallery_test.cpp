/*
 * Prepares envelope windows in chosen states for the GALLERY_WINDOW macro, each entry being an
 * expression that yields a new window without a parent. Where the constructor alone gives the
 * state, the entry is a plain new; otherwise a lambda called on the spot prepares data or works
 * the controls and then returns the window. withGlazedYard changes the workspace's own project,
 * while wallOfThree builds its layers from constants.
 */
#include "support/gui/gallery.h"
#include "support/gui/user.h"

#include "project/envelope/envelope_draft.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/envelope/adjacent_area_dialog.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/heaviness_model_window.h"
#include "ui/envelope/horizon/day_radiation_window.h"
#include "ui/envelope/layer_editor.h"
#include "ui/envelope/layer_table_dialog.h"
#include "ui/envelope/storey_dialog.h"
#include "ui/envelope/wall_u_value_dialog.h"

namespace {

AdjacentOperation& column(ExternalBuildingPart& area, int k) { return AdjacentAreaDialog::column(area, k); }

/// A yard under glass on the south side of the office.
TestWorkspace& withGlazedYard(TestWorkspace& workspace) {
    // This is a copy, and yard refers into it, so the workspace sees none of the changes until
    // commit hands the copy back.
    Project project = workspace.project();
    ExternalBuildingPart& yard = project.adjacentArea;
    yard.Area = {120, 40, 30, 30, 0, 120, 40};
    column(yard, 2).Flow = 50;
    workspace.commit(project, {});
    return workspace;
}

UValLayerSet wallOfThree() {
    UValLayerSet layers;
    // The layers are numbered from 1, and this count has to agree with the layers filled below and
    // with the loop's upper bound.
    layers.UVal_Layer_Nr = 3;
    layers.UVal_Layer(1) = {.nr = 1, .Name = "Puts", .Thickness = 20, .Lambda = 0.8F};
    layers.UVal_Layer(2) = {.nr = 2,
                            .Name = "Mineralull",
                            .TypeOfLayer = 1,
                            .Thickness = 200,
                            .Lambda = 0.037F,
                            .Regelandel = 0.12F,
                            .RegelLambda = 0.14F};
    layers.UVal_Layer(3) = {.nr = 3, .Name = "Gips", .Thickness = 13, .Lambda = 0.25F};
    // Each assignment above replaces a whole layer, so Calc has to come after them or its results
    // would be overwritten.
    for (int i = 1; i <= 3; ++i) layers.UVal_Layer(i).Calc();
    return layers;
}

}  // namespace

GALLERY_WINDOW(Storeys, new StoreyDialog(workspace.project().building.Bv_Floor, nullptr))
GALLERY_WINDOW(HeavinessModel, new HeavinessModelWindow(nullptr))
GALLERY_WINDOW(ControlledArea, [&] {
    auto* dialog = new AdjacentAreaDialog(withGlazedYard(workspace), nullptr);
    click(*dialog, "DrawEffekts");
    return dialog;
}())
GALLERY_WINDOW(WallUValue, [] {
    auto* dialog = new WallUValueDialog(nullptr);
    dialog->show();
    type(*dialog, "NrOfPane", "4");
    dialog->pointAt({40, 50});
    type(*dialog, "NameText", "Yttervägg");
    type(*dialog, "AreaText", "120");
    // Typed as a user would, with a decimal comma: the text for 0.18.
    type(*dialog, "UValText", "0,18");
    return dialog;
}())
GALLERY_WINDOW(DrawnLayers, new LayerEditor(UValue_Class(), workspace.libraries().MaterialLibrary, nullptr))
GALLERY_WINDOW(DrawnLayersSection, [&] {
    auto* editor = new LayerEditor(UValue_Class(), workspace.libraries().MaterialLibrary, nullptr);
    click(*editor, "SkiktOk1");  // the panel put away: the section and the lines of its layers
    return editor;
}())
GALLERY_WINDOW(LayerTable, new LayerTableDialog(wallOfThree(), nullptr))
GALLERY_WINDOW(LayerTableBridges, [&] {
    auto* dialog = new LayerTableDialog(wallOfThree(), nullptr);
    click(*dialog, "Thermalbridge_Check");
    return dialog;
}())
GALLERY_WINDOW(DayOfSun, new DayRadiationWindow(nullptr))
GALLERY_WINDOW(MeanUValueTrial, [&] {
    // Static, so that the draft outlives the lambda whose window was built from it.
    static EnvelopeDraft envelope;
    envelope = envelopeOf(workspace.project());
    // The reset comes first, as it would otherwise replace the flag set on the next line.
    envelope.thermalBridges = {};
    envelope.thermalBridges.BridgesIncluded = false;
    auto* dialog = new ThermalBridgeDialog(envelope, {}, workspace, nullptr);
    dialog->setWindowTitle("Um");
    return dialog;
}())
