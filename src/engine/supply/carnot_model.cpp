/*
 * Estimates a heat pump's COP by scaling the ideal Carnot COP with the share of it that the pump
 * reaches at its rating point.
 */
#include "engine/supply/carnot_model.h"

#include <cmath>

#include "core/interpolation.h"
#include "core/rounding.h"
#include "project/supply/units/unit_curves.h"

namespace {

float carnotCop(float warmSide, float lift) {
    // Adding 273 turns °C into kelvin; a lift of almost zero gives a huge finite COP instead of a
    // division by zero.
    return std::abs(lift) < 1e-12f ? 1e12f : (warmSide + 273) / lift;
}

}  // namespace

CarnotModel CarnotModel::of(const UnitCurves& curves) {
    const auto& stored = curves.POwerR;
    return {.rating = {stored(9), stored(3), stored(5)},
            .other = {stored(10), stored(4), stored(6)},
            .lowestLift = stored(7),
            .SEffi = curves.SEffi};
}

float CarnotModel::GetHeatPumpDft() const {
    const float lift = rating.heatCarrier - rating.brine;
    // A rated COP of 4.4 at 35 °C over 0 °C brine gives 4.4 / (308 / 35) = 0.5, if lowestLift is
    // at most 35.
    return divideOr(SEffi, carnotCop(rating.heatCarrier, std::abs(lift) >= lowestLift ? lift : lowestLift));
}

float CarnotModel::GetHeatPumpVF(float outdoor) const {
    const float brine = InterpolOrMean(outdoor, other.outdoor, rating.outdoor, other.brine, rating.brine);
    const float heatCarrier =
        InterpolOrMean(outdoor, other.outdoor, rating.outdoor, other.heatCarrier, rating.heatCarrier);
    return carnotCop(heatCarrier, std::max(heatCarrier - brine, lowestLift)) * GetHeatPumpDft();
}

float CarnotModel::GetHeatPumpYearFactor(float heatPumpFactor, float /*outdoor*/, float room,
                                         float lowestLift) const {
    if (std::abs(heatPumpFactor) < 1e-20f) return 0;
    const float lift = room - rating.brine;
    // The parameter lowestLift hides the member here, so the caller's limit applies, not the
    // stored one.
    return divideOr(SEffi, carnotCop(room, std::abs(lift) >= lowestLift ? lift : lowestLift));
}
