#pragma once

#include <cstdint>
#include "core/stored_flag.h"

/// What starts active night cooling, besides the outdoor temperature.
enum class NightCoolingStart : std::int16_t {
    OutdoorOnly = 0,
    CoolingNeedByDay = 1,
    CoolingNeedAtNight = 2,
    AboveMinTemp = 3,
    AtCoolingSetPoint = 4,
    AboveOwnTemp = 5,
};

enum class LowTempAction : std::int16_t { ReduceToHygieneFlow = 0, HeatWithRadiators = 1 };

/// When the air-handling unit cools the building with night air. It holds for both day types; each has its
/// own switch, Bl_ForcedNightCool. Temperatures in °C.
struct ActiveNightCooling {
    float MinTempUte = 10;  ///< it runs above this outdoor temperature
    float MaxTempUte = 30;  ///< and below this one
    NightCoolingStart IndoorTempStartSet = NightCoolingStart::AboveMinTemp;
    float IndoorTempStart = 10;          ///< the own start temperature
    StoredFlag IndoorTempMinSet = true;  ///< it stops at the system's lowest allowed indoor temperature
    float IndoorTempMin = 20;            ///< or else at this one
    LowTempAction Lowtempaction = LowTempAction::ReduceToHygieneFlow;
    StoredFlag MinInAirTempSet = true;     ///< the lowest supply temperature is the system's
    float MinInAirTemp = 16;               ///< or else this one
    StoredFlag MaxInAirTempSet = true;     ///< the highest supply temperature is the system's
    float MaxInAirTemp = 16;               ///< or else this one
    RealNumberFlag UseCoolingset = false;  ///< the chiller or district cooling may work at night
    bool operator==(const ActiveNightCooling&) const = default;
};
