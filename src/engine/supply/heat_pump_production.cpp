#include "engine/supply/heat_pump_production.h"

#include <cmath>

#include "core/interpolation.h"
#include "engine/supply/heat_pump_cop.h"
#include "engine/supply/heat_pump_sharing.h"

namespace {

/// The power that the heat source can give in a class, kW, if it is limited.
std::optional<float> LimetedSourcePowerValue(const HeatPumpData& pump, int c) {
    if (!pump.LimetedSourcePower) return std::nullopt;
    return InterpolClamped(classTemperature(c), -10.0f, 10.0f, pump.LimetedSourcePowerValue_v,
                           pump.LimetedSourcePowerValue_s);
}

/// A heat pump in one day part: its COPs, and how hard its compressor may work.
class PumpOperation {
public:
    PumpOperation(const PrimärEnergiUnits& unit, float outdoor, const PerConsumer<float>& need,
                  std::optional<float> sourcePower)
        : unit_(unit),
          outdoor_(outdoor),
          sourcePower_(sourcePower),
          fullNeed_(need),
          need_(need),
          point_(CalcHeatPumpCOPAll(unit, outdoor, need, sourcePower)),
          compressorLimit_(unit.compressorPower()) {
        if (point_.compressorLimit)
            compressorLimit_ = std::min(compressorLimit_, *point_.compressorLimit);
        else if (sourcePower && followsPowerAlone())
            compressorLimit_ = std::min(compressorLimit_, *sourcePower);
        if (sourcePower && totalSourceHeat() > *sourcePower) throttleToSource(*sourcePower);
    }

    const HeatPumpPoint& point() const { return point_; }
    float compressorLimit() const { return compressorLimit_; }

    /// Heat taken from the source, kW. Only the consumers that it serves with a tank are held against the
    /// source's limit.
    float sourceHeat(HeatConsumer consumer) const {
        return loadsSource(consumer) ? need_(consumer) - need_(consumer) / point_.COPres(consumer) : 0;
    }

private:
    bool followsPowerAlone() const { return unit_.heatPump.EfficencyMode == CopMode::Power; }
    bool loadsSource(HeatConsumer consumer) const {
        return unit_.canServe(consumer) && unit_.DayAcc(consumer) && point_.COPres(consumer) != 0;
    }

    float totalSourceHeat() const {
        float sum = 0;
        for (HeatConsumer consumer : heatConsumers) sum += sourceHeat(consumer);
        return sum;
    }

    void takeShareOfNeed(float share) {
        for (HeatConsumer consumer : heatConsumers) need_(consumer) = share * fullNeed_(consumer);
        if (followsPowerAlone()) point_ = CalcHeatPumpCOPAll(unit_, outdoor_, need_, sourcePower_);
    }

    /// Finds, by halving, the share of the need that the source can carry, and holds the compressor to that.
    void throttleToSource(float sourcePower) {
        constexpr float negligible = 0.0001f;
        if (sourcePower <= negligible) {
            takeShareOfNeed(0);
        } else {
            float share = 1;
            float step = 1;
            for (int round = 0; round < 11; ++round) {
                step /= 2;
                share += totalSourceHeat() > sourcePower ? -step : step;
                takeShareOfNeed(share);
                if (std::abs(totalSourceHeat() - sourcePower) / sourcePower < 0.01f) break;
            }
        }

        float compressor = 0;
        for (HeatConsumer consumer : heatConsumers)
            if (loadsSource(consumer)) compressor += need_(consumer) / point_.COPres(consumer);
        compressorLimit_ =
            totalSourceHeat() <= negligible ? 0 : std::min(unit_.compressorPower(), compressor);
    }

    const PrimärEnergiUnits& unit_;
    float outdoor_;
    std::optional<float> sourcePower_;
    PerConsumer<float> fullNeed_;
    PerConsumer<float> need_;
    HeatPumpPoint point_;
    float compressorLimit_;
};

}  // namespace

void runHeatPump(const PrimärEnergiUnits& unit, const ClassTable& Kv_ClassTemp, int c, ClassLoad& load,
                 UnitClassResult& result) {
    const std::optional<float> sourcePower = LimetedSourcePowerValue(unit.heatPump, c);
    ConsumerPowers COPResAll;
    PerDayPart<float> compressorLimit;
    for (DayPart part : dayParts) {
        // The COP is taken at the whole need of the class, also that of consumers that the pump leaves to
        // others; the COP model itself says which of them load the pump.
        PerConsumer<float> need;
        for (HeatConsumer consumer : heatConsumers) need(consumer) = result.need(part, consumer);
        const PumpOperation pump(unit, Kv_ClassTemp(part, c), need, sourcePower);

        compressorLimit(part) = pump.compressorLimit();
        for (HeatConsumer consumer : heatConsumers) {
            COPResAll(part, consumer) = pump.point().COPres(consumer);
            result.sourceHeat(part, consumer) = pump.sourceHeat(consumer);
        }
        // The class shows the night's temperatures, or the day's where the outdoor air is beyond the pump's
        // working range at night, whether or not the pump gives heat. Where the COP follows the power alone
        // the heat carrier's temperature plays no part and is not shown.
        const float outdoor = Kv_ClassTemp(part, c);
        if (outdoor >= unit.OutdoorTempMin && outdoor <= unit.OutdoorTempMax) {
            const HeatPumpPoint temperatures = CalcHeatPumpCOPone(unit.heatPump, outdoor);
            result.BrineTemp = temperatures.BrineTemp;
            if (unit.heatPump.EfficencyMode != CopMode::Power)
                result.HeatCircTemp = temperatures.HeatCircTemp;
        }
    }
    DistrubHeatPump(unit, COPResAll, compressorLimit, load);
}
