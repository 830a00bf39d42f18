#pragma once

#include <cstdint>

#include "core/indices.h"
#include "core/stored_flag.h"

/// The design outdoor temperature for the building.
enum class BuildingDesignTemp : std::int16_t { Calculated = 0, OwnStatic = 1, LowestHour = 2 };

/// The design outdoor temperature for the ventilation air.
enum class VentilationDesignTemp : std::int16_t { Undamped = 0, Own = 1 };

/// A power in both presentation units. A temperature is the same in both.
struct DesignValue {
    float perArea = 0;  ///< stored 0: W/m²
    float total = 0;    ///< stored 1: kW for the whole building
    bool operator==(const DesignValue&) const = default;
};

/// The bits of DUTEff_Choise: what is counted against the design power.
enum DesignGainBit : std::int16_t {
    OwnGainBit = 1,
    SlabGainBit = 2,
    VentilationGainBit = 4,
    SunGainBit = 8,
    InternalGainBit = 16,
    ExchangerRiseBit = 32,
    FanRiseBit = 64,
    GainsChosenBit = 256,  ///< set at every lock, so that 0 means that nothing has been chosen yet
};

/// The inputs of the design heating power, and the figures that the user has locked.
struct DesignPowerRecord {
    StoredFlag I_Temp_Qh = true;  ///< the indoor temperature is the project's
    float I_Temp = 0;             ///< or else this one, °C
    StoredFlag UA_Qh = true;      ///< the UA value is the project's
    float UA = 0;                 ///< or else this one, kW/K
    StoredFlag Sort = false;      ///< figures are shown for the whole building, not per m²
    StoredFlag Fixed = false;     ///< the design power is locked into the results
    StoredFlag DiffDay = false;   ///< day and night have different values
    StoredFlag TempType = false;  ///< the outdoor temperature is static

    BuildingDesignTemp DUT_Choise = BuildingDesignTemp::Calculated;
    PerDayPart<DesignValue> DUT_Eg;   ///< own design outdoor temperature, °C
    PerDayPart<DesignValue> DUT_EgA;  ///< own heat gain
    std::int16_t DUTEff_Choise = 0;   ///< DesignGainBits
    PerDayPart<DesignValue> DUTEff;   ///< locked net power of the building
    PerDayPart<DesignValue> DUTEffA;  ///< per area: the locked heat power; total: the counted gains

    VentilationDesignTemp EUT_Choise = VentilationDesignTemp::Undamped;
    PerDayPart<DesignValue> EUT_Eg;   ///< own design outdoor temperature, °C
    PerDayPart<DesignValue> EUTEff;   ///< locked power of the heating coil
    PerDayPart<DesignValue> EUTEffA;  ///< locked share of the heat exchanger

    std::int16_t Temptyp = 0;        ///< only carried
    std::int16_t EUTEff_Choise = 0;  ///< only carried
    bool operator==(const DesignPowerRecord&) const = default;
};
