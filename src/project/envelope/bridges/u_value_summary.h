#pragma once

#include "project/envelope/bridges/thermal_bridges.h"

/// How one surface, or the whole envelope, is made up and what it loses. Areas in m², UA-values in W/K and
/// U-values in W/m²K. A mean over no area is 0.
struct SummaryColumn {
    double grossArea = 0;
    double netArea = 0;  ///< without windows, doors and bridges with area; negative when those are too large
    double uValue = 0;   ///< of the net area; for the whole envelope a mean over the gross areas
    double uValueByNetArea = 0;  ///< the same, but a mean over the net areas
    double windowArea = 0;
    double windowU = 0;
    double doorArea = 0;
    double doorU = 0;
    double plainUA = 0;     ///< net area, windows and doors
    double pointUA = 0;     ///< point bridges
    double linearUA = 0;    ///< linear bridges
    double bridgeArea = 0;  ///< covered by bridges with area
    double areaUA = 0;      ///< those bridges
    bool countsPlainUA =
        false;  ///< the gross area is more than practically nothing for the UA without bridges
    bool hasArea =
        false;  ///< the gross area is more than practically nothing for Um; the envelope's, more than 0

    double totalUA() const { return plainUA + pointUA + linearUA + areaUA; }
    /// The mean U-value without thermal bridges.
    double plainU() const { return countsPlainUA ? plainUA / grossArea : 0; }
    double Um() const { return hasArea ? totalUA() / grossArea : 0; }
};

struct UValueSummary {
    PerSurface<SummaryColumn> surfaces;
    SummaryColumn sum;
    bool AreaError = false;  ///< some surface has a negative net area
};

UValueSummary SummariseUValues(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces);
