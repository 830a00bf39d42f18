#include "engine/ventilation/duct_losses.h"

#include "project/hvac/heat_recovery_settings.h"

namespace {

/// Heat that the air takes up by one way, W.
double gain(const HeatRecoverySettings& recovery, DuctLoss way, const DuctAir& air, float surroundingTemp) {
    const HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    if (!values.ductTransmission || !recovery.Bv_VerkningsgradVariUse.duct(way)) return 0;
    return static_cast<double>(values.ductUA(way)) * (surroundingTemp - air.temp);
}

}  // namespace

float DuctSupplyTempChange(const HeatRecoverySettings& recovery, const DuctAir& air) {
    using enum DuctLoss;
    return (gain(recovery, SupplyToOutdoor, air, air.outdoorTemp) +
            gain(recovery, SupplyToGround, air, air.groundTemp) +
            gain(recovery, SupplyToFixedTemp, air, recovery.Bv_VerkningsgradVariabel.supplyDuctFixedTemp)) /
           (air.conductance + 0.001);
}

float DuctExhaustTempChange(const HeatRecoverySettings& recovery, const DuctAir& air) {
    using enum DuctLoss;
    return (gain(recovery, ExhaustToOutdoor, air, air.outdoorTemp) +
            gain(recovery, ExhaustToGround, air, air.groundTemp) +
            gain(recovery, ExhaustToFixedTemp, air, recovery.Bv_VerkningsgradVariabel.exhaustDuctFixedTemp)) /
           (air.conductance + 0.01);
}
