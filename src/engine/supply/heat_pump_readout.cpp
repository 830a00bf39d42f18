#include "engine/supply/heat_pump_readout.h"

#include "core/interpolation.h"

namespace {

/// A figure from the line through (x1, y1) and (x2, y2), held at its ends, where `source` lies within
/// `low`..`high` (limits inside); otherwise why not.
Reading alongCurve(const Reading& source, float low, float high, OutOfRange below, OutOfRange above, float x1,
                   float x2, float y1, float y2) {
    const float* T = std::get_if<float>(&source);
    if (!T) return OutOfRange::NoNumber;
    if (*T < low) return below;
    if (*T > high) return above;
    return InterpolClamped(*T, x1, x2, y1, y2);
}

/// The COP at the brine temperature, between the COPs at the table's two brine temperatures. Where only one
/// of them is a figure, that one stands.
Reading atBrine(const HeatPumpData& pump, const Reading& brine, const Reading& atLow, const Reading& atHigh) {
    const float* T = std::get_if<float>(&brine);
    if (!T) return OutOfRange::NoNumber;
    if (*T < pump.BrineLowLimit) return OutOfRange::BrineTooCold;
    if (*T > pump.BrineHighLimit) return OutOfRange::BrineTooWarm;
    const float* R1 = std::get_if<float>(&atLow);
    const float* R2 = std::get_if<float>(&atHigh);
    if (!R1 && !R2) return OutOfRange::NoCop;
    if (!R1 || !R2) return R1 ? atLow : atHigh;
    if (*T < pump.BrineLow || *T > pump.BrineHigh) return OutOfRange::OutsideRange;
    return InterpolClamped(*T, pump.BrineLow, pump.BrineHigh, *R1, *R2);
}

}  // namespace

HeatPumpReadout readHeatPump(const PrimärEnergiUnits& unit, float outdoor) {
    const HeatPumpData& pump = unit.heatPump;
    const auto byOutdoor = [&](float y1, float y2) {
        return alongCurve(outdoor, unit.OutdoorTempMin, unit.OutdoorTempMax, OutOfRange::OutdoorTooCold,
                          OutOfRange::OutdoorTooWarm, pump.OutdoorTempLow, pump.OutdoorTempHigh, y1, y2);
    };
    const auto byCarrier = [&](const Reading& carrier, float y1, float y2) {
        return alongCurve(carrier, pump.HeatCircLowLimit, pump.HeatCircHighLimit, OutOfRange::OutsideRange,
                          OutOfRange::CarrierTooWarm, pump.HeatCircLow, pump.HeatCircHigh, y1, y2);
    };
    HeatPumpReadout readout;
    readout.brine = byOutdoor(pump.SysTempBrineLow, pump.SysTempBrineHigh);
    for (HeatConsumer consumer : heatConsumers) {
        const Reading& carrier = readout.carrier(consumer) =
            byOutdoor(pump.SysTempHeatCircLow(consumer), pump.SysTempHeatCircHigh(consumer));
        readout.copAtBrineLow(consumer) =
            byCarrier(carrier, pump.COPBrineLowHeatCircLow, pump.COPBrineLowHeatCircHigh);
        readout.copAtBrineHigh(consumer) =
            byCarrier(carrier, pump.COPBrineHighHeatCircLow, pump.COPBrineHighHeatCircHigh);
        readout.cop(consumer) =
            atBrine(pump, readout.brine, readout.copAtBrineLow(consumer), readout.copAtBrineHigh(consumer));
    }
    return readout;
}
