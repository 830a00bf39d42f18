/*
 * Reduces slab and basement walls to the one base that the building holds, weighing U-values by
 * area and the outdoor share by heat loss.
 */
#include "project/envelope/ground_sums.h"

#include "core/rounding.h"
#include "project/envelope/building.h"
#include "project/envelope/ground_constructions.h"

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
    const float slabUA = slab.Area * slab.Uval;
    const float aboveGroundUA = walls.areaAboveGround * walls.uValueAboveGround;
    // A slab of 100 m² at 0.2, walls of 20 m² above and 30 m² below ground at 0.5 give 20 + 10 +
    // 15 = 45 W/K over 150 m², a mean of 0.3.
    const float totalUA = slabUA + aboveGroundUA + walls.areaBelowGround * walls.uValueBelowGround;

    building.Bv_BasementWall = walls;
    // Walls above ground count wholly as outdoor loss, walls below not at all. With an
    // AirInfluence of 0.5 the example gives (10 + 10) / 45, about 0.44.
    building.Bv_BaseFloor_AirInfluence = divideOr(slab.AirInfluence * slabUA + aboveGroundUA, totalUA);
    BaseSlab& base = building.Bv_Base;
    base.area = slab.Area + walls.areaAboveGround + walls.areaBelowGround;
    base.uValue = divideOr(totalUA, base.area);
    base.activeDepth = base.uValue;  // Files hold the mean U-value in both places.
    base.groundTemp = slab.GroundTemp;
}
