/*
 * Puts a unit's service, size and heat-pump power into words, without changing the unit. The
 * wording comes from the numbered language texts, and the order of the consumers from the unit's
 * priority levels.
 */
#include "project/supply/units/unit_texts.h"

#include <QStringList>
#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/supply/units/priorities.h"

QString nameOf(HeatConsumer consumer) {
    switch (consumer) {
        case HeatConsumer::Radiators: return Strings(5431);    // Radiators
        case HeatConsumer::Ventilation: return Strings(5470);  // Ventilation
        case HeatConsumer::HotWater: return Strings(5468);     // Hot water
        case HeatConsumer::All: break;
    }
    return Strings(10053);  // Sum
}

QString describeService(const PrimärEnergiUnits& unit) {
    // Tested before the kind of unit, so solar cells that are off also read as switched off.
    if (!unit.Use || unit.Connect == WorkMode::Off) return Strings(20031);  // Switched off
    if (unit.isSolarCells()) return Strings(7017);                          // Electricity
    QStringList levels;
    // The outer loop goes by level: consumers that share one are joined by commas, and the levels
    // by ">". If a single level holds all the consumers, the order says nothing and one text
    // replaces the list.
    for (int level : PriorityLevels{}) {
        QStringList consumers;
        for (HeatConsumer consumer : heatConsumers)
            if (unit.canServe(consumer) && priorityLevel(unit, consumer) == level)
                consumers << nameOf(consumer);
        if (consumers.size() == HeatConsumers::size) return Strings(20032);  // All heat
        if (!consumers.isEmpty()) levels << consumers.join(", ");
    }
    return levels.isEmpty() ? Strings(20033) : levels.join(" > ");  // Nothing
}

QString describeSize(const PrimärEnergiUnits& unit) {
    if (unit.Heater_TypeNr == UnitKind::Solar) return numberText(unit.solar.SolarArea) + " m²";
    // A limit at or above `unlimitedPower` counts as none, even when the unit is marked as
    // limited.
    if (!unit.Limited || unit.LimitedPower >= unlimitedPower) return Strings(20034);  // Unlimited
    const bool compressor =
        unit.Heater_TypeNr == UnitKind::HeatPump && unit.LimitedPowerType == PowerRating::Compressor;
    return numberText(unit.LimitedPower) + " " + (compressor ? Strings(20035) : "kW");  // kW electric
}

QString DescribePower(const PrimärEnergiUnits& unit) {
    const HeatPumpData& pump = unit.heatPump;
    // The highest of the rated COP and the four operating points, so the lines describe the best
    // case.
    const float cop =
        std::max({unit.LimitedPowerTypeData, pump.COPBrineHighHeatCircHigh, pump.COPBrineLowHeatCircHigh,
                  pump.COPBrineLowHeatCircLow, pump.COPBrineHighHeatCircLow});
    const float compressor = unit.compressorPower();
    const float heat = compressor * cop;
    const auto line = [cop](int lead, float power, int link) {
        return QStringList{Strings(lead), formatFixed(power, 1), Strings(link), formatFixed(cop, 1)}.join(
            ' ');
    };
    QStringList lines{Strings(8010) + " " + formatFixed(heat, 1) + " kW",  // Highest heat power
                      line(8011, compressor, 8012)};                       // from a compressor power of
    if (!pump.LimetedSourcePower) return lines.join('\n');

    const auto addLimit = [&](int lead, float sourcePower) {
        // Heat is source power plus compressor power. With COP 3, a source of 10 kW allows 10 / 2
        // * 3 = 15 kW of heat, 5 kW of it from the compressor. A COP of 1 would divide by zero and
        // a lower one turn the sign, so both give 0.
        const float allowed = cop > 1 ? sourcePower / (cop - 1) * cop : 0;
        if (allowed < heat) lines << line(lead, allowed, 8014);
    };
    // Equal limits for winter and summer need one common line instead of two.
    if (pump.LimetedSourcePowerValue_v == pump.LimetedSourcePowerValue_s) {
        addLimit(8013, pump.LimetedSourcePowerValue_v);  // The source limits the heat power to
    } else {
        addLimit(8015, pump.LimetedSourcePowerValue_v);  // In winter
        addLimit(8016, pump.LimetedSourcePowerValue_s);  // In summer
    }
    return lines.join('\n');
}
