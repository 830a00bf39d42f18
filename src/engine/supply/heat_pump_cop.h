#pragma once

// A heat pump's coefficient of performance, from its table of rating points. A COP of 0 means that the pump
// does not run.

#include <optional>

#include "project/supply/units/supply_unit.h"

/// A heat pump at one outdoor temperature.
struct HeatPumpPoint {
    float BrineTemp = 0;              ///< cold side, °C
    PerConsumer<float> HeatCircTemp;  ///< warm side, °C
    PerConsumer<float> COPres;        ///< heat per compressor power
    float HeatCircTempMinCOPRes = 0;  ///< the table's COP at this brine temperature and HeatCircLow
    float HeatCircTempMaxCOPRes = 0;  ///< the same at HeatCircHigh
    /// Where the COP follows the power: the compressor power at the heat power that the pump works at, which
    /// is the need, or less where the source is too weak, kW. None where the compressor alone sets the limit.
    std::optional<float> compressorLimit;
};

/// The pump as the year's calculation runs it, against a heat need (kW) and with the power that its source
/// can give (kW), if that is limited.
HeatPumpPoint CalcHeatPumpCOPAll(const PrimärEnergiUnits& unit, float outdoor, const PerConsumer<float>& need,
                                 std::optional<float> sourcePower);

/// The pump by its temperatures alone, whatever its working range and CopMode. For the cycling test.
HeatPumpPoint CalcHeatPumpCOPone(const HeatPumpData& pump, float outdoor);

/// The pump with the table's own two brine temperatures in place of the system's, and with temperatures
/// beyond its limits shown at the limit. For an overview of what it can deliver.
HeatPumpPoint CalcHeatPumpCOP(const PrimärEnergiUnits& unit, float outdoor);
