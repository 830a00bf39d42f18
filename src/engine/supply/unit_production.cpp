#include "engine/supply/unit_production.h"

#include <cmath>

#include "engine/supply/class_load.h"
#include "engine/supply/heat_pump_production.h"
#include "engine/supply/solar_yield.h"
#include "project/supply/units/supply_unit.h"

namespace {

using enum HeatConsumer;

/// The consumers that a unit with power to spare heats: those it has a priority for, and those on the same
/// circuit. 1 for each of them, as ClassLoad::serveTogether takes it.
PerConsumer<float> connectedConsumers(const PrimärEnergiUnits& unit) {
    const auto chosen = [&unit](HeatConsumer consumer) {
        return unit.Prior(1, consumer) || unit.Prior(2, consumer) || unit.Prior(3, consumer);
    };
    const auto served = [](bool radiators, bool ventilation, bool hotWater) {
        return PerConsumer<float>{float(radiators), float(ventilation), float(hotWater)};
    };
    const bool heating = chosen(Radiators) || chosen(Ventilation);
    const bool any = heating || chosen(HotWater);
    switch (unit.Connect) {
        case WorkMode::Separately: return served(chosen(Radiators), chosen(Ventilation), chosen(HotWater));
        case WorkMode::RadiatorsWithVentilation: return served(heating, heating, chosen(HotWater));
        case WorkMode::AllTogether: return served(any, any, any);
        case WorkMode::Off: break;
    }
    return {};
}

/// Each level gets what those before it have left. Without a first level there are none.
void serveByPriority(const PrimärEnergiUnits& unit, DayPart part, float available, ClassLoad& load) {
    for (int level : PriorityLevels{}) {
        PerConsumer<float> served;
        for (HeatConsumer consumer : heatConsumers) served(consumer) = unit.Prior(level, consumer);
        if (level == 1 && served == PerConsumer<float>{}) return;
        load.serveTogether(part, served, available);
    }
}

/// Shares a heat power (kW), which is there both by day and by night, among the consumers.
void Distrub(const PrimärEnergiUnits& unit, float power, ClassLoad& load) {
    for (DayPart part : dayParts) {
        float available = power;
        if (power > sumOf(load.Powerneed, part))
            load.serveTogether(part, connectedConsumers(unit), available);
        else
            serveByPriority(unit, part, available, load);
    }
}

/// A collector with a tank heats hot water only, evenly over the day. Gives the yield that is left over, kW.
float storeForHotWater(const SolarPanelData& solar, float yield, ClassLoad& load) {
    load.evenOut(HotWater);
    const float used = std::min(yield, load.Powerneed(DayPart::Day, HotWater));
    const float pumpHeat = solar.SolarCirkPumpEff * solar.SolarCirkPumpCap * used / yield;
    for (DayPart part : dayParts) {
        load.deliver(part, HotWater, used);
        load.PowerProd(part, HotWater) += pumpHeat;
    }
    return yield - used;
}

void runCollector(const PrimärEnergiUnits& unit, const SupplySite& site, int c, ClassLoad& load,
                  UnitClassResult& result) {
    if (site.statistics.Kv_ClassTemp(DayPart::Night, c) < unit.OutdoorTempMin) return;
    const float yield = SolarProdFast(unit.solar, site, c) / 1000;
    if (yield <= 0) return;
    // A tank takes any yield, and its pump's heat with it; shared out, a yield or need that rounding
    // leaves is not worth it.
    constexpr float negligible = 1e-7f;
    if (unit.solar.storesItsYield())
        result.ToMuch = storeForHotWater(unit.solar, yield, load);
    else if (yield > negligible && totalOf(load.Powerneed) > negligible)
        Distrub(unit, yield, load);
    load.input = {};  // The sun is free.
}

/// Useful energy per unit of fuel, kWh.
float MyEnergyPart(const PrimärEnergiUnits& unit) {
    const float useful = unit.Efficiency * unit.Energy;
    return std::abs(useful) < 1e-7f ? 1e-7f : useful;
}

}  // namespace

// Electricity that a unit buys is never taken from stored solar-cell power here, as no run asks for that, and
// the system temperatures stay those of the unit's own settings.
UnitClassResult CalcForTemp(const PrimärEnergiUnits& unit, const SupplySite& site, int c,
                            const ConsumerPowers& need) {
    UnitClassResult result;
    result.need = result.left = need;

    ClassLoad load;
    for (DayPart part : dayParts)
        for (HeatConsumer consumer : heatConsumers)
            if (unit.canServe(consumer)) load.Powerneed(part, consumer) = need(part, consumer);
    if (totalOf(load.Powerneed) == 0) return result;

    switch (unit.Heater_TypeNr) {
        case UnitKind::Plain:
        case UnitKind::Boiler: Distrub(unit, unit.Limited ? unit.LimitedPower : unlimitedPower, load); break;
        case UnitKind::HeatPump: runHeatPump(unit, site.statistics.Kv_ClassTemp, c, load, result); break;
        case UnitKind::Solar: runCollector(unit, site, c, load, result); break;
    }

    result.produced = load.PowerProd;
    const float usefulPerFuel = MyEnergyPart(unit);
    for (DayPart part : dayParts) {
        for (HeatConsumer consumer : heatConsumers) {
            if (!unit.canServe(consumer)) continue;
            result.left(part, consumer) = load.Powerneed(part, consumer);
            result.bought(part, consumer) = load.input(part, consumer) / usefulPerFuel;
        }
    }
    return result;
}

float totalOf(const ConsumerPowers& powers) {
    return sumOf(powers, DayPart::Day) + sumOf(powers, DayPart::Night);
}

bool isShortfall(const ConsumerPowers& left) { return totalOf(left) > 0.00001f; }
