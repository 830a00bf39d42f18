#include "engine/totals/design_power.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "engine/ventilation/air.h"
#include "engine/ventilation/leakage.h"
#include "project/project.h"
#include "results/run.h"

namespace {

float area(const Project& project) { return project.building.Bv_Totalyta; }

/// A class of the run's tables: outside the classes in which the building has hours, the nearest of them,
/// since the run figures the air handling only there.
int figuredClass(const Run& run, float temperature) {
    const ClassRange figured = run.statistics.classes();
    return std::clamp(roundToInt(2.0 * temperature), figured.low, std::max(figured.low, figured.high));
}

/// The mean outdoor temperature of a day part's hours, °C.
float meanTemp(const ClassStatistics& statistics, DayPart part) {
    double hours = 0, sum = 0;
    for (int c : tempClasses) {
        hours += statistics.Kv_ClassHours(part, c);
        sum += statistics.Kv_ClassHours(part, c) * classTemperature(c);
    }
    return hours > 0 ? static_cast<float>(sum / hours) : 0;
}

/// A one-hour temperature damped by the building's inertia, °C. The inertia narrows the spread of the
/// temperatures about their mean as the building's distribution of the classes is narrower than the light
/// one.
float dampedTemp(const ClassStatistics& statistics, DayPart part, float hourTemp) {
    const float mean = meanTemp(statistics, part);
    const float undampedSpread = statistics.Kv_LightLowTemp(part) - mean;
    const float dampedSpread = statistics.Kv_LowTemp(part) - mean;
    const float ratio = std::abs(undampedSpread) > 1e-20F ? dampedSpread / undampedSpread : 1;
    return mean + (hourTemp - mean) * ratio;
}

/// The class temperature that the building's losses meet, and the temperature before damping.
std::pair<float, float> buildingDesignTemp(const DesignPowerInputs& inputs, const Run& run, DayPart part) {
    const ClassStatistics& statistics = run.statistics;
    const float own = inputs.DUT_Own(part);
    switch (inputs.DUT_Option) {
        case BuildingDesignTemp::OwnStatic: return {classTemperature(roundToInt(2.0 * own)), own};
        case BuildingDesignTemp::LowestHour:
            return {classTemperature(roundToInt(2.0 * dampedTemp(statistics, part, own))), own};
        case BuildingDesignTemp::Calculated: break;
    }
    return {statistics.Kv_LowTemp(part), statistics.Kv_LightLowTemp(part)};
}

void figureBuilding(DesignPowerPart& figures, const DesignPowerInputs& inputs, const Project& project,
                    const Run& run, DayPart part) {
    const DayTypeTables& day = run.day(inputs.dayType);
    const float unit = inputs.Sort ? area(project) / 1000 : 1;  // from W/m²
    const float indoor = inputs.I_Temp;
    const float outdoor = figures.DesignTemp;
    const float difference = indoor - outdoor;

    const float transmission =
        inputs.Sort ? difference * inputs.UA : divideOr(difference * inputs.UA * 1000, area(project));
    figures.LeakagePower =
        divideOr(LeakageLossFactor(project, inputs.dayType, part, indoor, outdoor) * difference,
                 area(project)) *
        unit;
    figures.TransLeakPower = transmission + figures.LeakagePower;

    // The gains that the run found in the design class, taken to the design indoor temperature.
    const int c = figuredClass(run, outdoor);
    const float baseUA = divideOr(day.system.Rv_UAvalue.base, area(project));
    figures.GainSlab = baseUA * (run.base.Lv_BaseTemp(part, c) - indoor) * unit;
    figures.GainVent = static_cast<float>(day.system.Lv_ClassAirFlow(part, c) * airHeatCapacity / 1000 *
                                          (day.system.InAirTemp_Room(part, c) - indoor)) *
                       unit;
    const auto row = [&](BalanceRow which) { return day.balance.Lv_ClassBalanceTerms(part, which, c); };
    figures.GainSun = row(BalanceRow::Sun) * unit;
    figures.GainInternal =
        (row(BalanceRow::Persons) + row(BalanceRow::Equipment) + row(BalanceRow::Lighting)) * unit;

    const auto counted = [&](int bit, float gain) { return inputs.GainChoice & bit ? gain : 0; };
    figures.GainSum = counted(SlabGainBit, figures.GainSlab) + counted(VentilationGainBit, figures.GainVent) +
                      counted(SunGainBit, figures.GainSun) + counted(InternalGainBit, figures.GainInternal);
    figures.GainOwn = counted(OwnGainBit, inputs.GainOwn(part));
    figures.BuildingPower = figures.TransLeakPower - figures.GainOwn - figures.GainSum;
}

void figureBattery(DesignPowerPart& figures, const DesignPowerInputs& inputs, const Project& project,
                   const Run& run, DayPart part) {
    figures.EUT_Std = run.statistics.Kv_LightLowTemp(part);
    const bool own = inputs.EUT_Option == VentilationDesignTemp::Own;
    figures.EUT_Used = own ? inputs.EUT_Own(part) : figures.EUT_Std;
    if (own && std::abs(figures.EUT_Used) > ventilationTempLimit) {
        figures.batteryFailed = true;
        figures.BatteryPower = failedBatteryPower;
        return;
    }
    const DayTypeTables& day = run.day(inputs.dayType);
    const int c = figuredClass(run, figures.EUT_Used);
    const AirPath& air = day.balance.Lv_ClassAirTemps(part, c);
    const float exhaust = air.ReturnTemp_1 == AirPath::notBalanced ? inputs.I_Temp : air.ReturnTemp_1;
    figures.RiseHX = std::max(0.0F, day.system.Lv_HXEffective(part, c) * (exhaust - figures.EUT_Used));
    figures.RiseFan = air.Lv_FanHeatRise;
    figures.TempBeforeBattery = figures.EUT_Used +
                                (inputs.GainChoice & ExchangerRiseBit ? figures.RiseHX : 0) +
                                (inputs.GainChoice & FanRiseBit ? figures.RiseFan : 0);
    // Air that no battery heats in the run's own air path, as in an exhaust-air system, needs none here.
    const bool heated =
        air.InAirTemp_3 > air.InAirTemp_2 + 0.01F || day.balance.Lv_ClassPowerRecord(part, c).battery > 0;
    figures.SupplyTemp = heated ? day.system.Lv_FinalSupplyTemp(part, c) : figures.TempBeforeBattery;
    const float flow = day.system.Lv_ClassAirFlow(part, c);  // l/s·m²
    const float power = static_cast<float>(flow * airHeatCapacity / 1000 *
                                           std::max(0.0F, figures.SupplyTemp - figures.TempBeforeBattery));
    figures.AirFlow = inputs.Sort ? flow * area(project) : flow;
    figures.BatteryPower = inputs.Sort ? power * area(project) / 1000 : power;
    figures.TotalPower = figures.BuildingPower + figures.BatteryPower;
}

}  // namespace

float projectDesignIndoorTemp(const Project& project, DayType dayType) {
    return project.control(dayType).setPoints.Lv_MinTillatenTemp(DayPart::Day);
}

float projectDesignUA(const Run& run) {
    return static_cast<float>(run.day(DayType::Workday).system.Rv_UAvalue.toOutdoorAir() / 1000);
}

DesignPowerInputs designInputsOf(const DesignPowerRecord& record, const Project& project, const Run& run,
                                 DayType dayType) {
    DesignPowerInputs inputs{
        .I_Temp = record.I_Temp_Qh ? projectDesignIndoorTemp(project, dayType) : record.I_Temp,
        .UA = record.UA_Qh ? projectDesignUA(run) : record.UA,
        .DUT_Option = record.DUT_Choise,
        .GainChoice =
            static_cast<std::int16_t>((record.DUTEff_Choise == 0 ? 126 : record.DUTEff_Choise) & 127),
        .EUT_Option = record.EUT_Choise,
        .DiffDay = record.DiffDay,
        .Sort = record.Sort,
        .dayType = dayType};
    for (DayPart part : dayParts) {
        // Without the split the night's values stand for both day parts.
        const DayPart column = record.DiffDay ? part : DayPart::Night;
        inputs.DUT_Own(part) = record.DUT_Eg(column).total;
        inputs.GainOwn(part) = record.Sort ? record.DUT_EgA(column).total : record.DUT_EgA(column).perArea;
        inputs.EUT_Own(part) = record.EUT_Eg(part).total;
    }
    return inputs;
}

DesignPowerFigures CalcDesignPower(const DesignPowerInputs& inputs, const Project& project, const Run& run) {
    DesignPowerFigures figures;
    for (DayPart part : dayParts) {
        const auto [used, undamped] = buildingDesignTemp(inputs, run, part);
        figures(part).DesignTemp = used;
        figures(part).UndampedTemp = undamped;
    }
    if (!inputs.DiffDay) {
        // Both day parts meet the colder of the two.
        const DayPart colder = figures(DayPart::Night).DesignTemp <= figures(DayPart::Day).DesignTemp
                                   ? DayPart::Night
                                   : DayPart::Day;
        for (DayPart part : dayParts) {
            figures(part).DesignTemp = figures(colder).DesignTemp;
            figures(part).UndampedTemp = figures(colder).UndampedTemp;
        }
    }
    for (DayPart part : dayParts) figureBuilding(figures(part), inputs, project, run, part);
    for (DayPart part : dayParts) {
        figureBattery(figures(part), inputs, project, run, part);
        if (figures(part).batteryFailed) break;
    }
    return figures;
}

float Totaleffekt(const Project& project, float perArea) { return area(project) * perArea / 1000; }

float PerSquarMeter(const Project& project, float total) { return total / area(project) * 1000; }

DesignValue designValueOf(const Project& project, float value, bool total) {
    return total ? DesignValue{.perArea = PerSquarMeter(project, value), .total = value}
                 : DesignValue{.perArea = value, .total = Totaleffekt(project, value)};
}

DesignPowerRecord lockedDesignPower(DesignPowerRecord edited, const DesignPowerInputs& inputs,
                                    const DesignPowerFigures& figures, const Project& project) {
    DesignPowerRecord& locked = edited;
    locked.I_Temp = inputs.I_Temp;
    locked.UA = inputs.UA;
    locked.DUTEff_Choise = static_cast<std::int16_t>((locked.DUTEff_Choise & 127) | GainsChosenBit);
    const bool total = locked.Sort;
    for (DayPart part : dayParts) {
        const DayPart column = locked.DiffDay ? part : DayPart::Night;
        const DesignPowerPart& shown = figures(column);
        locked.DUT_Eg(part) = {inputs.DUT_Own(column), inputs.DUT_Own(column)};
        locked.EUT_Eg(part) = {inputs.EUT_Own(column), inputs.EUT_Own(column)};
        locked.DUT_EgA(part) = designValueOf(
            project, total ? edited.DUT_EgA(column).total : edited.DUT_EgA(column).perArea, total);
        locked.DUTEffA(part) = designValueOf(project, shown.GainSum, total);
        locked.DUTEff(part) = designValueOf(project, shown.BuildingPower, total);
        locked.EUTEff(part) = designValueOf(project, shown.BatteryPower, total);
        // The share of the battery's heat that the heat exchanger stands for: the air's rise before the
        // battery over the undamped design temperature, against the rise to the indoor temperature.
        const float divisor = locked.I_Temp - shown.EUT_Std;
        const float share = std::abs(divisor) > 1e-20F
                                ? shown.BatteryPower * (shown.TempBeforeBattery - shown.EUT_Std) / divisor
                                : 0;
        locked.EUTEffA(part) = designValueOf(project, share, total);
    }
    // The building's heat power: transmission and leakage less the gains of the slab, the sun and the
    // internal loads, counted or not; neither the ventilation's gain nor the own one.
    const auto buildingHeat = [&](DayPart part) {
        const DesignPowerPart& shown = figures(part);
        const float power = shown.TransLeakPower - shown.GainSlab - shown.GainSun - shown.GainInternal;
        return total ? PerSquarMeter(project, power) : power;
    };
    const float day = buildingHeat(DayPart::Day);
    const float night = locked.DiffDay ? buildingHeat(DayPart::Night) : day;
    locked.DUTEffA(DayPart::Day).perArea = day;
    locked.DUTEffA(DayPart::Night).perArea = night;
    locked.Fixed = true;
    return locked;
}

DesignPowerRecord unlockedDesignPower(DesignPowerRecord stored) {
    stored.I_Temp_Qh = true;
    stored.UA_Qh = true;
    stored.DiffDay = true;
    stored.TempType = true;
    stored.Sort = false;
    stored.DUT_Choise = BuildingDesignTemp::Calculated;
    stored.EUT_Choise = VentilationDesignTemp::Undamped;
    stored.DUTEff_Choise = 0;
    stored.Fixed = false;
    return stored;
}
