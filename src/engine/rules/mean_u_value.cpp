#include "engine/rules/mean_u_value.h"

#include <cmath>

#include "project/envelope/bridges/integrated_u_value.h"

namespace {

/// A surface without area loses nothing, whatever windows and doors are entered for it.
bool exists(EnvelopeSurface surface, float area) {
    if (surface == EnvelopeSurface::Roof) return std::abs(area) > 1e-5f;
    return std::abs(area) >= (surface == EnvelopeSurface::Base ? 1e-5f : 1e-6f);
}

}  // namespace

std::optional<float> meanUValueOf(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces) {
    const IntegratedUValues values = IntegratedCalc(bridges, surfaces);
    // Summed in double precision, so that an envelope built exactly to the limit meets it.
    double area = 0;
    double ua = 0;
    for (EnvelopeSurface surface : envelopeSurfaces) {
        const SurfaceParts& parts = surfaces(surface);
        area += parts.area;
        ua += values.AllCoolBridge_Direction_UA(surface);
        if (!exists(surface, parts.area)) continue;
        const double windows = parts.windowArea;
        const double doors = parts.doorArea;
        const double opaque = parts.area - windows - doors - values.Area_Bridge_Direction_Area(surface);
        ua += opaque * parts.uValue + windows * parts.windowU + doors * parts.doorU;
    }
    if (area == 0) return std::nullopt;
    return static_cast<float>(ua / area);
}

float CalcMeanUValueBBR(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces) {
    return meanUValueOf(bridges, surfaces).value_or(0);
}
