/*
 * Sums the heat that a duct takes up through its walls from up to three surroundings, then divides
 * it by the heat that the air flow carries per kelvin to get the air's temperature change.
 */
#include "engine/ventilation/duct_losses.h"

#include "project/hvac/heat_recovery_settings.h"

namespace {

/// Heat that the air of one duct takes up, W. Its three ways lie in the order outdoors, ground, fixed.
double ductGain(const HeatRecoverySettings& recovery, DuctLoss toOutdoor, const DuctAir& air,
                float fixedTemp) {
    const HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    if (!values.ductTransmission) return 0;
    double gain = 0;
    // Starts at the caller's first DuctLoss value and steps in time with the temperatures below,
    // so the enum and this list must keep the same order.
    int index = static_cast<int>(toOutdoor);
    for (const double surroundingTemp : {air.outdoorTemp, air.groundTemp, fixedTemp}) {
        const auto way = static_cast<DuctLoss>(index++);
        if (recovery.Bv_VerkningsgradVariUse.duct(way))
            gain += values.ductUA(way) * (surroundingTemp - air.temp);
    }
    return gain;
}

}  // namespace

float DuctSupplyTempChange(const HeatRecoverySettings& recovery, const DuctAir& air) {
    const float fixedTemp = recovery.Bv_VerkningsgradVariabel.supplyDuctFixedTemp;
    // Taking up 30 W at 100 W/K warms the air by about 0.3 K; the small addend keeps a zero flow
    // from dividing by zero.
    return ductGain(recovery, DuctLoss::SupplyToOutdoor, air, fixedTemp) / (air.conductance + 0.001);
}

float DuctExhaustTempChange(const HeatRecoverySettings& recovery, const DuctAir& air) {
    const float fixedTemp = recovery.Bv_VerkningsgradVariabel.exhaustDuctFixedTemp;
    return ductGain(recovery, DuctLoss::ExhaustToOutdoor, air, fixedTemp) / (air.conductance + 0.01);
}
