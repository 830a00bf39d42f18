/*
 * Turns a stored design-power record into inputs, works out the design heating power of each day
 * part, and turns the shown figures back into a record that can be locked. designInputsOf comes
 * first, its result goes to CalcDesignPower, and lockedDesignPower needs both the inputs and the
 * figures. Powers travel in one presentation unit, W/m² or kW, chosen by `Sort`; the record keeps
 * most of them in both, converted through the floor area.
 */
#include "engine/totals/design_power.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "project/project.h"
#include "results/run.h"

namespace {

float area(const Project& project) { return project.building.Bv_Totalyta; }

/// A figure as the window shows it, to hundredths: the lock stores what the user saw.
float asShown(float figure) { return static_cast<float>(TextToValue(formatNumber(figure, u"0.00"))); }

DesignPowerChoices choicesOf(const DesignPowerInputs& inputs) {
    return {.IndoorTemp = inputs.I_Temp,
            .UA = inputs.UA,
            .DesignTempMode = inputs.DUT_Option,
            .OwnDesignTemp = inputs.DUT_Own,
            .GainSwitches = inputs.GainChoice,
            .OwnGain = inputs.GainOwn,
            .BatteryTempFromClimate = inputs.EUT_Option != VentilationDesignTemp::Own,
            .AlignWithRun = inputs.AlignWithRun,
            .OwnBatteryTemp = inputs.EUT_Own,
            .DiffDayParts = inputs.DiffDay,
            .WholeBuilding = inputs.Sort};
}

}  // namespace

float projectDesignIndoorTemp(const Project& project, DayType dayType) {
    return project.control(dayType).setPoints.Lv_MinTillatenTemp(DayPart::Day);
}

// The working day's tables are read whatever day type is being designed for. Dividing by 1000
// takes W/K to kW/K.
float projectDesignUA(const Run& run) {
    return static_cast<float>(run.day(DayType::Workday).system.Rv_UAvalue.toOutdoorAir() / 1000);
}

DesignPowerInputs designInputsOf(const DesignPowerRecord& record, const Project& project, const Run& run,
                                 DayType dayType) {
    // A set `_Qh` flag makes the project's value win over the one stored in the record.
    // `AlignWithRun` has no counterpart here and stays false unless the caller sets it afterwards.
    // A gain choice of 0 means none was made and becomes 126, every bit from 2 to 64.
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
        // The own gain must be in the unit that `Sort` selects, since it is counted together with
        // powers in that unit.
        inputs.GainOwn(part) = record.Sort ? record.DUT_EgA(column).total : record.DUT_EgA(column).perArea;
        inputs.EUT_Own(part) = record.EUT_Eg(part).total;
    }
    return inputs;
}

DesignPowerFigures CalcDesignPower(const DesignPowerInputs& inputs, const Run& run) {
    const DimensioningFigures worked = CalcDesignPower(run, inputs.dayType, choicesOf(inputs));
    DesignPowerFigures figures;
    for (DayPart part : dayParts) {
        const DimensioningPart& from = worked.part(part);
        DesignPowerPart& to = figures(part);
        // The names cross here: the damped temperature that the building meets becomes
        // `DesignTemp`, while the source's `DesignTemp` is the undamped one.
        to.DesignTemp = from.BuildingTemp;
        to.UndampedTemp = from.DesignTemp;
        to.TransLeakPower = from.GrossPower;
        to.GainSlab = from.GroundGain;
        to.GainVent = from.VentGain;
        to.GainSun = from.SolarGain;
        to.GainInternal = from.InternalGain;
        to.GainSum = from.CountedGains;
        to.GainOwn = inputs.GainChoice & OwnGainBit ? inputs.GainOwn(part) : 0;
        to.BuildingPower = from.BuildingPower;
        to.EUT_Std = from.AutoBatteryTemp;
        to.EUT_Used =
            inputs.EUT_Option == VentilationDesignTemp::Own ? inputs.EUT_Own(part) : from.AutoBatteryTemp;
        to.RiseHX = from.RecoveryRise;
        to.RiseFan = from.FanHeatRise;
        to.TempBeforeBattery = from.BatteryInletTemp;
        to.AirFlow = from.AirFlow;
        // The out-of-range mark is an exact constant, so equality is enough. `BatteryPower` still
        // carries the mark, so look at the flag before using the power.
        to.batteryFailed = from.BatteryPower == designPowerOutOfRange;
        to.BatteryPower = from.BatteryPower;
        to.TotalPower = from.TotalPower;
    }
    return figures;
}

// For 200 m², 30 W/m² gives 200 * 30 / 1000 = 6 kW, and PerSquarMeter takes 6 kW back to 30 W/m².
float Totaleffekt(const Project& project, float perArea) { return area(project) * perArea / 1000; }

float PerSquarMeter(const Project& project, float total) { return total / area(project) * 1000; }

DesignValue designValueOf(const Project& project, float value, bool total) {
    return total ? DesignValue{.perArea = PerSquarMeter(project, value), .total = value}
                 : DesignValue{.perArea = value, .total = Totaleffekt(project, value)};
}

DesignPowerRecord lockedDesignPower(DesignPowerRecord edited, const DesignPowerInputs& inputs,
                                    const DesignPowerFigures& figures, const Project& project) {
    // A second name for the same record, so writes through it show in `edited`. Without the split
    // both passes read the night's own gain, and rewriting the night leaves the figure it is read
    // from unchanged.
    DesignPowerRecord& locked = edited;
    // Must be set before the loop, which uses it as the indoor end of the heat exchanger's share.
    locked.I_Temp = inputs.I_Temp;
    locked.UA = inputs.UA;
    // The added bit keeps a choice of no gains from being stored as 0, which designInputsOf would
    // read as 126.
    locked.DUTEff_Choise = static_cast<std::int16_t>((locked.DUTEff_Choise & 127) | GainsChosenBit);
    const bool total = locked.Sort;
    for (DayPart part : dayParts) {
        const DayPart column = locked.DiffDay ? part : DayPart::Night;
        const DesignPowerPart& shown = figures(column);
        // A temperature has no per-area form, so both halves hold the same number.
        locked.DUT_Eg(part) = {inputs.DUT_Own(column), inputs.DUT_Own(column)};
        locked.EUT_Eg(part) = {inputs.EUT_Own(column), inputs.EUT_Own(column)};
        locked.DUT_EgA(part) = designValueOf(
            project, total ? edited.DUT_EgA(column).total : edited.DUT_EgA(column).perArea, total);
        locked.DUTEffA(part) = designValueOf(project, asShown(shown.GainSum), total);
        // Below -900 the net power shows as an error in place of a figure, which reads as 0.
        const float net = shown.BuildingPower < -900 ? 0 : asShown(shown.BuildingPower);
        locked.DUTEff(part) = designValueOf(project, net, total);
        const float battery = asShown(shown.BatteryPower);
        locked.EUTEff(part) = designValueOf(project, battery, total);
        // The share of the battery's heat that the heat exchanger stands for: the air's rise before the
        // battery over the undamped design temperature, against the rise to the indoor temperature.
        const float divisor = locked.I_Temp - shown.EUT_Std;
        // With 20 °C indoors, −20 °C outside, 10 °C before the battery and a battery power of 8,
        // the share is 8 * 30 / 40 = 6. Equal indoor and outdoor temperatures give 0 instead of a
        // division by zero.
        const float share = std::abs(divisor) > 1e-20F
                                ? battery * (asShown(shown.TempBeforeBattery) - shown.EUT_Std) / divisor
                                : 0;
        locked.EUTEffA(part) = designValueOf(project, share, total);
    }
    // The building's heat power: transmission and leakage less the gains of the slab, the sun and the
    // internal loads, counted or not; neither the ventilation's gain nor the own one.
    const auto buildingHeat = [&](DayPart part) {
        const DesignPowerPart& shown = figures(part);
        const float power = asShown(shown.TransLeakPower) - asShown(shown.GainSlab) - asShown(shown.GainSun) -
                            asShown(shown.GainInternal);
        // Always W/m², whatever the presentation unit, because only the per-area half is stored
        // below.
        return total ? PerSquarMeter(project, power) : power;
    };
    const float day = buildingHeat(DayPart::Day);
    const float night = locked.DiffDay ? buildingHeat(DayPart::Night) : day;
    // Replaces the counted gains that the loop put in this half; `total` keeps them. The months'
    // BuildingHeat power is read from here when the record is fixed, so this must follow the loop.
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
    // With 0, designInputsOf falls back to its standard set of gains, 126.
    stored.DUTEff_Choise = 0;
    stored.Fixed = false;
    return stored;
}
