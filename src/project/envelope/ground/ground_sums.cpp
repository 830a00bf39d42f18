#include "project/envelope/ground/ground_sums.h"

#include "core/rounding.h"
#include "project/envelope/building.h"
#include "project/envelope/ground/ground_constructions.h"

BasementWall basementWallOf(const BuildingSheild_Class& constructions) {
    const Basement_Class& basement = constructions.Base.Basement;
    return {.areaAboveGround = basement.Ground.Area,
            .areaBelowGround = basement.Outdoor.Area,
            .uValueAboveGround = basement.Ground.Uval,
            .uValueBelowGround = basement.Outdoor.Uval};
}

void applyGroundConstructions(const BuildingSheild_Class& constructions, Building& building) {
    const GroundSlab_Class& slab = constructions.Base.GroundSlab;
    const BasementWall walls = basementWallOf(constructions);
    const float s = slab.AirInfluence;
    // What goes to the outdoor air and what to the ground. A ten-billionth of a watt on the ground's side
    // keeps the sum above zero, so that a base without area has no share of outdoor air and a mean U-value
    // of 0.01.
    const float outdoorUA = s * slab.Area * slab.Uval + walls.uValueAboveGround * walls.areaAboveGround;
    const double groundUA = static_cast<float>((1 - s) * slab.Area * slab.Uval +
                                               walls.uValueBelowGround * walls.areaBelowGround) +
                            1e-11;
    const float outdoorArea = s * slab.Area + walls.areaAboveGround;
    const float groundArea = (1 - s) * slab.Area + walls.areaBelowGround;

    building.Bv_BasementWall = walls;
    building.Bv_BaseFloor_AirInfluence = static_cast<float>(outdoorUA / (outdoorUA + groundUA));
    BaseSlab& base = building.Bv_Base;
    base.area = groundArea + outdoorArea;
    base.uValue = static_cast<float>((outdoorUA + groundUA) / (base.area + 1e-9));
    base.activeDepth = base.uValue;  // Files hold the mean U-value in both places.
    base.groundTemp = slab.GroundTemp;
}
