#include "engine/views/design_power_figures.h"

#include <cmath>

#include "core/rounding.h"
#include "engine/ventilation/leakage.h"
#include "project/project.h"
#include "results/run.h"

namespace {

constexpr float airHeat = 1215.6F;  // J/m³K

/// The part whose coldest hour is colder; the night when both are alike.
DayPart colderPart(const ClassStatistics& statistics) {
    return statistics.Kl_LightLowClass(DayPart::Day) >= statistics.Kl_LightLowClass(DayPart::Night)
               ? DayPart::Night
               : DayPart::Day;
}

int clampedClass(double twiceTemp) { return std::clamp(roundToInt(twiceTemp), -100, 100); }

/// The share of its efficiency by which a fan's lost work heats the air it moves: all of it with the motor in
/// the duct, else only the fan's own.
float airShare(const FanUnit& fan) {
    return fan.motorPlace == MotorPlace::InDuct ? fan.fanEfficiency * fan.motorEfficiency / 10000
                                                : fan.fanEfficiency / 100;
}

/// One day part's figures, worked out in the order in which each step needs the one before.
struct PartSteps {
    const Run& run;
    const Project& project;
    const DayTypeTables& day;
    const ClimateControl& control;
    const DesignPowerChoices& choices;
    DayType calculated;  ///< the day type whose tables are read
    DayPart p;
    DayPart q;  ///< without separate day parts, the colder one
    DimensioningPart out;

    // The building
    float buildingTemp = 0;  ///< T_b, °C
    int buildingClass = 0;   ///< c_b
    float solar = 0;         ///< W/m²

    // The ventilation
    float supplyDesignTemp = 0;  ///< T_e, °C
    int supplyClass = 0;         ///< c_e
    float flow = 0;              ///< F, l/s·m²
    float supplyTemp = 0;        ///< T_s, °C
    float batteryPower = 0;      ///< P_bat, W/m²

    /// Below the climate's coldest hour the run has no class of its own: it stands in the coldest class's
    /// values for the scaled one.
    std::optional<float> stoodInRoomSupply;
    std::optional<float> stoodInFlow;
    /// The day's stand-in flow and its class: the night, without day parts of its own, meets it where it
    /// lands on the same class.
    std::optional<std::pair<int, float>> dayStandIn;

    const ClassStatistics& statistics() const { return run.statistics; }

    void buildingDesignTemp() {
        if (!choices.DesignTempMode) return;
        const auto& s = statistics();
        const DayPart own = choices.DiffDayParts ? p : q;
        float designTemp = 0;
        int solarClass = 0;
        DayPart solarPart = choices.DiffDayParts ? p : DayPart::Night;
        switch (*choices.DesignTempMode) {
            case BuildingDesignTemp::Calculated:
                designTemp = classTemperature(s.Kl_LightLowClass(own));
                buildingClass = s.Kl_LowClass(own);
                solarClass = s.Kl_LightLowClass(p);
                break;
            case BuildingDesignTemp::OwnStatic:
                designTemp = choices.OwnDesignTemp(p);
                solarClass = buildingClass = TempToClass(designTemp);
                break;
            case BuildingDesignTemp::LowestHour:
                designTemp = choices.OwnDesignTemp(p);
                solarClass = TempToClass(designTemp);
                buildingClass = HourTempToBuildingClass(run, designTemp, p);
                solarPart = p;
                break;
        }
        buildingTemp = classTemperature(buildingClass);
        solar = day.Lv_ClassGains.solar(solarPart, solarClass);
        out.DesignTemp = std::round(designTemp * 10) / 10;
        // Known before the ventilation's figures, it stands even where those cannot be worked out.
        out.BuildingTemp = buildingTemp;
    }

    /// Gives false where the own temperature lies outside the classes.
    bool ventilationDesignTemp() {
        const auto& s = statistics();
        const DayPart r = choices.DiffDayParts ? p : q;
        out.AutoBatteryTemp = classTemperature(s.Kl_LightLowClass(r));
        if (choices.BatteryTempFromClimate) {
            supplyDesignTemp = out.AutoBatteryTemp;
            supplyClass = s.Kl_LowClass(r);
        } else {
            supplyDesignTemp = choices.OwnBatteryTemp(p);
            if (supplyDesignTemp < -49.5F || supplyDesignTemp > 49.5F) {
                out.BatteryPower = designPowerOutOfRange;
                return false;
            }
            supplyClass = ownSupplyClass(r);
        }
        const ClassTable& flows = day.system.Lv_ClassAirFlow;
        const auto flowAt = [&](DayPart part) {
            if (part == p && stoodInFlow) return *stoodInFlow;
            if (part == DayPart::Day && dayStandIn && dayStandIn->first == supplyClass)
                return dayStandIn->second;
            return flows(part, supplyClass);
        };
        flow = choices.DiffDayParts ? flowAt(p) : std::max(flowAt(DayPart::Day), flowAt(DayPart::Night));
        return true;
    }

    int ownSupplyClass(DayPart r) {
        const auto& s = statistics();
        const int low = s.Kl_LowClass(p);
        if (classTemperature(s.Kl_LightLowClass(p)) > supplyDesignTemp) {
            // Scaled from the climate's coldest hour to the building's coldest class. A climate whose coldest
            // hour is 0 °C has nothing to scale by; its coldest class serves.
            const int lightLow = s.Kl_LightLowClass(DayPart::WholeDay);
            const int c = lightLow == 0 ? low : clampedClass(2 * (supplyDesignTemp / lightLow * low));
            stoodInRoomSupply = day.system.InAirTemp_Room(r, low);
            stoodInFlow = day.system.Lv_ClassAirFlow(p, low);
            return c;
        }
        const auto first = [&](auto test) {
            for (int c = -99; c <= 99; ++c)
                if (test(c)) return c;
            return s.Kl_HighClass(p);  // No class qualifies: the warmest with hours.
        };
        const ClassTable& temps = s.Kv_ClassTemp;
        if (temps(p, -99) > supplyDesignTemp)
            return first([&](int c) { return temps(p, c) != temps(p, c + 1); });
        return first([&](int c) { return temps(p, c) > supplyDesignTemp; });
    }

    void heatingBattery() {
        const bool fanRise = choices.GainSwitches & FanRiseBit;
        const bool exchangerRise = choices.GainSwitches & ExchangerRiseBit;
        switch (control.Bv_Systemval) {
            case SystemType::None: supplyTemp = -999; break;
            case SystemType::ConstantAirVolume:
            case SystemType::VariableAirVolume:
            case SystemType::WaterBorneCooling:
                supplyTemp =
                    stoodInRoomSupply ? *stoodInRoomSupply : day.system.InAirTemp_Room(p, supplyClass);
                break;
            case SystemType::ExhaustAir:
            case SystemType::NaturalDraught: supplyTemp = supplyDesignTemp; break;
            case SystemType::Other: supplyTemp = 0; break;
        }

        float inlet = supplyDesignTemp;
        float preheating = 0;  // W/m²
        const float lowestBeforeExchanger = control.recovery.Bv_InAirProtected;
        if (inlet <= lowestBeforeExchanger) {
            preheating = (lowestBeforeExchanger - inlet) * flow * airHeat / 1000;
            inlet = lowestBeforeExchanger;
        }

        const float designFlow = control.flows.Bv_SupplyAirFlow_Dim;
        const float partLoad = flow <= 1e-10F      ? 0
                               : designFlow > flow ? std::pow(flow / designFlow, 2.5F) * 0.7F + 0.3F
                                                   : 1;
        const SystemDetails& details = control.fans.Bv_Details;
        const FanUnit& supplyFan = details.supplyFan;
        const FanUnit& exhaustFan = details.exhaustFan;
        const float fanRiseK = ((exhaustFan.motorEfficiency * exhaustFan.fanEfficiency +
                                 supplyFan.motorEfficiency * supplyFan.fanEfficiency) /
                                20000) *
                               partLoad * control.fans.Bv_Fantal * 1000 / airHeat;

        float supplyBefore = fanRiseK * details.supplyDuct.beforeExchanger / 100;
        float supplyAfter = fanRiseK * details.supplyDuct.afterExchanger / 100;
        const float supplyLoss = (1 - airShare(supplyFan)) * fanRiseK / 2;
        (supplyFan.position == FanPosition::AfterExchanger ? supplyAfter : supplyBefore) += supplyLoss;
        float exhaustBefore = fanRiseK * details.exhaustDuct.beforeExchanger / 100;
        if (exhaustFan.position == FanPosition::BeforeExchanger)
            exhaustBefore += (1 - airShare(exhaustFan)) * fanRiseK / 2;

        float exhaust = choices.IndoorTemp;
        if (fanRise) inlet += supplyBefore, exhaust += exhaustBefore;
        // The exchanger's efficiency at 0 °C stands for the share of the exhaust fan's heat that it hands
        // over.
        out.FanHeatRise = day.intake.Bl_ClassVerkningsgrad(0) * exhaustBefore / 100 + supplyAfter;

        const float rise = (exhaust - inlet) * control.recovery.Bv_Verkningsgrad / 100;
        out.RecoveryRise = rise;
        if (exchangerRise) inlet += rise;
        if (fanRise) inlet += supplyAfter;
        // A battery only heats: air that reaches the room warmer than it is supplied, as the exhaust air's
        // fan heat would make it, asks for no power.
        const auto power = [&] {
            return std::max(0.0F, preheating + (supplyTemp - inlet) * flow * airHeat / 1000);
        };
        batteryPower = power();

        // The run's own peak holds where the figures come within 0.1 K of it.
        if (choices.AlignWithRun && choices.BatteryTempFromClimate && batteryPower != 0 && exchangerRise &&
            fanRise && flow > 0) {
            const float runPeak = day.RunResult[Term::HeatBatt].Eff(p);
            const float diff = (supplyTemp - inlet) - runPeak * 1000 / (flow * airHeat);
            if (std::abs(diff) < 0.1F) {
                inlet += diff;
                out.RecoveryRise += diff;
                batteryPower = power();
            }
        }
        out.BatteryInletTemp = inlet;
    }

    void buildingPower() {
        const float indoor = choices.IndoorTemp;
        const float leakage = LeakageLossFactor(project, calculated, p, indoor, buildingTemp);  // W/K
        const float area = project.building.Bv_Totalyta;
        const float difference = indoor - buildingTemp;
        const float baseUA = day.system.Rv_UAvalue.base;
        const float groundTemp = project.building.Bv_Base.groundTemp;
        float internal = 0;
        for (LoadKind kind : loadKinds) internal += day.Lv_ClassGains.load(kind)(p, buildingClass);
        if (choices.WholeBuilding) {
            out.GrossPower = difference * choices.UA + difference * leakage / 1000;
            out.GroundGain = (groundTemp - indoor) * baseUA / 1000;
            out.VentGain = (supplyTemp - indoor) * flow * airHeat * area / 1000000;
            out.InternalGain = internal * area / 1000;
            out.SolarGain = area * solar / 1000;
            out.BatteryPower = area * batteryPower / 1000;
            out.AirFlow = area * flow;
        } else {
            out.GrossPower = difference * choices.UA / area * 1000 + difference * leakage / area;
            out.GroundGain = (groundTemp - indoor) * baseUA / area;
            out.VentGain = (supplyTemp - indoor) * flow * airHeat / 1000;
            out.InternalGain = internal;
            out.SolarGain = solar;
            out.BatteryPower = batteryPower;
            out.AirFlow = flow;
        }
        out.BuildingTemp = buildingTemp;
    }

    void totals() {
        const std::int16_t bits = choices.GainSwitches;
        out.CountedGains =
            (bits & SlabGainBit ? out.GroundGain : 0) + (bits & VentilationGainBit ? out.VentGain : 0) +
            (bits & SunGainBit ? out.SolarGain : 0) + (bits & InternalGainBit ? out.InternalGain : 0);
        out.BuildingPower = out.GrossPower - (bits & OwnGainBit ? choices.OwnGain(p) : 0) - out.CountedGains;
        out.TotalPower = out.BatteryPower + out.BuildingPower;
    }
};

}  // namespace

int TempToClass(float temp) {
    if (temp > 49.5F) return 100;
    if (temp < -49.5F) return -100;
    return roundToInt(2 * temp);
}

int HourTempToBuildingClass(const Run& run, float temp, DayPart part) {
    const ClassStatistics& s = run.statistics;
    if (temp > 49.5F) return 100;
    if (temp > s.Kv_LightHighTemp(part)) {
        const float h =
            std::min(temp + std::max(0.0F, s.Kv_HighTemp(part) - s.Kv_LightHighTemp(part)), 50.0F);
        return roundToInt(2 * h);
    }
    if (temp < -49.5F) return -100;
    if (temp < s.Kv_LightLowTemp(DayPart::WholeDay)) {
        const float h = std::max(temp + std::max(0.0F, s.Kv_LowTemp(part) - s.Kv_LightLowTemp(part)), -50.0F);
        return roundToInt(2 * h);
    }
    const DayPart pp = part == DayPart::Day ? DayPart::Day : DayPart::Night;
    int c = -99;
    while (c < 100 && !(s.Kv_ClassTemp(pp, c) > temp)) ++c;
    return roundToInt(std::max(2 * temp, static_cast<float>(c)));
}

DimensioningFigures CalcDesignPower(const Run& run, DayType dayType, const DesignPowerChoices& choices) {
    const Project& project = *run.inputs;
    const DayType calculated = run.Pl_DayTypeSplit ? dayType : DayType::Workday;
    DimensioningFigures figures;
    std::optional<std::pair<int, float>> dayStandIn;
    for (DayPart p : dayParts) {
        PartSteps steps{.run = run,
                        .project = project,
                        .day = run.day(calculated),
                        .control = project.control(calculated),
                        .choices = choices,
                        .calculated = calculated,
                        .p = p,
                        .q = colderPart(run.statistics),
                        .dayStandIn = dayStandIn};
        steps.buildingDesignTemp();
        if (!steps.ventilationDesignTemp()) {
            figures.part(p) = steps.out;
            figures.outOfRange = true;
            break;
        }
        if (steps.stoodInFlow) dayStandIn = std::pair(steps.supplyClass, *steps.stoodInFlow);
        steps.heatingBattery();
        steps.buildingPower();
        steps.totals();
        figures.part(p) = steps.out;
    }
    return figures;
}
