/*
 * Moves ground data between the building's base and the detailed constructions: an empty slab is
 * filled from the base, and edited constructions are summed back into it. Changes are judged on
 * the summed base, before against after.
 */
#include "project/envelope/ground_input.h"

#include "project/envelope/building_input.h"
#include "project/envelope/envelope_draft.h"
#include "project/envelope/ground_sums.h"

void prepareGroundInput(EnvelopeDraft& envelope) {
    BaseOfBuilding_Class& ground = envelope.groundConstructions.Base;
    const BaseSlab& base = envelope.building.Bv_Base;
    // Leaves the constructions alone when the base has no area or when slab and walls already have
    // some.
    if (base.area == 0 ||
        ground.GroundSlab.Area + ground.Basement.Ground.Area + ground.Basement.Outdoor.Area > 0)
        return;
    ground.GroundSlab = {.AirInfluence = envelope.building.Bv_BaseFloor_AirInfluence,
                         .Area = base.area,
                         .Uval = base.uValue,
                         .GroundTemp = base.groundTemp};
}

void finishGroundInput(EnvelopeDraft& envelope, bool wallsNeedBasement) {
    Basement_Class& basement = envelope.groundConstructions.Base.Basement;
    // Clearing the areas before the loop makes the walls' UA 0 too.
    if (wallsNeedBasement && !basement.Enabled) basement.Ground.Area = basement.Outdoor.Area = 0;
    for (Area_Class* surface : {&basement.Ground, &basement.Outdoor, &basement.GroundSlab})
        surface->SetValue(surface->Area, surface->Uval);

    Building& building = envelope.building;
    // A copy, because applyGroundConstructions overwrites the base; `after` can be a reference
    // since it is read only afterwards.
    const BaseSlab before = building.Bv_Base;
    applyGroundConstructions(envelope.groundConstructions, building);
    const BaseSlab& after = building.Bv_Base;
    if (differsNoticeably(before.area, after.area) || differsNoticeably(before.uValue, after.uValue) ||
        differsNoticeably(before.groundTemp, after.groundTemp))
        building.Pl_stdkomp(StandardPart::Base) = false;
}

// Takes the envelope by value: preparing may fill the slab, and that must not reach the caller's
// envelope.
float slabAreaOf(EnvelopeDraft envelope) {
    prepareGroundInput(envelope);
    return envelope.groundConstructions.Base.GroundSlab.Area;
}

void setSlabUValue(EnvelopeDraft& envelope, float uValue) {
    // Setting the U-value first would lose it whenever preparing fills the slab from the base.
    prepareGroundInput(envelope);
    envelope.groundConstructions.Base.GroundSlab.Uval = uValue;
    finishGroundInput(envelope);
}
