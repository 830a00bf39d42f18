/*
 * Finds the smallest and largest air flow of a class and day part, choosing the rule by system
 * type. The base flow comes from MinFlowAtTemp; the upper bound has rules of its own for constant
 * and variable air volume and for no system, and otherwise equals the base flow. Forced night
 * cooling can raise either one, and a daytime stop overrides both.
 */
#include "engine/ventilation/class_flows.h"

#include "engine/ventilation/flow_rules.h"
#include "engine/ventilation/night_cooling.h"
#include "engine/ventilation/room_temperature.h"
#include "engine/ventilation/system_model.h"

namespace {

bool stoppedByDay(const SystemModel& model, DayPart part) {
    return part == DayPart::Day && model.control.fans.Bl_CavChoice;
}

bool nightCooling(SystemModel& model, DayPart part, int c) {
    return part == DayPart::Night && IsForcedNightCoolOn(model, c);
}

// With this action, forced night cooling is not throttled to spare the room: variable volume runs
// at its design flow, and constant volume is forced even without a night fan.
bool keepsFullFlowWhenCold(const SystemModel& model) {
    return model.project.AktivNattKyla.Lowtempaction == LowTempAction::HeatWithRadiators;
}

/// The temperature that the outdoor-temperature control of the flow follows: the intake air where the unit
/// takes it as its reference, the outdoor air otherwise.
float controlTemp(const SystemModel& model, DayPart part, int c) {
    return model.control.supplyAir.intake.Bl_InAirTempRef ? model.intakeTemp(part, c)
                                                          : model.outdoorTemp(part, c);
}

float constantVolumeBaseFlow(SystemModel& model, DayPart part, int c) {
    const ClimateControl& control = model.control;
    const bool forced =
        nightCooling(model, part, c) && (control.fans.Bv_NightFan || keepsFullFlowWhenCold(model));
    // The fan share lowers the base flow only under outdoor-temperature control, whereas the
    // largest flow applies it regardless.
    const float share = control.flows.byOutdoorTemp.inUse ? model.design.FanShare(part) : 1;
    return SupplyFlowAtTemp(control,
                            {part, model.outdoorTemp(part, c), share, forced, controlTemp(model, part, c)});
}

float variableVolumeBaseFlow(SystemModel& model, DayPart part, int c) {
    const AirFlowSettings& flows = model.control.flows;
    float flow = 0;
    // Either the full design flow or just the flow that brings the room to its lowest allowed
    // temperature. Outside night cooling the flow stays 0, and the hygiene flow below decides.
    if (nightCooling(model, part, c))
        flow = keepsFullFlowWhenCold(model)
                   ? flows.Bv_SupplyAirFlow_Dim
                   : FlowForRoomTemp(model, part, c, model.setPoints.Lv_InDoorTemp_Min(part, c),
                                     model.system.InAirTemp_Room(part, c), 0);
    return std::max(flow, flows.Bv_HygienFlow(part));
}

float variableVolumeMaxFlow(SystemModel& model, DayPart part, int c) {
    const AirFlowSettings& flows = model.control.flows;
    float flow = flows.Bv_SupplyAirFlow_Dim;
    // With a design flow of 2, a fan share of 0.5 and a hygiene flow of 0.35, the day gets 1, a
    // night without a night fan 0.35 and a night with forced cooling 2.
    if (!nightCooling(model, part, c))
        flow *= part == DayPart::Day || model.control.fans.Bv_NightFan ? model.design.FanShare(part) : 0;
    return std::max(flow, flows.Bv_HygienFlow(part));
}

}  // namespace

// True exactly when variableVolumeBaseFlow sizes its flow from the room temperature; the two
// conditions have to change together.
bool baseFlowFollowsRoom(SystemModel& model, DayPart part, int c) {
    return model.type == SystemType::VariableAirVolume && !stoppedByDay(model, part) &&
           nightCooling(model, part, c) && !keepsFullFlowWhenCold(model);
}

float extractFlow(const SystemModel& model, DayPart part, int c) {
    const AirFlowSettings& flows = model.control.flows;
    const float hygiene = flows.Bv_HygienFlow(part);
    // Only exhaust air under outdoor-temperature control varies with the temperature; otherwise
    // the hygiene flow stands, and a negative one counts as 0.
    if (model.type != SystemType::ExhaustAir || !flows.byOutdoorTemp.inUse) return std::max(hygiene, 0.f);
    return flowByOutdoorTemp(flows, hygiene, controlTemp(model, part, c)) * model.design.FanShare(part);
}

float MinFlowAtTemp(SystemModel& model, DayPart part, int c) {
    // Comes before the choice of type, so not even the hygiene flow remains during a daytime stop.
    if (stoppedByDay(model, part)) return 0;
    switch (model.type) {
        using enum SystemType;
        case ConstantAirVolume: return constantVolumeBaseFlow(model, part, c);
        case VariableAirVolume: return variableVolumeBaseFlow(model, part, c);
        case WaterBorneCooling:
            // A fan schedule replaces the hygiene flow altogether, even where it gives less.
            if (model.fanSchedule) return model.design.scheduledFlow(part);
            return std::max(model.control.flows.Bv_HygienFlow(part), 0.f);
        case ExhaustAir:
        case NaturalDraught: return extractFlow(model, part, c);
        default: return 0;
    }
}

namespace {

// The base flow is passed as a callable, so it is worked out only for the types whose largest flow
// equals it.
template <class BaseFlow>
float largestFlow(SystemModel& model, DayPart part, int c, BaseFlow baseFlow) {
    if (stoppedByDay(model, part)) return 0;
    // Without a ventilation system nothing limits how much air the rooms may change.
    if (model.type == SystemType::None) return 10000;
    if (model.type == SystemType::VariableAirVolume) return variableVolumeMaxFlow(model, part, c);
    if (model.type != SystemType::ConstantAirVolume) return baseFlow();
    // Night cooling alone forces the flow here; the base flow also asks for a night fan or for
    // radiators that keep the room warm.
    return SupplyFlowAtTemp(model.control, {part, model.outdoorTemp(part, c), model.design.FanShare(part),
                                            nightCooling(model, part, c), controlTemp(model, part, c)});
}

}  // namespace

float MaxFlowAtTemp(SystemModel& model, DayPart part, int c) {
    return largestFlow(model, part, c, [&] { return MinFlowAtTemp(model, part, c); });
}

// For a caller that already has the base flow of this same class and part, which saves finding it
// again.
float MaxFlowAtTemp(SystemModel& model, DayPart part, int c, float baseFlow) {
    return largestFlow(model, part, c, [=] { return baseFlow; });
}
