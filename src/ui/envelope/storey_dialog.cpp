/*
 * Edits a draft of the storeys and notes whether a field was edited; applyStoreys then writes the
 * result into the building and brings total area, volume and the standard-floor mark into line.
 */
#include "ui/envelope/storey_dialog.h"

#include <cmath>

#include "core/texts.h"
#include "project/envelope/building_input.h"

StoreyDialog::StoreyDialog(const Storeys& storeys, QWidget* parent)
    : DraftDialog(Strings(1917), storeys, parent) {  // Storeys
    // Neither can be nought or less: a building has a floor and at least one storey.
    form()
        .number(Strings(350), draft().areaPerStorey, {.unit = "m²", .min = 0.01})
        .named("fvarde0");  // Floor area per storey
    form()
        .number(Strings(355), draft().aboveGround, {.unit = Strings(20800), .min = 1, .max = 1000})
        .named("fvarde3");  // Number of storeys above ground
    addHelp(Strings(24103));
    addCalculator();
    bindings().afterEdit([this] { typed_ = true; });
}

void applyStoreys(Building& building, const Storeys& edited, bool typed) {
    Storeys storeys = edited;
    if (storeys.belowGround < 0) storeys.belowGround = 0;
    // A reference, not a copy: the comparison must come before Bv_Floor is overwritten, or no
    // difference would be found.
    const Storeys& before = building.Bv_Floor;
    const bool changed = typed || std::abs(before.areaPerStorey - storeys.areaPerStorey) > 0.01 ||
                         std::abs(before.activeDepth - storeys.activeDepth) > 0.01 ||
                         std::abs(before.belowGround - storeys.belowGround) > 0.01 ||
                         std::abs(before.aboveGround - storeys.aboveGround) > 0.01;
    // Read before the new storeys go in. Unless Bl_VolChange is set, the volume is rebuilt from
    // this height: 3 storeys of 33.5 m² at 2.5 m give 251.25, stored as 251; with no height it
    // becomes 0.
    double roomHeight = roomHeightOf(building).value_or(0);
    building.Bv_Floor = storeys;
    building.Bv_Totalyta = (storeys.aboveGround + storeys.belowGround) * storeys.areaPerStorey;
    if (building.Bl_VolChange)
        roomHeight = roomHeightOf(building).value_or(roomHeight);
    else
        building.Bv_VOLYM = std::floor(static_cast<float>(building.Bv_Totalyta * roomHeight));
    if (changed) building.Pl_stdkomp(StandardPart::FloorStructure) = false;
}
