/*
 * Sums the heat loss of each envelope surface from its plain parts and its thermal bridges. For
 * each surface the bridges are added up first, because the area they cover is taken from the
 * opaque area before the rest is priced at the surface's own U-value. The mean U-value then
 * follows from the total, and the bridge losses are also gathered by what they face.
 */
#include "project/envelope/bridges/integrated_u_value.h"

namespace {

/// A group's numbers are bridges or bridges per m² of opaque area: the measure can be nothing else, in the
/// editor or in a file, so no sum is ever left unknown.
void addBridges(IntegratedUValues& result, const UmClass& bridges, EnvelopeSurface d, float opaqueArea) {
    // A point bridge has no size: four of them at 0.5 W/K add 2 W/K.
    for (const BridgeGroup& group : bridges.groups(BridgeKind::Point))
        result.Point_Bridge_Direction_UA(d) += group.NumberPerDirectionC(d, opaqueArea) * group.Uvalue;
    for (const BridgeGroup& group : bridges.groups(BridgeKind::Linear))
        result.Length_Bridge_Direction_UA(d) +=
            group.NumberPerDirectionC(d, opaqueArea) * group.size * group.Uvalue;
    for (const BridgeGroup& group : bridges.groups(BridgeKind::Area)) {
        // The covered area is kept as well as its loss, since addParts needs it for the net area.
        const float covered = group.NumberPerDirectionC(d, opaqueArea) * group.size;
        result.Area_Bridge_Direction_Area(d) += covered;
        result.Area_Bridge_Direction_UA(d) += covered * group.Uvalue;
    }
    result.AllCoolBridge_Direction_UA(d) = result.Length_Bridge_Direction_UA(d) +
                                           result.Area_Bridge_Direction_UA(d) +
                                           result.Point_Bridge_Direction_UA(d);
}

void addParts(IntegratedUValues& result, EnvelopeSurface d, const SurfaceParts& parts) {
    result.Total_Area(d) = parts.area;
    result.Window_Area(d) = parts.windowArea;
    result.Port_Area(d) = parts.doorArea;
    // With 100 m² opaque and 4 m² under bridges, 96 m² remain; without the subtraction those 4 m²
    // would be counted twice.
    result.NetArea(d) = parts.opaqueArea() - result.Area_Bridge_Direction_Area(d);

    result.Window_UA(d) = parts.windowArea * parts.windowU;
    result.Port_UA(d) = parts.doorArea * parts.doorU;
    result.NetArea_UA(d) = result.NetArea(d) * parts.uValue;

    result.All_NoCoolBridge_Direction_UA(d) = result.Window_UA(d) + result.NetArea_UA(d) + result.Port_UA(d);
    result.Net_Direction_UA(d) = result.AllCoolBridge_Direction_UA(d) + result.NetArea_UA(d);
    // Net_Direction_UA stays out of this sum, as its two terms are already in it.
    result.Total_UA(d) = result.AllCoolBridge_Direction_UA(d) + result.All_NoCoolBridge_Direction_UA(d);
}

// A loss of 50 W/K over 100 m² gives 0.5. The later tests keep a surface without area from being
// divided by zero: the roof then shows its windows' U-value, other surfaces their own.
float meanUValue(EnvelopeSurface d, const SurfaceParts& parts, float totalUA) {
    if (totalUA == 0) return 0;
    if (parts.area != 0) return totalUA / parts.area;
    return d == EnvelopeSurface::Roof ? parts.windowU : parts.uValue;
}

}  // namespace

IntegratedUValues IntegratedCalc(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces) {
    IntegratedUValues result;
    for (EnvelopeSurface d : envelopeSurfaces) {
        addBridges(result, bridges, d, surfaces(d).opaqueArea());
        addParts(result, d, surfaces(d));
        result.Total_Uvalue(d) = meanUValue(d, surfaces(d), result.Total_UA(d));
        (d == EnvelopeSurface::Base ? result.AllCoolBridge_ToUnderBuildingTemp_UA
                                    : result.AllCoolBridge_ToFTemp_UA) +=
            result.AllCoolBridge_Direction_UA(d);
    }
    return result;
}
