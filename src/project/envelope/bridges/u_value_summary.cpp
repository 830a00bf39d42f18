/*
 * Sets each surface's areas and U-values beside the bridge losses that IntegratedCalc works out,
 * one column per surface, and folds the columns into one for the whole envelope. The bridges are
 * integrated once, before the loop, and the total is taken last, because its means are weighted
 * with the areas of the finished columns.
 */
#include "project/envelope/bridges/u_value_summary.h"

#include <cmath>

#include "core/rounding.h"
#include "project/envelope/bridges/integrated_u_value.h"

namespace {

bool isArea(double area) { return std::abs(area) > 1e-5; }

/// Whether a surface's UA without bridges is counted: a facade's from a millionth of a m², the roof's above
/// and the base's from a hundred-thousandth.
bool countsPlainUA(EnvelopeSurface d, double area) {
    switch (d) {
        case EnvelopeSurface::Roof: return isArea(area);
        case EnvelopeSurface::Base: return std::abs(area) >= 1e-5;
        default: return std::abs(area) >= 1e-6;
    }
}

SummaryColumn columnOf(const SurfaceParts& parts, const IntegratedUValues& integrated, EnvelopeSurface d) {
    // A facade of 0.000005 m² counts here but has no area by isArea, so its plainU() is worked out
    // while its Um() stays 0.
    const bool counted = countsPlainUA(d, parts.area);
    return {.grossArea = parts.area,
            .netArea = integrated.NetArea(d),
            .uValue = parts.uValue,
            .uValueByNetArea = parts.uValue,
            .windowArea = parts.windowArea,
            .windowU = parts.windowU,
            .doorArea = parts.doorArea,
            .doorU = parts.doorU,
            .plainUA = counted ? integrated.All_NoCoolBridge_Direction_UA(d) : 0,
            .pointUA = integrated.Point_Bridge_Direction_UA(d),
            .linearUA = integrated.Length_Bridge_Direction_UA(d),
            .bridgeArea = integrated.Area_Bridge_Direction_Area(d),
            .areaUA = integrated.Area_Bridge_Direction_UA(d),
            .countsPlainUA = counted,
            .hasArea = isArea(parts.area)};
}

SummaryColumn sumOf(const PerSurface<SummaryColumn>& columns) {
    using C = SummaryColumn;
    SummaryColumn sum;
    for (double C::*quantity : {&C::grossArea, &C::netArea, &C::windowArea, &C::doorArea, &C::plainUA,
                                &C::pointUA, &C::linearUA, &C::bridgeArea, &C::areaUA})
        for (const SummaryColumn& column : columns) sum.*quantity += column.*quantity;

    // A mean over no area at all reads -1, which the summary never shows.
    const auto mean = [&](double C::*uValue, double C::*area, double withoutArea) {
        // Weighted by area: 100 m² at 0.2 and 300 m² at 0.4 give 140 / 400 = 0.35. The divisor is
        // a total from the loop above, so the means must come after it.
        double ua = 0;
        for (const SummaryColumn& column : columns) ua += column.*uValue * column.*area;
        return divideOr(ua, sum.*area, withoutArea);
    };
    sum.uValue = mean(&C::uValue, &C::grossArea, -1);
    sum.uValueByNetArea = mean(&C::uValue, &C::netArea, 0);
    sum.windowU = mean(&C::windowU, &C::windowArea, -1);
    sum.doorU = mean(&C::doorU, &C::doorArea, -1);
    // Any total other than 0 will do here, which still keeps plainU() and Um() from dividing by
    // zero.
    sum.countsPlainUA = sum.hasArea = sum.grossArea != 0;
    return sum;
}

}  // namespace

UValueSummary SummariseUValues(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces) {
    const IntegratedUValues integrated = IntegratedCalc(bridges, surfaces);
    UValueSummary summary;
    for (EnvelopeSurface d : envelopeSurfaces) {
        summary.surfaces(d) = columnOf(surfaces(d), integrated, d);
        // One negative surface is enough, and later ones cannot clear it; a net area of exactly 0
        // is no error.
        summary.AreaError |= summary.surfaces(d).netArea < 0;
    }
    summary.sum = sumOf(summary.surfaces);
    return summary;
}
