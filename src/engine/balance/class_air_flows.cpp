#include "engine/balance/class_air_flows.h"

#include "core/arithmetic.h"
#include "core/texts.h"
#include "engine/balance/room_inlet.h"
#include "engine/ventilation/class_flows.h"
#include "engine/ventilation/flow_ratio.h"
#include "engine/ventilation/flow_rules.h"
#include "engine/ventilation/night_cooling.h"
#include "engine/ventilation/supply_air.h"

namespace {

using enum DayPart;

float studyFactor(const DayTypeBalance& day) { return day.pass.options.Lv_FlowFactor.value_or(1); }

void setFlow(DayTypeBalance& day, DayPart part, int c, float flow, float ratio) {
    day.system.Lv_ClassAirFlow(part, c) = flow;
    day.system.Lv_ClassFlowRatio(part, c) = ratio;
}

/// Without air to speak of there is nothing to warm.
void needsNoReheating(DayTypeBalance& day, DayPart part, int c) {
    day.system.Lv_ClassSupplyTemp(part, c) = day.setPoints.Lv_InDoorTemp_Min(part, c);
}

bool tooWarmByDay(const DayTypeBalance& day, int c) {
    return day.system.Lv_ClassIndoorTemp(Day, c) > day.setPoints.Lv_InDoorTemp_Max(Day, c);
}

/// Forced night cooling that goes down to the base flow when the room reaches its lower limit.
float interruptedNightFlow(DayTypeBalance& day, const ClassAir& air) {
    const float limit = day.setPoints.Lv_InDoorTemp_Min(Night, air.c);
    return SolveFlowRatio(day, Night, air.c, limit, FlowSteps::Two, air.IntakeTemp(Night)) *
           day.PartDesignFlow(Night);
}

void constantVolume(DayTypeBalance& day, ClassAir& air) {
    const int c = air.c;
    const bool nightCooling = IsForcedNightCoolOn(day, c);
    const bool interrupted =
        nightCooling && day.project.AktivNattKyla.Lowtempaction == LowTempAction::ReduceToHygieneFlow;
    for (DayPart part : dayParts) {
        const float share = day.design.FanShare(part);
        float flow =
            part == Night && interrupted ? interruptedNightFlow(day, air) : MaxFlowAtTemp(day, part, c);
        flow *= studyFactor(day);
        setFlow(day, part, c, flow, share == 0 ? 0 : SafeDivide(flow, day.PartDesignFlow(part)));
    }
    RoomInletTemp(day, air);
    // The inlet temperature has a say in how long the night cooling can go on. Night cooling that runs at
    // full flow moves no air where the fan schedule stops the fans at night.
    if (interrupted)
        day.system.Lv_ClassAirFlow(Night, c) = interruptedNightFlow(day, air) * studyFactor(day);
    else if (nightCooling && day.design.FanShare(Night) == 0)
        day.system.Lv_ClassAirFlow(Night, c) = 0;

    for (DayPart part : dayParts) {
        if (day.PartDesignFlow(part) <= 0.001f)
            needsNoReheating(day, part, c);
        else
            ClassHeatLossTerms(day, part, c, air.IntakeTemp(part));
    }
}

float variableVolumeRatio(DayTypeBalance& day, DayPart part, const ClassAir& air) {
    const float cooling = coolingFlowRatio(day, part, air.c, air.IntakeTemp(part));
    const float scheduled = day.PartDesignFlow(part) * day.design.FanShare(part);
    if (scheduled == 0) return 0;
    // The day's design flow already holds its share of the schedule.
    const float fullFlow = part == Day ? day.PartDesignFlow(Day) : scheduled;
    return std::max(cooling, day.control.flows.Bv_HygienFlow(part) / fullFlow);
}

/// A unit that is larger than the building needs mixes its own and the needed flow once the room has reached
/// the set-point.
float variableVolumeFlow(const DayTypeBalance& day, DayPart part, int c) {
    const double design = day.PartDesignFlow(part);
    const double needed = day.design.Bv_SupplyAirFlow_Calc;
    const FlowStepHours& hours = day.system.Lv_FlowStepHours(part, c);
    if (design <= needed || hours.before >= hoursPerDay(part))
        return day.system.Lv_ClassFlowRatio(part, c) * design;
    return (hours.after * needed + hours.before * design) * day.design.FanShare(part) / hoursPerDay(part);
}

void variableVolume(DayTypeBalance& day, const ClassAir& air) {
    const int c = air.c;
    for (DayPart part : dayParts) day.system.Lv_ClassFlowRatio(part, c) = variableVolumeRatio(day, part, air);
    if (tooWarmByDay(day, c)) day.system.Lv_ClassFlowRatio(Day, c) = 1;
    for (DayPart part : dayParts) {
        day.system.Lv_ClassAirFlow(part, c) = variableVolumeFlow(day, part, c);
        ClassHeatLossTerms(day, part, c, day.intakeTemp(part, c));
    }
}

/// Night fans run at full flow while the intake air is no warmer than the stop value and the outdoor air no
/// colder than the start value.
bool inNightCoolWindow(const DayTypeBalance& day, int c, float intake) {
    const CoolingSettings& cooling = day.control.cooling;
    return !(cooling.Bv_ForcedNightCool_OFF < intake || cooling.Bv_ForcedNightCool_ON > classTemperature(c));
}

/// The reheating is found as if air did the cooling; the air that really moves is the hygiene air.
void waterBorneCooling(DayTypeBalance& day, ClassAir& air) {
    const int c = air.c;
    RoomInletTemp(day, air);
    // Where the intake air is the control's reference, the hygiene flow follows it rather than outdoors.
    const bool followsIntake = day.control.supplyAir.intake.Bl_InAirTempRef;
    const float controlTemp = followsIntake ? day.intakeTemp(Day, c) : classTemperature(c);
    for (DayPart part : dayParts) {
        const float intake = air.IntakeTemp(part) =
            std::max(day.control.recovery.Bv_InAirProtected, day.intakeTemp(part, c));
        const float hygiene = day.design.Lv_HygienFlowCopy(part);
        const bool cools = part == Day || day.control.fans.Bv_NightFan;
        const float cooling = !cools ? 0
                              : part == Night && inNightCoolWindow(day, c, intake)
                                  ? 1
                                  : coolingFlowRatio(day, part, c, intake);
        float ratio = std::max(cooling, hygiene / day.PartDesignFlow(part));
        if (part == Day && tooWarmByDay(day, c)) ratio = 1;
        setFlow(day, part, c, ratio * day.PartDesignFlow(part), ratio);
        ClassHeatLossTerms(day, part, c, intake);
        setFlow(day, part, c, TempControlledFlow(day.control, part, controlTemp, hygiene) * studyFactor(day),
                1);
    }
}

void untreatedAir(DayTypeBalance& day, const ClassAir& air) {
    const int c = air.c;
    for (DayPart part : dayParts) {
        setFlow(day, part, c, extractFlow(day, part, c) * studyFactor(day), 1);
        day.system.InAirTemp_Room(part, c) = day.system.uncappedSupplyTemp(part, c) = air.IntakeTemp(part);
        ClassHeatLossTerms(day, part, c, air.IntakeTemp(part));
    }
}

void exportFlows(DayTypeBalance& day, int c) {
    using enum ClassVariable;
    SystemTables& system = day.system;
    const WholeDayClassTable& hours = day.pass.run.operation.Kv_ClassRunHours;
    system.Pv_ExportVar(DayHours, c) = std::floor(hours(Day, c) + 0.5f);
    system.Pv_ExportVar(NightHours, c) = std::floor(hours(Night, c) + 0.5f);
    system.Pv_ExportVar(DaySupplyTemp, c) = TruncateThousandths(system.InAirTemp_Room(Day, c));
    system.Pv_ExportVar(DayFlow, c) = TruncateThousandths(system.Lv_ClassAirFlow(Day, c));
    system.Pv_ExportVar(NightFlow, c) = TruncateThousandths(system.Lv_ClassAirFlow(Night, c));
}

}  // namespace

// The flows stand in Lv_ClassAirFlow alone, and the room-inlet temperature by day part alone: nothing in the
// program reads a second copy of either.
ClassAir setClassAirFlows(DayTypeBalance& day, int c) {
    ClassAir air{c, {day.outdoorTemp(Day, c), day.outdoorTemp(Night, c)}};
    switch (day.type) {
        case SystemType::ConstantAirVolume: constantVolume(day, air); break;
        case SystemType::VariableAirVolume: variableVolume(day, air); break;
        case SystemType::WaterBorneCooling: waterBorneCooling(day, air); break;
        case SystemType::ExhaustAir:
        case SystemType::NaturalDraught: untreatedAir(day, air); break;
        default:
            for (DayPart part : dayParts) setFlow(day, part, c, 0, 0);
    }
    for (DayPart part : dayParts) {
        if (day.system.Lv_ClassAirFlow(part, c) <= 0.01f) needsNoReheating(day, part, c);
        const float ratio = day.system.Lv_ClassFlowRatio(part, c);
        if (ratio < 0) day.pass.warn(Strings(1321) + '\n' + QString::number(ratio));  // Negative air flow
    }
    exportFlows(day, c);
    return air;
}
