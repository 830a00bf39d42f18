#pragma once

#include <cstdint>

#include "core/stored_flag.h"
#include "project/supply/units/heat_consumer.h"

/// What a heat pump's COP follows. Where it follows the heat power, the heat-carrier axis of the COP table
/// and its limits are read as kW too.
enum class CopMode : std::int16_t { Temperature = 0, Power = 1, TemperatureAndPower = 2 };

/// The part of a supply unit that describes a heat pump. "Brine" is the cold side, whatever its medium, and
/// "heat circuit" the warm side.
struct HeatPumpData {
    // The COP table: four rating points, with straight lines between them and constant values beyond.
    float BrineLow = 0;                            ///< °C
    float BrineHigh = 0;                           ///< °C
    float HeatCircLow = 0;                         ///< °C
    float HeatCircHigh = 0;                        ///< °C
    float COPBrineLowHeatCircLow = 0;              ///< COP at BrineLow and HeatCircLow
    float COPBrineLowHeatCircHigh = 0;             ///< COP at BrineLow and HeatCircHigh
    float COPBrineHighHeatCircLow = 0;             ///< COP at BrineHigh and HeatCircLow
    float COPBrineHighHeatCircHigh = 0;            ///< COP at BrineHigh and HeatCircHigh
    CopMode EfficencyMode = CopMode::Temperature;  ///< what the COP follows
    /// Further rating points for CopMode::TemperatureAndPower, at the low heat-carrier temperature: 1 and 3
    /// are the COPs at high power for low and high brine, 4 and 6 those at low power. The rest are only
    /// stored.
    Array<float, Range<1, 8>> AdvancedCOP{4, 55, 5, 4, 55, 5, 35, 35};
    float MinCOP = 0.8f;  ///< the pump runs for a consumer only at a higher COP; not stored

    // The pump stands still outside these.
    float BrineLowLimit = 0;      ///< °C
    float BrineHighLimit = 0;     ///< °C
    float HeatCircLowLimit = 0;   ///< °C
    float HeatCircHighLimit = 0;  ///< °C

    // The system's temperatures at two outdoor temperatures.
    float OutdoorTempLow = 0;                ///< °C
    float OutdoorTempHigh = 0;               ///< °C
    float SysTempBrineLow = 0;               ///< brine at OutdoorTempLow, °C
    float SysTempBrineHigh = 0;              ///< brine at OutdoorTempHigh, °C
    PerConsumer<float> SysTempHeatCircLow;   ///< heat carrier at OutdoorTempLow, °C
    PerConsumer<float> SysTempHeatCircHigh;  ///< heat carrier at OutdoorTempHigh, °C

    // The heat source.
    StoredFlag LimetedSourcePower = false;     ///< the source gives no more than the two values below
    float LimetedSourcePowerValue_v = 0;       ///< at -10 °C outdoors and below, kW
    float LimetedSourcePowerValue_s = 0;       ///< at +10 °C outdoors and above, kW
    bool LimetedPowerOfAir = false;            ///< the source is the exhaust air; not stored
    float LimetedSourcePower_AirFlowPart = 0;  ///< share of the exhaust air, %; not stored
    float LimetedSourcePower_ExhaustTemp = 0;  ///< of the air that leaves, °C; not stored

    // The cycling test.
    /// Litres: 1 to 3 by consumer, -3 and -2 two volumes to choose from, -1 the choice.
    Array<float, Range<-3, 3>> StorageTankVolume{10, 500, -3};
    Array<float, Range<-2, 3>> DtSet{5, -2};  ///< switching differences, K
    float DeadTime = 60;                      ///< after a start, without heat, s
    float MaxTempHP = 65;                     ///< highest temperature, °C; only stored
    float UMinDt = 0;                         ///< smallest temperature lift, K
    std::int16_t NoLoEff = 0;                 ///< a flag of the catalogue's COP set
    std::int16_t CompressorPower = 1;         ///< only stored

    bool operator==(const HeatPumpData&) const = default;
};
