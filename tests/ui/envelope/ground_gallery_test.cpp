/*
 * Shows the windows for ground, basement, floor heating, horizon and materials, and prints the
 * horizon and material sheets. Two builders supply most of the data: described refills a static
 * draft and returns a reference to it, while town returns a fresh horizon by value. Entries that
 * need a special state copy a part of the draft, change the copy and build the dialog from it.
 */
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/prepare/shading_factors.h"
#include "printing/envelope/horizon_sheet.h"
#include "printing/envelope/material_sheet.h"
#include "project/envelope/horizon/horizon_input.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/gui/gallery.h"
#include "ui/envelope/ground/ground_dialog.h"
#include "ui/envelope/ground/slab_calculator.h"
#include "ui/envelope/ground/zone_dialogs.h"
#include "ui/envelope/horizon/angle_help_dialog.h"
#include "ui/envelope/horizon/horizon_calculation_notice.h"
#include "ui/envelope/horizon/horizon_dialogs.h"
#include "ui/envelope/horizon/horizon_part_dialog.h"
#include "ui/envelope/materials/layer_calculator.h"
#include "ui/envelope/materials/material_editor.h"

namespace {

/// The office with a basement and a wall of three layers. It lasts until the next call.
EnvelopeDraft& described(TestWorkspace& workspace) {
    static EnvelopeDraft envelope;
    envelope = envelopeOf(workspace.project());
    Basement_Class& basement = envelope.groundConstructions.Base.Basement;
    basement.Enabled = basement.Different_Day = true;
    // The area comes first and the U-value second: 30 at 0.4 against the ground and 120 at 0.25
    // against the outdoor air.
    basement.Ground.SetValue(30, 0.4F);
    basement.Outdoor.SetValue(120, 0.25F);
    // The last argument becomes 0, 7 and 14, so the three places make different choices from the
    // library.
    for (int place : {0, 1, 2})
        chooseMaterial(envelope.layerMaterials.LagerMaterial(place), workspace.libraries().MaterialLibrary,
                       7 * place);
    return envelope;
}

const ShadingFactorData trees{1, "Allé", -100, -40, 20, 35, 5, 5, 0.9F, 0.9F, 0.3F, 0.3F};

HorizonDraft town() {
    HorizonDraft draft{.protection = SolarProtection()};
    draft.horizon.reset();
    // The name has to follow reset, which clears the horizon. HorizonSheet lists the result of
    // this same call among its texts, together with "Kv. Eken".
    draft.horizon.Name = horizonName(HorizonOwner::Building);
    setSimpleHorizonAngle(draft.horizon, 4);
    draft.horizon.AddPart(trees);
    draft.horizon.AddPart({2, "Kv. Eken", 30, 75, 28, 28, 0, 0, 1, 1, 1, 1});
    // Computed last, once the angle and both parts are in place. The value 59.3 is also given to
    // printHorizon in HorizonSheet, and the two should stay equal.
    computeShadingFactors(draft.horizon, 59.3F);
    return draft;
}

}  // namespace

// Without further arguments the dialog takes the slab's layout. A fourth argument of true alone
// gives the construction's layout, as in GroundConstruction, while GroundExploring passes true and
// asks for the slab's layout explicitly.
GALLERY_WINDOW(Ground, new GroundDialog(envelopeOf(workspace.project()), workspace, nullptr))
GALLERY_WINDOW(GroundExploring,
               new GroundDialog(described(workspace), workspace, nullptr, true, GroundLayout::Slab))
GALLERY_WINDOW(GroundConstruction, new GroundDialog(described(workspace), workspace, nullptr, true))
GALLERY_WINDOW(GroundFloorHeat,
               new FloorHeatDialog({}, described(workspace).groundConstructions.Base, nullptr))
GALLERY_WINDOW(GroundFloorHeatComputed, [&] {
    // A copy, so the settings below stay out of the static draft.
    BaseOfBuilding_Class ground = described(workspace).groundConstructions.Base;
    // AutoTemp has to be on for the FloorTemp_HighAuto box, ticked on the next line, to be visible
    // in the dialog.
    ground.FloorHeat.Enabled = ground.FloorHeat.AutoTemp = true;
    ground.FloorHeat.Value(DayType::Workday, DayPart::Day).FloorTemp_HighAuto = true;
    // With the automatic choice off, the basement counts with its own slab instead of the
    // building's.
    ground.Basement.GroundSlabAuto = false;
    ground.Basement.Value(DayType::Workday, DayPart::Day).FromOutAir_Flow = 1;
    return new FloorHeatDialog(ground.FloorHeat, ground, nullptr);
}())
GALLERY_WINDOW(GroundBasementOwnZone, [&] {
    Basement_Class basement = described(workspace).groundConstructions.Base.Basement;
    basement.Value(DayType::Workday, DayPart::Day).BasementTemp_High = 18;
    basement.Value(DayType::Workday, DayPart::Day).BasementTemp_Low = 8;
    basement.Value(DayType::Workday, DayPart::Day).OutDoorTemp_High = 10;
    basement.Value(DayType::Workday, DayPart::Day).OutDoorTemp_Low = -10;
    return new BasementDialog(basement, {.Area = 237, .Uval = 0.2F}, nullptr, {}, false);
}())
GALLERY_WINDOW(GroundBasement, new BasementDialog(described(workspace).groundConstructions.Base.Basement,
                                                  {.Area = 237, .Uval = 0.2F}, nullptr))
GALLERY_WINDOW(GroundSlabCalculator, new SlabCalculator(workspace.settings().UvalBase, nullptr))
GALLERY_WINDOW(HorizonSimple, [&] {
    HorizonDraft draft = town();
    // Keeps only the first part. The draft is this entry's own copy, so HorizonDetailed and
    // HorizonSheet still get all the parts.
    draft.horizon.Parts.resize(1);
    return new SimpleHorizonDialog(draft, workspace, nullptr);
}())
GALLERY_WINDOW(HorizonDetailed, new DetailedHorizonDialog(town(), workspace, nullptr))
GALLERY_WINDOW(HorizonPart, [&] {
    // Static, so the values handed to the dialog are still there after the lambda has returned.
    // HorizonAngleHelp has a separate set of its own.
    static AngleHelpValues angleHelp;
    return new HorizonPartDialog(Strings(21257).arg(1), trees, false, angleHelp, nullptr);  // Change part
}())
GALLERY_WINDOW(HorizonCalculationNotice, [] {
    auto* notice = new HorizonCalculationNotice;
    notice->NameLabel->setText(QString::fromUtf8("Beräkning av horisontskuggning för solfångare"));
    return notice;
}())
GALLERY_WINDOW(HorizonAngleHelp, [] {
    static AngleHelpValues values;
    return new AngleHelpDialog(nullptr, values, true);
}())
GALLERY_PRINTOUT(HorizonSheet, (horizonName(HorizonOwner::Building), "Kv. Eken"),
                 [](PrintJob& job) { printHorizon(job, town().horizon, 59.3F); })
GALLERY_WINDOW(LayerCalculator, new LayerCalculator(described(workspace), {false, true}, workspace, nullptr))
GALLERY_WINDOW(MaterialEditor, new MaterialEditor(workspace, nullptr))
GALLERY_PRINTOUT(MaterialSheet, (Strings(681), workspace.libraries().MaterialLibrary.materials.at(1).Name),
                 [&](PrintJob& job) { printMaterials(job, workspace.libraries().MaterialLibrary.materials); })
