#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "project/supply/units/heat_consumer.h"

struct UnitCurves;

/// The temperatures of a heating circuit at one outdoor temperature.
struct CircuitPoint {
    float outdoor = 0;  ///< °C
    float Fram = 0;     ///< flow, °C
    float Retur = 0;    ///< return, °C
    bool operator==(const CircuitPoint&) const = default;
};

/// Flow and return temperatures against the outdoor temperature.
struct FlowCurve {
    CircuitPoint design{-18, 70, 60};       ///< the cold end
    std::vector<CircuitPoint> breakPoints;  ///< between the ends, the coldest first
    CircuitPoint warmEnd{20, 20, 20};       ///< where heating stops
    bool LowConst = false;                  ///< constant below the cold end, not extended
    bool HighConst = false;                 ///< constant above the warm end, not extended
    bool ReturShow = false;                 ///< a chart shows the return temperature too

    /// The curve at an outdoor temperature. A vertical step gives its upper value.
    CircuitPoint at(float outdoor) const;
    /// The points that a chart of the curve joins. A constant end is drawn 5 K further.
    std::vector<CircuitPoint> chartPoints() const;

    bool operator==(const FlowCurve&) const = default;
};

struct CircuitTemperatures {
    FlowCurve FrRadCurv;      ///< radiators
    FlowCurve FrVentCurv;     ///< ventilation heating
    float FrWaterFram = 60;   ///< hot water, flow, °C
    float FrWaterTemp = 50;   ///< a third temperature of the hot-water circuit, °C; only kept
    float FrWaterRetur = 50;  ///< hot water, return, °C
    std::int16_t FrMode = 0;  ///< only kept

    CircuitPoint at(HeatConsumer consumer, float outdoor) const;

    bool operator==(const CircuitTemperatures&) const = default;
};

/// A reading of a unit's table of power and efficiency.
struct UnitCurvePoint {
    float temperature = 0;  ///< where the table was read, °C
    float Effekt = 0;       ///< power, kW; 0 beyond the table's ends
    float Effi = 0;         ///< efficiency
};

/// The table at a temperature.
UnitCurvePoint FindTemp(const UnitCurves& curves, float temperature);

// The heating system delivers no powers of its own at given day and night temperatures: the units do.

/// The table at an outdoor temperature, or at the consumer's flow temperature there where the unit says so;
/// nothing for a unit read against anything else.
std::optional<UnitCurvePoint> FindTempP(const UnitCurves& curves, const CircuitTemperatures& circuits,
                                        HeatConsumer consumer, float outdoor);
