#pragma once

#include <variant>

#include "project/supply/supply_unit.h"

/// Why a heat pump's data give no figure at an outdoor temperature.
enum class OutOfRange {
    OutdoorTooCold,
    OutdoorTooWarm,
    BrineTooCold,
    BrineTooWarm,
    BrineBeyondTable,
    CarrierTooCold,
    CarrierTooWarm,
};

using Reading = std::variant<float, OutOfRange>;

/// What a heat pump's curves and COP table say at one outdoor temperature.
struct HeatPumpReadout {
    Reading brine;                 ///< °C
    PerConsumer<Reading> carrier;  ///< °C
    PerConsumer<Reading> cop;      ///< heat per compressor power
};

HeatPumpReadout readHeatPump(const PrimärEnergiUnits& unit, float outdoor);
