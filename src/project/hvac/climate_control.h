#pragma once

#include <cstdint>

#include "core/indices.h"
#include "core/stored_flag.h"
#include "project/hvac/air_flow_settings.h"
#include "project/hvac/fan_settings.h"
#include "project/hvac/heat_recovery_settings.h"
#include "project/hvac/system_type.h"

/// Indoor temperatures, °C.
struct SetPoints {
    PerDayPart<float> Lv_MinTillatenTemp{20, 20};  ///< heating set-point; -100 or less: no heating
    PerDayPart<float> Lv_MaxTillatenTemp{22, 22};  ///< highest allowed; 900 or more: no limit
    PerDayPart<float> Lv_BörTemp{20, 20};          ///< cooling set-point; 999: none; -900 or less: not set
    PerDayPart<float> Lv_BörTemp2{20,
                                  20};  ///< the same as the dialogs hold it, -999 not set; not in the file
    bool operator==(const SetPoints&) const = default;
};

/// Intake air that is not at outdoor temperature, such as air drawn through the ground. Temperatures in °C.
struct IntakeCurve {
    StoredFlag inUse = false;      ///< stored 1 of Bv_SpecialInairI
    float outdoorLow = 0;          ///< stored 0 of Bv_SpecialInairV
    float outdoorHigh = 0;         ///< stored 1
    float intakeAtLow = 0;         ///< stored 2: at and below `outdoorLow`
    float intakeAtHigh = 0;        ///< stored 3: at and above `outdoorHigh`
    bool Bl_InAirTempRef = false;  ///< the control follows the intake air, not the outdoor; not in the file
    bool operator==(const IntakeCurve&) const = default;
};

struct SupplyAirChoices {
    StoredTruth DemandTemp = false;       ///< stored 0: outdoor air where the building needs no heat
    StoredTruth NoSupplyCooling = false;  ///< stored 1: never cooled, but as warm as the air flow allows
    bool operator==(const SupplyAirChoices&) const = default;
};

struct SupplyAirSettings {
    float Bv_SupplyAirTemp_low = 16;   ///< lowest supply temperature, °C
    float Bv_SupplyAirTemp_high = 18;  ///< highest, °C; -999 none
    float Bv_UteTempMax_inblås = 20;   ///< outdoor temperature from which it is at its lowest, °C
    float Bv_UteTempMin_inblås = 16;   ///< outdoor temperature up to which it is at its highest, °C
    bool temperatureControl = false;   ///< stored 4 of Bv_SpecialInairI: that law holds without a chiller too
    SupplyAirChoices Bv_DiffrentInAirTemp;
    float Bv_DiffrentInAirTempValue = 0;  ///< added to the temperature of uncooled supply air, K
    IntakeCurve intake;
    bool operator==(const SupplyAirSettings&) const = default;
};

struct CoolingSettings {
    StoredFlag Bl_AC = true;                     ///< there is a chiller or district cooling
    StoredFlag Bl_ACnight = true;                ///< it runs at night too
    float Bv_CoolFactor = 2.5F;                  ///< yearly cooling factor; exactly 1 means district cooling
    StoredFlag Bl_FreeCool = false;              ///< there is free cooling
    float Bv_FreeCoolTemp = 10;                  ///< outdoor temperature up to which it serves, °C
    StoredFlag Bv_MaximeraCoolingPower = false;  ///< the cooling power is limited
    float Bv_MaxCoolingPower = 0;                ///< to this, kW
    float Bv_KomCool = 100;                      ///< comfort-cooling power, W/m²; not in the file
    float Bv_CoolingDimTemp = 22;                ///< design temperature, °C; only carried
    RealNumberFlag Bl_ForcedNightCool = false;   ///< active night cooling is on
    float Bv_ForcedNightCool_ON = 100;           ///< its start value, °C
    float Bv_ForcedNightCool_OFF = 17;           ///< its stop value, °C
    bool operator==(const CoolingSettings&) const = default;
};

enum class Coil { Heating = 1, Cooling = 2, ChilledBeams = 3 };
using Coils = Range<Coil::Heating, Coil::ChilledBeams>;

/// Caps on the design power of the coils. Not in the file.
struct PowerLimits {
    bool inUse = false;  ///< element 0 of Bv_PowerLimitOn: the caps as a whole
    Array<bool, Coils> Bv_PowerLimitOn;
    Array<float, Coils> Bv_PowerLimitValue;  ///< kW for the whole building
    bool operator==(const PowerLimits&) const = default;
};

/// Values of the air-volume dialogs that are only carried.
struct AirVolumeValues {
    float Bv_CavValue1 = 0;
    float Bv_CavValue2 = 0;
    std::int16_t Bl_CavValue3 = 0;
    float Bv_CavValue4 = 0;
    float Bv_CavValue5 = 0;
    bool operator==(const AirVolumeValues&) const = default;
};

/// The climate-control system on one day type. A new value is that of the general building.
struct ClimateControl {
    SystemType Bv_Systemval = SystemType::VariableAirVolume;
    SetPoints setPoints;
    AirFlowSettings flows;
    SupplyAirSettings supplyAir;
    HeatRecoverySettings recovery;
    FanSettings fans;
    CoolingSettings cooling;
    PowerLimits powerLimits;
    /// What people do on warm days, %. Rows 0..2: more infiltration at 10–15, 15–20 and above 20 °C outdoors.
    /// Rows 3..5: machines, persons and lighting switched off above 25 °C indoors. The file holds rows 1..5.
    Array<float, DayParts, Range<0, 6>> Lv_extrem;
    float Bv_Max_int_Belastning = 1;  ///< highest internal load, W/m²
    AirVolumeValues airVolumeValues;
    bool operator==(const ClimateControl&) const = default;
};
