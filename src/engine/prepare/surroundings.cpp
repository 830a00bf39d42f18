#include "engine/prepare/surroundings.h"

#include <cmath>

#include "core/interpolation.h"
#include "core/rounding.h"
#include "project/envelope/building.h"
#include "project/hvac/climate_control.h"
#include "results/class_statistics.h"

namespace {

/// The share of the base's and basement walls' conductance that leads to the outdoor air, not to the ground.
float outdoorWeight(const Building& building) {
    const BasementWall& wall = building.Bv_BasementWall;
    // The ground dialog counts the walls into the base and its outdoor share, so they are not added again.
    const float base = building.Bv_Base.area * building.Bv_Base.uValue;
    const float influence = building.Bv_BaseFloor_AirInfluence;
    const float toAir = std::max(influence * base, wall.areaAboveGround * wall.uValueAboveGround);
    const float toGround = std::max((1 - influence) * base, wall.areaBelowGround * wall.uValueBelowGround);
    return divideOr(toAir, toAir + toGround);
}

}  // namespace

BaseTemperatures SetBaseTemperatures(const Building& building, const ClassStatistics& statistics) {
    const float weight = outdoorWeight(building);
    BaseTemperatures base;
    for (DayPart part : dayParts)
        for (int c : tempClasses)
            base.Lv_BaseTemp(part, c) =
                std::lerp(building.Bv_Base.groundTemp, statistics.Kv_ClassTemp(part, c), weight);
    return base;
}

ClassTable intakeTemperatures(const IntakeCurve& curve, const ClassStatistics& statistics) {
    ClassTable intake = statistics.Kv_ClassTemp;
    // A curve without a slope is a constant, and is only taken as one when its two temperatures agree.
    const float span = std::abs(curve.outdoorHigh - curve.outdoorLow);
    const bool sloped = span > 0.01f;
    const bool constant = span < 0.01f && std::abs(curve.intakeAtHigh - curve.intakeAtLow) < 0.01f;
    if (!curve.inUse || !(sloped || constant)) return intake;
    for (float& t : intake) {
        if (t < curve.outdoorLow)
            t = curve.intakeAtLow;
        else if (t > curve.outdoorHigh)
            t = curve.intakeAtHigh;
        else
            t = sloped ? InterpolClamped(t, curve.outdoorLow, curve.outdoorHigh, curve.intakeAtLow,
                                         curve.intakeAtHigh)
                       : curve.intakeAtLow;
    }
    return intake;
}

PerClass<int> SetClassRecoveryEfficiency(HeatRecoverySettings& recovery) {
    const HeatRecoverySwitches& use = recovery.Bv_VerkningsgradVariUse;
    const HeatRecoveryValues& curve = recovery.Bv_VerkningsgradVariabel;
    // The advanced settings hold a constant efficiency as a flat curve, but only once they have been entered.
    const bool flatCurve = use.advanced && (curve.efficiency1 != 0 || curve.efficiency2 != 0);
    if (recovery.Bv_VerkningsgradVari || !(flatCurve || use.variesWithOutdoor))
        return PerClass<int>::filledWith(roundToInt(recovery.Bv_Verkningsgrad));

    PerClass<int> efficiency;
    for (int c : tempClasses)
        efficiency(c) = roundToInt(InterpolLimited(classTemperature(c), curve.outdoorTemp1,
                                                   curve.outdoorTemp2, curve.efficiency1, curve.efficiency2));
    recovery.Bv_Verkningsgrad = static_cast<float>(std::max(0, std::ranges::max(efficiency)));
    return efficiency;
}
