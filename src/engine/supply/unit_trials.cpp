#include "engine/supply/unit_trials.h"

#include "engine/supply/heat_pump_cop.h"
#include "engine/supply/solar_yield.h"
#include "engine/supply/unit_production.h"
#include "results/run.h"

namespace {

using Energies = HeatPumpTrial::Energies;

ConsumerPowers needOf(const Run& run, DayType dayType, int c) {
    return classNeed(run.day(dayType).balance, c);
}

/// A unit's year when it is offered all of the need, kWh.
struct YearAlone {
    Energies need;
    Energies produced;
    Energies bought;
};

/// `daytimeNeedOnly` passes over the classes whose daytime need is none, whatever their night needs.
YearAlone yearAlone(const PrimärEnergiUnits& unit, const SupplySite& site, const Run& run,
                    bool daytimeNeedOnly = false) {
    YearAlone year;
    for (DayType dayType : run.calculatedDayTypes()) {
        for (int c : run.statistics.classes()) {
            const ConsumerPowers need = needOf(run, dayType, c);
            if (daytimeNeedOnly && sumOf(need, DayPart::Day) <= 0) continue;
            const UnitClassResult result = CalcForTemp(unit, site, c, need);
            for (DayPart part : dayParts) {
                const double hours =
                    double{run.statistics.Kv_ClassHours(part, c)} * run.dayTypeShare(dayType);
                for (HeatConsumer consumer : heatConsumers) {
                    for (HeatConsumer column : {consumer, HeatConsumer::All}) {
                        year.need(column) += hours * result.need(part, consumer);
                        year.produced(column) += hours * result.produced(part, consumer);
                        year.bought(column) += hours * result.bought(part, consumer);
                    }
                }
            }
        }
    }
    return year;
}

SolarUnitYield::Stage yieldOf(const SolarPanelData& panel, const SupplySite& site, ClassRange classes) {
    const ClassStatistics& statistics = site.statistics;
    SolarUnitYield::Stage stage;
    for (int c : classes) {
        const double power = SolarProdFast(panel, site, c);
        stage.peak = std::max(stage.peak, power);
        for (DayPart part : dayParts) stage.energy += statistics.Kv_ClassHours(part, c) * power;
    }
    return stage;
}

PerConsumer<float> highestNeed(const Run& run, int c) {
    PerConsumer<float> highest;
    for (DayType dayType : run.calculatedDayTypes())
        for (DayPart part : dayParts)
            for (HeatConsumer consumer : heatConsumers)
                highest(consumer) = std::max(highest(consumer), needOf(run, dayType, c)(part, consumer));
    return highest;
}

/// Without a run the building needs nothing yet.
HeatPumpTrial::PowerRow powersAt(const PrimärEnergiUnits& unit, const Run* run, int outdoor) {
    HeatPumpTrial::PowerRow row;
    row.outdoor = static_cast<float>(outdoor);
    const HeatPumpPoint point = CalcHeatPumpCOP(unit, row.outdoor);
    // What the pump could give each consumer at its temperature, whether or not it is connected to it.
    for (HeatConsumer consumer : heatConsumers)
        row.heatPower(consumer) = unit.compressorPower() * point.COPres(consumer);
    if (!run)
        row.need = PerConsumer<float>{};
    else if (const int c = 2 * outdoor; run->statistics.classes().contains(c))
        row.need = highestNeed(*run, c);
    return row;
}

/// As the pump is tried: a heat pump whose purchases are its compressor's kWh.
PrimärEnergiUnits asTried(PrimärEnergiUnits unit) {
    unit.Heater_TypeNr = UnitKind::HeatPump;
    unit.Efficiency = unit.Energy = 1;  // What it buys is then its compressor's kWh.
    return unit;
}

std::array<HeatPumpTrial::PowerRow, 5> powerRows(const PrimärEnergiUnits& unit, const Run* run) {
    std::array<HeatPumpTrial::PowerRow, 5> rows;
    int outdoor = -20;
    for (HeatPumpTrial::PowerRow& row : rows) {
        row = powersAt(unit, run, outdoor);
        outdoor += 10;
    }
    return rows;
}

}  // namespace

SolarUnitYield trySolarUnit(const PrimärEnergiUnits& unit, const SupplySite& site, const Run& run) {
    SolarPanelData lossless = unit.solar;
    lossless.SolarUValue = lossless.SolarMediaMass = 0;
    SolarPanelData bare = lossless;
    bare.SolarEfficiencyDiffuse = bare.SolarEfficiencyDirect = 1;
    // The receiver alone is tried over the building's classes; the collector, with and without its losses,
    // over the whole range of the outdoor temperature itself, whose warmest hours may bring a higher peak.
    // The hours are the building's either way, so the yearly sums are the same.
    const ClassStatistics& s = site.statistics;
    const ClassRange outdoor{s.Kl_LightLowClass(DayPart::WholeDay), s.Kl_LightHighClass(DayPart::WholeDay)};
    return {.incident = yieldOf(bare, site, s.classes()),
            .collected = yieldOf(lossless, site, outdoor),
            .afterLosses = yieldOf(unit.solar, site, outdoor),
            // Against the building: only the classes that need heat by day.
            .netEnergy = yearAlone(unit, site, run, true).produced(HeatConsumer::All)};
}

HeatPumpTrial tryHeatPump(const PrimärEnergiUnits& unit) {
    HeatPumpTrial trial;
    trial.powers = powerRows(asTried(unit), nullptr);
    return trial;
}

HeatPumpTrial tryHeatPump(PrimärEnergiUnits unit, const Run& run) {
    unit = asTried(std::move(unit));
    const SupplySite site{run.statistics, {}};

    HeatPumpTrial trial;
    trial.powers = powerRows(unit, &run);

    const YearAlone asEntered = yearAlone(unit, site, run);
    trial.need = asEntered.need;
    trial.produced = asEntered.produced;
    trial.electricity = asEntered.bought;

    unit.Connect = WorkMode::Separately;
    for (HeatConsumer consumer : heatConsumers) {
        unit.Prior = {};
        unit.Prior(1, consumer) = true;
        trial.alone(consumer) = yearAlone(unit, site, run).produced(consumer);
    }
    return trial;
}
