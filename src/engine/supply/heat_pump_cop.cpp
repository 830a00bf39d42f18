#include "engine/supply/heat_pump_cop.h"

#include <algorithm>

#include "core/interpolation.h"

namespace {

constexpr float bandMargin = 0.05f;

bool inBand(float value, float low, float high) {
    return value >= low - bandMargin && value <= high + bandMargin;
}

bool inWorkingRange(const PrimärEnergiUnits& unit, float outdoor) {
    return outdoor >= unit.OutdoorTempMin && outdoor <= unit.OutdoorTempMax;
}

bool brineInBand(const HeatPumpData& pump, float brine) {
    return inBand(brine, pump.BrineLowLimit, pump.BrineHighLimit);
}

bool heatCircInBand(const HeatPumpData& pump, float value) {
    return inBand(value, pump.HeatCircLowLimit, pump.HeatCircHighLimit);
}

// The three axes along which values are given at both ends.
float alongOutdoor(const HeatPumpData& pump, float outdoor, float atLow, float atHigh) {
    return InterpolClamped(outdoor, pump.OutdoorTempLow, pump.OutdoorTempHigh, atLow, atHigh);
}
float alongBrine(const HeatPumpData& pump, float brine, float atLow, float atHigh) {
    return InterpolClamped(brine, pump.BrineLow, pump.BrineHigh, atLow, atHigh);
}
float alongHeatCirc(const HeatPumpData& pump, float value, float atLow, float atHigh) {
    return InterpolClamped(value, pump.HeatCircLow, pump.HeatCircHigh, atLow, atHigh);
}

PerConsumer<float> heatCircTemps(const HeatPumpData& pump, float outdoor) {
    PerConsumer<float> temps;
    for (HeatConsumer consumer : heatConsumers)
        temps(consumer) = alongOutdoor(pump, outdoor, pump.SysTempHeatCircLow(consumer),
                                       pump.SysTempHeatCircHigh(consumer));
    return temps;
}

HeatPumpPoint atBrine(const HeatPumpData& pump, float brine) {
    HeatPumpPoint point;
    point.BrineTemp = brine;
    point.HeatCircTempMinCOPRes =
        alongBrine(pump, brine, pump.COPBrineLowHeatCircLow, pump.COPBrineHighHeatCircLow);
    point.HeatCircTempMaxCOPRes =
        alongBrine(pump, brine, pump.COPBrineLowHeatCircHigh, pump.COPBrineHighHeatCircHigh);
    return point;
}

HeatPumpPoint atSystemTemperatures(const HeatPumpData& pump, float outdoor) {
    HeatPumpPoint point =
        atBrine(pump, alongOutdoor(pump, outdoor, pump.SysTempBrineLow, pump.SysTempBrineHigh));
    point.HeatCircTemp = heatCircTemps(pump, outdoor);
    return point;
}

float copAtTemperature(const HeatPumpData& pump, const HeatPumpPoint& point, HeatConsumer consumer) {
    return alongHeatCirc(pump, point.HeatCircTemp(consumer), point.HeatCircTempMinCOPRes,
                         point.HeatCircTempMaxCOPRes);
}

void setCopsByTemperature(const HeatPumpData& pump, HeatPumpPoint& point) {
    for (HeatConsumer consumer : heatConsumers)
        if (heatCircInBand(pump, point.HeatCircTemp(consumer)))
            point.COPres(consumer) = copAtTemperature(pump, point, consumer);
}

/// Each consumer's COP at the two ends of the power axis, and the load to read them at.
struct PowerDependence {
    PerConsumer<float> low;   ///< COP at the low power
    PerConsumer<float> high;  ///< COP at the high power
    PerConsumer<float> need;  ///< the load that sets the heat power, and the weights of the mean COP, kW
    int searchRounds = 0;     ///< for finding the power that a weak source allows
};

/// The pump is loaded only by the consumers that it can serve, and its mean COP is weighted by them alone: a
/// need that it leaves to others would read the COP at a power it never gives, and lift the mean above every
/// consumer's own COP.
PerConsumer<float> servedNeed(const PrimärEnergiUnits& unit, const PerConsumer<float>& need) {
    PerConsumer<float> served;
    for (HeatConsumer consumer : heatConsumers)
        if (unit.canServe(consumer)) served(consumer) = need(consumer);
    return served;
}

PowerDependence byPowerAlone(const PrimärEnergiUnits& unit, const HeatPumpPoint& point,
                             const PerConsumer<float>& need) {
    return {PerConsumer<float>::filledWith(point.HeatCircTempMinCOPRes),
            PerConsumer<float>::filledWith(point.HeatCircTempMaxCOPRes), servedNeed(unit, need), 2};
}

PowerDependence byTemperatureAndPower(const PrimärEnergiUnits& unit, const HeatPumpPoint& point,
                                      const PerConsumer<float>& need) {
    const HeatPumpData& pump = unit.heatPump;
    const auto atThisBrine = [&](float atLow, float atHigh) {
        return pump.BrineLow == pump.BrineHigh ? (atLow + atHigh) / 2
                                               : alongBrine(pump, point.BrineTemp, atLow, atHigh);
    };
    const float highPowerCool = atThisBrine(pump.AdvancedCOP(1), pump.AdvancedCOP(3));
    const float highPowerWarm = atThisBrine(pump.COPBrineLowHeatCircHigh, pump.COPBrineHighHeatCircHigh);
    const float lowPowerCool = atThisBrine(pump.AdvancedCOP(4), pump.AdvancedCOP(6));
    const float lowPowerWarm = atThisBrine(pump.COPBrineLowHeatCircLow, pump.COPBrineHighHeatCircLow);

    PowerDependence cops{{}, {}, servedNeed(unit, need), 4};
    for (HeatConsumer consumer : heatConsumers) {
        const float temp = point.HeatCircTemp(consumer);
        if (!heatCircInBand(pump, temp)) continue;
        cops.high(consumer) = alongHeatCirc(pump, temp, highPowerCool, highPowerWarm);
        cops.low(consumer) = alongHeatCirc(pump, temp, lowPowerCool, lowPowerWarm);
    }
    return cops;
}

void setCopsByPower(const HeatPumpData& pump, const PowerDependence& cops, std::optional<float> sourcePower,
                    HeatPumpPoint& point) {
    float TPower = 0;
    for (float need : cops.need) TPower += need;
    if (!heatCircInBand(pump, TPower)) {
        if (TPower > pump.HeatCircLowLimit) point.COPres = cops.high;
        return;
    }

    // Sets the COPs at a heat power, and gives their mean.
    const auto runAt = [&](float power) {
        float weighted = 0;
        for (HeatConsumer consumer : heatConsumers) {
            point.COPres(consumer) = alongHeatCirc(pump, power, cops.low(consumer), cops.high(consumer));
            weighted += point.COPres(consumer) * cops.need(consumer);
        }
        return TPower > 0.001f ? weighted / TPower : point.COPres(HeatConsumer::Radiators);
    };
    const auto PartOfSourceHeat = [](float cop) { return cop > 1 ? (cop - 1) / cop : 0; };
    constexpr float negligiblePart = 0.01f;

    // The compressor power that a heat power takes at a COP; none where the pump does not run.
    const auto compressorAt = [](float power, float cop) { return cop > 0 ? power / cop : 0; };

    float meanCop = runAt(TPower);
    if (!sourcePower || PartOfSourceHeat(meanCop) * TPower <= *sourcePower) {
        point.compressorLimit = compressorAt(TPower, meanCop);
        return;
    }
    if (PartOfSourceHeat(meanCop) < negligiblePart) {
        point.COPres = cops.high;
        point.compressorLimit = compressorAt(TPower, point.COPres(HeatConsumer::Radiators));
        return;
    }

    // The source sets the heat power, which sets the COP, which sets the source's part of the heat.
    float HeatFromSourceMax = *sourcePower / PartOfSourceHeat(meanCop);
    for (int round = 0; round < cops.searchRounds; ++round) {
        meanCop = runAt(HeatFromSourceMax);
        if (PartOfSourceHeat(meanCop) <= 0) break;  // the source would give nothing
        HeatFromSourceMax = *sourcePower / PartOfSourceHeat(meanCop);
    }
    if (pump.EfficencyMode != CopMode::TemperatureAndPower) meanCop = runAt(HeatFromSourceMax);
    point.compressorLimit = compressorAt(HeatFromSourceMax, meanCop);
}

}  // namespace

HeatPumpPoint CalcHeatPumpCOPAll(const PrimärEnergiUnits& unit, float outdoor, const PerConsumer<float>& need,
                                 std::optional<float> sourcePower) {
    if (!inWorkingRange(unit, outdoor)) return {};
    const HeatPumpData& pump = unit.heatPump;
    HeatPumpPoint point = atSystemTemperatures(pump, outdoor);
    if (!brineInBand(pump, point.BrineTemp)) return point;

    if (pump.EfficencyMode == CopMode::Temperature)
        setCopsByTemperature(pump, point);
    else if (pump.EfficencyMode == CopMode::TemperatureAndPower)
        setCopsByPower(pump, byTemperatureAndPower(unit, point, need), sourcePower, point);
    else
        setCopsByPower(pump, byPowerAlone(unit, point, need), sourcePower, point);
    return point;
}

HeatPumpPoint CalcHeatPumpCOPone(const HeatPumpData& pump, float outdoor) {
    HeatPumpPoint point = atSystemTemperatures(pump, outdoor);
    setCopsByTemperature(pump, point);
    return point;
}

HeatPumpPoint CalcHeatPumpCOP(const PrimärEnergiUnits& unit, float outdoor) {
    const HeatPumpData& pump = unit.heatPump;
    if (!inWorkingRange(unit, outdoor)) return atBrine(pump, pump.BrineLowLimit);

    const float brine = alongOutdoor(pump, outdoor, pump.BrineLow, pump.BrineHigh);
    // A brine held up to its lower limit is held down again where that lies above the upper one.
    if (brine < pump.BrineLowLimit && pump.BrineLowLimit <= pump.BrineHighLimit)
        return {pump.BrineLowLimit,
                PerConsumer<float>::filledWith(pump.HeatCircLowLimit),
                {},
                pump.COPBrineLowHeatCircLow,
                pump.COPBrineLowHeatCircHigh,
                {}};
    if (std::max(brine, pump.BrineLowLimit) > pump.BrineHighLimit)
        return {pump.BrineHighLimit,
                PerConsumer<float>::filledWith(pump.HeatCircHighLimit),
                {},
                pump.COPBrineHighHeatCircLow,
                pump.COPBrineHighHeatCircHigh,
                {}};

    HeatPumpPoint point = atBrine(pump, brine);
    const PerConsumer<float> wanted = heatCircTemps(pump, outdoor);
    for (HeatConsumer consumer : heatConsumers) {
        point.HeatCircTemp(consumer) =
            std::min(std::max(wanted(consumer), pump.HeatCircLowLimit), pump.HeatCircHighLimit);
        if (point.HeatCircTemp(consumer) == wanted(consumer))
            point.COPres(consumer) = copAtTemperature(pump, point, consumer);
    }
    return point;
}
