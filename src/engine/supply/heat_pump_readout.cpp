#include "engine/supply/heat_pump_readout.h"

#include "engine/supply/heat_pump_cop.h"

namespace {

Reading copAt(const HeatPumpData& pump, const HeatPumpPoint& point, HeatConsumer consumer) {
    if (point.BrineTemp < pump.BrineLowLimit) return OutOfRange::BrineTooCold;
    if (point.BrineTemp > pump.BrineHighLimit) return OutOfRange::BrineTooWarm;
    if (point.HeatCircTemp(consumer) < pump.HeatCircLowLimit) return OutOfRange::CarrierTooCold;
    if (point.HeatCircTemp(consumer) > pump.HeatCircHighLimit) return OutOfRange::CarrierTooWarm;
    if (point.BrineTemp < pump.BrineLow || point.BrineTemp > pump.BrineHigh)
        return OutOfRange::BrineBeyondTable;
    return point.COPres(consumer);
}

HeatPumpReadout atRest(OutOfRange reason) {
    const auto all = PerConsumer<Reading>::filledWith(reason);
    return {reason, all, all};
}

}  // namespace

HeatPumpReadout readHeatPump(const PrimärEnergiUnits& unit, float outdoor) {
    if (outdoor < unit.OutdoorTempMin) return atRest(OutOfRange::OutdoorTooCold);
    if (outdoor > unit.OutdoorTempMax) return atRest(OutOfRange::OutdoorTooWarm);

    const HeatPumpPoint point = CalcHeatPumpCOPone(unit.heatPump, outdoor);
    HeatPumpReadout readout;
    readout.brine = point.BrineTemp;
    for (HeatConsumer consumer : heatConsumers) {
        readout.carrier(consumer) = point.HeatCircTemp(consumer);
        readout.cop(consumer) = copAt(unit.heatPump, point, consumer);
    }
    return readout;
}
