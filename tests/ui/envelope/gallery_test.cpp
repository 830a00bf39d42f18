/*
 * Shows the envelope dialogs and prints two sheets, mostly from one furnished office. The
 * furnished function refills a single static draft from the workspace's project, and oversized and
 * withBasementAndAttic call it and then alter that same draft. A few entries read the project or
 * the libraries directly instead. The windows are given to GALLERY_WINDOW, while GALLERY_PRINTOUT
 * takes a list of texts and a callback that prints to a job.
 */
#include "support/gui/gallery.h"

#include <QAbstractButton>

#include "printing/envelope/envelope_sheets.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/envelope/bridges/bridge_group_dialog.h"
#include "ui/envelope/bridges/bridge_references.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/building_dialog.h"
#include "ui/envelope/building_type_dialog.h"
#include "ui/envelope/door_dialog.h"
#include "ui/envelope/facade_swap_dialog.h"
#include "ui/envelope/heat_storage_dialog.h"
#include "ui/envelope/orientation_dialog.h"
#include "ui/envelope/roof_dialog.h"
#include "ui/envelope/summary_dialog.h"
#include "ui/envelope/wall_dialog.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/envelope/windows/window_dialog.h"
#include "ui/envelope/windows/window_figures_dialog.h"
#include "ui/envelope/windows/window_type_dialog.h"

namespace {

/// The office, turned a little and with a bit of everything. It lasts until the next call.
EnvelopeDraft& furnished(const TestWorkspace& workspace) {
    // One object serves every caller, so the results of two calls are the same draft and cannot be
    // compared or kept side by side. Static storage is also what lets a reference to it be
    // returned and used after the entry's expression has ended.
    static EnvelopeDraft envelope;
    // Initialisation of a static happens once, but this assignment runs on each call. It wipes
    // what a previous caller added, such as the window area of 500 from oversized.
    envelope = envelopeOf(workspace.project());
    Building& building = envelope.building;
    building.Omgivning.ByggnadsVinkel = 20;
    building.leakage = {0.15F, 0.3F};
    building.doors.Bv_PortArea(Facade::North) = 4.2F;
    SetStdSel(building.shading.facade(Facade::South), ShadeStandard::Awning, Facade::South, {});
    SetStdSel(building.shading.facade(Facade::East), ShadeStandard::FixedSlats, Facade::East, {0, 16});

    UmClass& bridges = envelope.thermalBridges;
    bridges.BridgesIncluded = false;
    // The names Kramlor, Bjälklagskant and Pelare also stand in the list of texts for
    // ThermalBridgeSheet, so a renamed group has to be renamed there too.
    bridges.groups(BridgeKind::Point) = {
        {"Kramlor", 0.002F, 0, BridgeMeasure::PerSquareMetre, {}, {0, 4, 4, 4, 4}}};
    // Bjälklagskant has to stay first: ThermalBridgeGroup opens element 0 of the linear groups.
    bridges.groups(BridgeKind::Linear) = {{"Bjälklagskant", 0.05F, 12, {}, {}, {0, 4, 2, 2, 4}},
                                          {"Kantbalk", 0.14F, 64, {}, {}, {0, 0, 0, 0, 0, 1}}};
    bridges.groups(BridgeKind::Area) = {{"Pelare", 0.45F, 1.2F, {}, {}, {0, 6, 0, 0, 6}}};
    return envelope;
}

// The furnished office with an east window area of 500. The same figure stands as text in the
// entry for UValueSummarySheet, so the two change together. The reference is to the draft inside
// furnished, and the large window stays there until the next call.
EnvelopeDraft& oversized(const TestWorkspace& workspace) {
    EnvelopeDraft& envelope = furnished(workspace);
    envelope.building.windows.Bv_Window(Facade::East).area = 500;
    return envelope;
}

// The furnished office with a storey below ground, an attic and Pl_NoSimp set, for the entries
// BuildingWithNaturalDraught and WallsWithFactors. The additions go into the shared draft, and the
// next call of furnished removes them, so they do not carry over to entries that ask for the plain
// furnished office.
EnvelopeDraft& withBasementAndAttic(const TestWorkspace& workspace) {
    EnvelopeDraft& envelope = furnished(workspace);
    envelope.building.Bv_Floor.belowGround = 1;
    envelope.building.Bl_Vind = true;
    envelope.building.walls.Pl_NoSimp = true;
    return envelope;
}

// Position 0 is off and positions 1 to 4 are on. ThermalBridges and ThermalBridgeGroup pass this
// same selection, so both dialogs are opened for the same surfaces.
const PerSurface<bool> walls{false, true, true, true, true};

}  // namespace

GALLERY_WINDOW(Building, new BuildingDialog(furnished(workspace), workspace, nullptr))
GALLERY_WINDOW(BuildingAreas, [&] {
    auto* dialog = new BuildingDialog(furnished(workspace), workspace, nullptr);
    dialog->show();  // sized by its main face, which the panel covers
    // The search goes through all descendants by object name and gives null when nothing matches,
    // so this text has to follow the name the dialog gives its button.
    dialog->findChild<QAbstractButton*>("FLOOR")->click();
    return dialog;
}())
GALLERY_WINDOW(BuildingWithNaturalDraught, [&] {
    // The system is changed in the workspace before the draft is taken and the dialog built, as
    // both start from its project. Only the workday's control is touched.
    workspace.change([](Project& project) {
        project.control(DayType::Workday).Bv_Systemval = SystemType::NaturalDraught;
    });
    return new BuildingDialog(withBasementAndAttic(workspace), workspace, nullptr);
}())
GALLERY_WINDOW(BuildingType,
               new BuildingTypeDialog({{BuildingKind::Dwelling, 12}, LegacyClimateZone::Middle}, nullptr))
GALLERY_WINDOW(BuildingOrientation, new OrientationDialog(furnished(workspace).building, nullptr))
GALLERY_WINDOW(FacadeSwap, new FacadeSwapDialog(nullptr))
GALLERY_WINDOW(HeatStorageCurve, new HeatStorageDialog(nullptr))
GALLERY_WINDOW(Walls, new WallDialog(envelopeOf(workspace.project()), workspace, nullptr))
GALLERY_WINDOW(WallsWithFactors, new WallDialog(withBasementAndAttic(workspace), workspace, nullptr))
GALLERY_WINDOW(Roof, new RoofDialog(furnished(workspace), workspace, nullptr))
GALLERY_WINDOW(Doors, new DoorDialog(furnished(workspace).building.doors, nullptr))
GALLERY_WINDOW(Windows, new WindowDialog(furnished(workspace).building, workspace, nullptr))
GALLERY_WINDOW(WindowFigures, new WindowFiguresDialog(workspace.project().building, nullptr))
GALLERY_WINDOW(WindowTypes, new WindowTypeDialog({}, workspace.libraries().WindowTypeList, nullptr))
GALLERY_WINDOW(SolarProtection, new SolarProtectionDialog(furnished(workspace).building.shading,
                                                          EnvelopeSurface::South, workspace, nullptr))
GALLERY_WINDOW(SolarProtectionOfTheRoof, new SolarProtectionDialog(furnished(workspace).building.shading,
                                                                   EnvelopeSurface::Roof, workspace, nullptr))
GALLERY_WINDOW(ThermalBridges, new ThermalBridgeDialog(furnished(workspace), walls, workspace, nullptr))
GALLERY_WINDOW(ThermalBridgeGroup,
               new BridgeGroupDialog(furnished(workspace).thermalBridges.groups(BridgeKind::Linear)[0],
                                     BridgeKind::Linear, walls, nullptr))
GALLERY_WINDOW(ThermalBridgeValues, new TypicalBridgesDialog(nullptr))
GALLERY_WINDOW(ThermalBridgeAdministration, new BridgeAdministrationDialog(nullptr))
GALLERY_WINDOW(UmDefinition, new UmDefinitionDialog(nullptr, Strings(23227)))
GALLERY_WINDOW(UValueSummary, new SummaryDialog(oversized(workspace), workspace, nullptr,
                                                SummaryDialog::Source::GraphicModel))

GALLERY_PRINTOUT(UValueSummarySheet, (Strings(3614), Strings(4378), "500"),
                 [&envelope = oversized(workspace)](PrintJob& job) {
                     // The capture calls oversized when the lambda is created, not when the job
                     // runs. It holds a reference to the static draft, so a call of furnished in
                     // between would change what is printed.
                     printUValueSummary(job, envelope.building, envelope.thermalBridges);
                 })
GALLERY_PRINTOUT(ThermalBridgeSheet, (Strings(3604), "Kramlor", "Bjälklagskant", "Pelare"),
                 [&envelope = furnished(workspace)](PrintJob& job) {
                     printThermalBridges(job, envelope.building, envelope.thermalBridges,
                                         WithoutBridges::FrameOnly);
                 })
