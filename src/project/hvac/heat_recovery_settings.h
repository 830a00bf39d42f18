#pragma once

#include "core/array.h"
#include "core/stored_flag.h"

/// The ways in which a duct loses heat through its walls; each is the row of that number in the stored
/// tables.
enum class DuctLoss {
    SupplyToOutdoor = 5,
    SupplyToGround,
    SupplyToFixedTemp,
    ExhaustToOutdoor,
    ExhaustToGround,
    ExhaustToFixedTemp,
};
using DuctLosses = Range<DuctLoss::SupplyToOutdoor, DuctLoss::ExhaustToFixedTemp>;

/// The switches of the advanced heat exchanger.
struct HeatRecoverySwitches {
    /// Stored 1: the advanced settings are in force. The curve is laid for any number but 0; the heat balance
    /// takes it as on above 0 only.
    RealNumberFlag advanced = false;
    RealNumberFlag variesWithOutdoor = false;      ///< stored 2: the efficiency follows the curve
    RealNumberSwitch reducedAtLowExhaust = false;  ///< stored 3: it is reduced when the exhaust air gets cold
    RealNumberSwitch noHeatAfter = false;          ///< stored 4: no heating after the heat recovery
    Array<RealNumberSwitch, DuctLosses> duct;      ///< stored 5..10
    bool operator==(const HeatRecoverySwitches&) const = default;
};

/// The values of the advanced heat exchanger. "Stored (pair, row)" is the place in the stored table.
struct HeatRecoveryValues {
    float outdoorTemp1 = 0;                     ///< stored (1, 1): first point of the efficiency curve, °C
    float outdoorTemp2 = 0;                     ///< stored (2, 1): second point, °C
    float efficiency1 = 0;                      ///< stored (1, 2): at the first point, %
    float efficiency2 = 0;                      ///< stored (2, 2): at the second point, %
    float reduceBelowExhaustTemp = 0;           ///< stored (1, 3): °C
    float reduction = 0;                        ///< stored (2, 3): %
    float lowestExhaustTemp = 0;                ///< stored (1, 4): °C
    float nominalEfficiency = 0;                ///< stored (2, 4): %
    Array<float, DuctLosses> ductUA;            ///< stored (1, 5..10): W/K
    RealNumberSwitch ductTransmission = false;  ///< stored (2, 5): the duct losses are in force
    float supplyDuctFixedTemp = 0;              ///< stored (2, 7): around the supply duct, °C
    float exhaustDuctFixedTemp = 0;             ///< stored (2, 10): around the exhaust duct, °C
    bool operator==(const HeatRecoveryValues&) const = default;
};

struct HeatRecoverySettings {
    float Bv_Verkningsgrad = 80;  ///< temperature efficiency, %
    HeatRecoverySwitches Bv_VerkningsgradVariUse;
    HeatRecoveryValues Bv_VerkningsgradVariabel;
    RealNumberSwitch Bv_VerkningsgradLimit =
        false;                                ///< the lowest allowed exhaust-air temperature is watched
    StoredFlag Bv_VerkningsgradFull = false;  ///< always run the recovery at full
    bool Bv_VerkningsgradVari = false;        ///< the constant efficiency serves every class; not in the file
    StoredFlag Bv_CoolRegen = true;           ///< cooling is recovered too
    float Bv_InAirProtected = -50;  ///< lowest air temperature before the exchanger, °C; -99 no limit
    bool operator==(const HeatRecoverySettings&) const = default;
};
