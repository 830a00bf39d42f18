#pragma once

// Heat that passes the walls of the air ducts.

struct HeatRecoverySettings;

struct DuctAir {
    double conductance;  ///< heat that the whole building's flow carries per kelvin, W/K
    float temp;          ///< of the air in the duct, °C
    float outdoorTemp;   ///< °C
    float groundTemp;    ///< °C
};

/// The change in the supply air's temperature on its way to the rooms, K; negative where it loses heat.
float DuctSupplyTempChange(const HeatRecoverySettings& recovery, const DuctAir& air);

/// The same for the exhaust air on its way to the unit.
float DuctExhaustTempChange(const HeatRecoverySettings& recovery, const DuctAir& air);
