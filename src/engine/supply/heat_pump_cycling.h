#pragma once

// A heat pump that starts and stops to keep one circuit warm, followed second by second. The year's
// calculation does not use this.

#include <functional>
#include <optional>
#include <vector>

#include "project/supply/units/supply_unit.h"

struct CyclingConditions {
    HeatConsumer consumer = HeatConsumer::Radiators;  ///< whose circuit it is
    float OutDoorTemp = 0;                            ///< °C
    float Temp = 0;       ///< the mean temperature that the circuit is to have, °C
    float DeTemp = 5;     ///< between start and stop, K
    float POwer = 0;      ///< the compressor's, kW
    float Powerneed = 0;  ///< the consumer's, kW
};

/// From one start of the compressor to the next.
struct HeatPumpCycle {
    std::vector<float> curve;  ///< the circuit's temperature after each second, °C
    float meanTemp = 0;        ///< °C
    float startTemp = 0;       ///< °C
    float stopTemp = 0;        ///< as wanted, before MaxTempHP holds it down, °C
    int runningTime = 0;       ///< s
    int cycleTime = 0;         ///< s
    float meanPower = 0;       ///< the compressor's over the cycle, kW
    float cop = 0;             ///< the need per meanPower
    float IntegradPower = 0;   ///< put into the circuit's water while the pump gives heat, kJ
    float IntegradCool = 0;    ///< taken from the water while it does not, kJ
    int passes = 0;            ///< that it took to place the band
};

/// Whether the need lies beyond the pump's rated heat power, so that no cycle is simulated.
bool beyondRatedHeat(const PrimärEnergiUnits& unit, const CyclingConditions& conditions);

/// There is no quicker variant of this for the year's calculation: the heat pump's production there does
/// not cycle second by second.
///
/// Shifts the band between start and stop until a cycle's mean temperature is the wanted one. Gives nothing
/// without a need, a volume or a circuit warmer than its surroundings, nor where the need is beyond the
/// pump's rated heat power. Throws an Error where the running pump cannot warm the circuit. After each pass
/// `Running` is asked whether another may follow; without it the passes go on until the band is placed.
/// `passBegins`, where given, is told the number of each pass as it begins.
std::optional<HeatPumpCycle> TempIncrease(const PrimärEnergiUnits& unit, const CyclingConditions& conditions,
                                          const std::function<bool()>& Running = {},
                                          const std::function<void(int)>& passBegins = {});
