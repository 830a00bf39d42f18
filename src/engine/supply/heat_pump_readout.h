#pragma once

#include <variant>

#include "project/supply/units/supply_unit.h"

/// Why a read-out holds a message in place of a figure.
enum class OutOfRange {
    NoNumber,        ///< the read-out it is worked out from holds none
    OutdoorTooCold,  ///< below the lowest outdoor temperature of operation
    OutdoorTooWarm,  ///< above the highest
    OutsideRange,    ///< a carrier below its lower limit, or a brine beyond the COP table
    CarrierTooWarm,  ///< a carrier above its upper limit
    BrineTooCold,    ///< a brine below its lower limit
    BrineTooWarm,    ///< a brine above its upper limit
    NoCop,           ///< neither COP of the table's two brine temperatures is a figure
};

using Reading = std::variant<float, OutOfRange>;

/// What a heat pump works with at one outdoor temperature, step by step: the carrier and brine temperatures
/// from the system-temperature curves, the COP of each carrier temperature at the table's two brine
/// temperatures, and between those the COP at the brine temperature. A step whose input is a message gives
/// a message too.
struct HeatPumpReadout {
    Reading brine;                        ///< °C
    PerConsumer<Reading> carrier;         ///< °C
    PerConsumer<Reading> copAtBrineLow;   ///< COP at `BrineLow`
    PerConsumer<Reading> copAtBrineHigh;  ///< COP at `BrineHigh`
    PerConsumer<Reading> cop;             ///< heat per compressor power
};

HeatPumpReadout readHeatPump(const PrimärEnergiUnits& unit, float outdoor);
