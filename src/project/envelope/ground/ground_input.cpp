/*
 * Carries ground data between the building's single base and the detailed constructions that the
 * dialog edits. Preparing fills an empty slab from the base; finishing brings the surfaces up to
 * date, compares them with the base and then sums them into it. A caller that changes the
 * constructions itself prepares first and finishes afterwards, as setSlabUValue does.
 */
#include "project/envelope/ground/ground_input.h"

#include "project/envelope/building_input.h"
#include "project/envelope/envelope_draft.h"
#include "project/envelope/ground/ground_sums.h"

#include <cmath>

void prepareGroundInput(EnvelopeDraft& envelope) {
    // Done ahead of the early return, so the periods are evened out even when the slab needs no
    // filling.
    shareServingEntries(envelope.groundConstructions);
    BaseOfBuilding_Class& ground = envelope.groundConstructions.Base;
    const BaseSlab& base = envelope.building.Bv_Base;
    // One positive area among slab and walls is enough to keep the constructions as they are; only
    // a wholly empty set is filled from the base.
    if (base.area == 0 ||
        ground.GroundSlab.Area + ground.Basement.Ground.Area + ground.Basement.Outdoor.Area > 0)
        return;
    // UA is not named here and so becomes 0. The summing does not need it: it multiplies area and
    // U-value itself.
    ground.GroundSlab = {.AirInfluence = envelope.building.Bv_BaseFloor_AirInfluence,
                         .Area = base.area,
                         .Uval = base.uValue,
                         .GroundTemp = base.groundTemp};
}

void finishGroundInput(EnvelopeDraft& envelope, bool wallsNeedBasement, std::optional<float> activeDepth) {
    shareServingEntries(envelope.groundConstructions);
    Basement_Class& basement = envelope.groundConstructions.Base.Basement;
    // Must come before the SetValue calls, so that the UA of the cleared walls becomes 0 as well.
    // Their U-values are kept.
    if (wallsNeedBasement && !basement.Enabled) basement.Ground.Area = basement.Outdoor.Area = 0;
    for (Area_Class* surface : {&basement.Ground, &basement.Outdoor})
        surface->SetValue(surface->Area, surface->Uval);
    // The basement's own floor is edited in the slab's layout alone, which alone works out its UA.
    if (wallsNeedBasement) basement.GroundSlab.SetValue(basement.GroundSlab.Area, basement.GroundSlab.Uval);

    // What was typed, against what the base held: the slab's own area and U-value against the whole base's,
    // so that a base with basement walls is always taken as changed.
    Building& building = envelope.building;
    // These are references into the building, not copies. The comparison has to be finished before
    // applyGroundConstructions overwrites what they refer to.
    const BaseSlab& base = building.Bv_Base;
    const BasementWall& walls = building.Bv_BasementWall;
    const BasementWall typed = basementWallOf(envelope.groundConstructions);
    const GroundSlab_Class& slab = envelope.groundConstructions.Base.GroundSlab;
    // An absolute tolerance, the same for m², W/m²K and °C: a U-value going from 0.200 to 0.205 is
    // no change, one going to 0.220 is.
    const auto differs = [](float before, float now) { return std::abs(before - now) > 0.01f; };
    // Without a typed depth, value_or compares the base's depth with itself, which never counts as
    // a change.
    const bool changed = differs(walls.uValueBelowGround, typed.uValueBelowGround) ||
                         differs(walls.areaBelowGround, typed.areaBelowGround) ||
                         differs(walls.areaAboveGround, typed.areaAboveGround) ||
                         differs(walls.uValueAboveGround, typed.uValueAboveGround) ||
                         differs(base.area, slab.Area) ||
                         differs(base.activeDepth, activeDepth.value_or(base.activeDepth)) ||
                         differs(base.uValue, slab.Uval) || differs(base.groundTemp, slab.GroundTemp);
    applyGroundConstructions(envelope.groundConstructions, building);
    // The mark is only ever cleared here; an unchanged base keeps whatever it had.
    if (changed) building.Pl_stdkomp(StandardPart::Base) = false;
}

void setSlabUValue(EnvelopeDraft& envelope, float uValue) {
    // Preparing has to come first: on empty constructions it replaces the whole slab, and would
    // overwrite a U-value set before it.
    prepareGroundInput(envelope);
    envelope.groundConstructions.Base.GroundSlab.Uval = uValue;
    finishGroundInput(envelope);
}
