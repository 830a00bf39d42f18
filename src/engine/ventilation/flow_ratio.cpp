/*
 * Gives the share of the design flow, from 0 to 1, that cooling needs in one outdoor class and day
 * part. Supply air without cooling effect and idle night fans are ruled out first, then forced
 * night cooling is tried, and the rest depends on whether the supply air is conditioned.
 * Conditioned air is sized by the flow that holds a temperature limit, while unconditioned air
 * gets no flow, full flow or a share by outdoor temperature. The night reads the day's flow ratio
 * of the same class from the shared model, so that value has to be in place first.
 */
#include "engine/ventilation/flow_ratio.h"

#include "engine/ventilation/class_flows.h"
#include "engine/ventilation/night_cooling.h"
#include "engine/ventilation/room_temperature.h"
#include "engine/ventilation/supply_air_rules.h"
#include "engine/ventilation/system_model.h"

namespace {

/// Temperatures closer than this count as the same, K.
constexpr float closeEnough = 0.05f;

/// The mean flow of the day part that keeps the room at `limit`, l/s·m².
double flowForLimit(SystemModel& model, DayPart part, int c, float limit, FlowSteps control, float leakTemp) {
    const SystemTables& system = model.system;
    const bool waterBorne = model.type == SystemType::WaterBorneCooling;
    // For water-borne cooling this temperature and the largest flow below both come from the
    // design values, so the cooling flow must have been sized before this runs.
    const float supplyTemp = waterBorne ? model.design.Bv_DesignSupplyTemp : system.InAirTemp_Room(part, c);
    const double base = MinFlowAtTemp(model, part, c);
    const double largest = waterBorne ? model.design.Bv_DesignCoolFlow : MaxFlowAtTemp(model, part, c);

    const float lowest = system.lowestIndoorTemp(c);
    // A swing under 0.05 K counts as a steady room. Its temperatures then say little about other
    // flows, so the base flow is tried explicitly below.
    const bool swings = std::abs(system.highestIndoorTemp(c) - lowest) >= closeEnough;
    const float highest = swings ? system.highestIndoorTemp(c) : lowest;
    if (std::max(highest, lowest) < limit) return base;
    if (!swings && RoomTempAtBaseFlow(model, part, c, leakTemp) < limit) return base;

    // Weights two flows by the hours before and after the room reaches the limit. If that takes 3
    // hours of a 12-hour part, 0.4 before and 2.0 after give 3/12 · 0.4 + 9/12 · 2.0 = 1.6.
    const auto switchingAtLimit = [&](double before, double after) {
        const double time = system.Lv_TimeToLimit(part, c);
        return (time * before + (hoursPerDay(part) - time) * after) / hoursPerDay(part);
    };
    const bool stepless = control == FlowSteps::Stepless;
    const double holding = FlowForRoomTemp(model, part, c, limit, supplyTemp, leakTemp);
    const float room = system.Lv_ClassIndoorTemp(part, c);
    if (std::abs(room - limit) < closeEnough) return stepless ? holding : switchingAtLimit(largest, base);
    if (std::min(highest, lowest) > limit) return largest;
    // Even the largest flow leaves the room too warm, so the limit is never reached and there is
    // no switch to average over.
    if (RoomTempAtMaxFlow(model, part, c, leakTemp, system.InAirTemp_Room(part, c)) > limit) return largest;

    // A room below the limit keeps the base flow until it gets there, then takes the holding flow
    // or, with two steps, the largest. A room above it starts with the largest flow instead.
    if (room < limit) return switchingAtLimit(base, stepless ? holding : largest);
    return switchingAtLimit(largest, stepless ? holding : base);
}

float nightCoolingRatio(SystemModel& model, int c, float leakTemp) {
    const FlowSteps control =
        model.type == SystemType::VariableAirVolume ? FlowSteps::Stepless : FlowSteps::Two;
    // The target is the night's lower room limit, not its set point.
    return SolveFlowRatio(model, DayPart::Night, c, model.setPoints.Lv_InDoorTemp_Min(DayPart::Night, c),
                          control, leakTemp);
}

bool dayNeedsMoreThanHygieneAir(const SystemModel& model, int c) {
    const AirFlowSettings& flows = model.control.flows;
    const float dayDesignFlow = flows.Bv_SupplyAirFlow_Dim * model.design.FanShare(DayPart::Day);
    // A hygiene flow of 0.35 in a day design flow of 2.0 is a ratio of 0.175, so a day ratio of
    // 0.5 gives true. A zero design flow gives false before the division.
    return dayDesignFlow != 0 && flows.Bv_HygienFlow(DayPart::Day) / dayDesignFlow <
                                     model.system.Lv_ClassFlowRatio(DayPart::Day, c);
}

/// The room temperature of class `at` with the base flow, not below the lower limit of class `c`.
float heatedRoomTemp(SystemModel& model, DayPart part, int at, int c, float leakTemp) {
    return std::max(RoomTempAtBaseFlow(model, part, at, leakTemp),
                    model.setPoints.Lv_InDoorTemp_Min(part, c));
}

float ratioWithConditionedAir(SystemModel& model, DayPart part, int c, float leakTemp) {
    if (model.design.FanShare(part) == 0) return 0;
    const int warmest = model.statistics.Kl_HighClass(part);
    // A balance temperature equal to the outdoor temperature means no cooling load even in the
    // warmest class. The comparison is exact, so a merely close value does not count.
    const bool neverCools = classTemperature(warmest) == model.system.Lv_BalansTemp(DayPart::Day, warmest);
    const bool belowSetPoint = neverCools || heatedRoomTemp(model, part, c, c, leakTemp) <
                                                 model.setPoints.Lv_InDoorTemp_Set(DayPart::Day, c);

    // The mode is kept per class without a day part, so the latest call for the class decides what
    // stays there.
    model.system.Lv_FlowControlMode(c) =
        belowSetPoint ? FlowControlMode::BelowSetPoint : FlowControlMode::HoldingSetPoint;
    // A second way into night cooling, which does not ask whether the day needed more than hygiene
    // air.
    if (belowSetPoint && part == DayPart::Night && IsForcedNightCoolOn(model, c))
        return nightCoolingRatio(model, c, leakTemp);
    return SolveFlowRatio(model, part, c, model.setPoints.Lv_InDoorTemp_Set(part, c), FlowSteps::Stepless,
                          leakTemp);
}

/// The flow follows the cooling load, and rises as the supply air loses its cooling effect, both taken
/// relative to the site's warmest class.
float ratioByOutdoorTemp(SystemModel& model, DayPart part, int c, float leakTemp) {
    const SystemTables& system = model.system;
    const int warmest = model.statistics.Kl_HighClass(part);
    const double designLoad = classTemperature(warmest) - system.Lv_BalansTemp(part, warmest);
    // Without a load in the warmest class there is nothing to scale by, and the division below
    // would fail.
    if (designLoad == 0) return 0;
    const double load = classTemperature(c) - system.Lv_BalansTemp(part, c);
    const double designEffect =
        heatedRoomTemp(model, part, warmest, c, leakTemp) - model.control.supplyAir.Bv_SupplyAirTemp_low;
    // Above 0 here, because the caller picks this rule only where the room is warmer than the
    // supply air. With a design effect of 8 K, an effect of 5 K and loads of 4 K against 10 K, the
    // ratio is 8 / 5 · 4 / 10 = 0.64.
    const double effect = system.Lv_ClassIndoorTemp(part, c) - system.InAirTemp_Room(part, c);
    return std::clamp(designEffect / effect * load / designLoad, 0.0, 1.0);
}

float ratioWithUnconditionedAir(SystemModel& model, DayPart part, int c, float leakTemp) {
    using enum FlowControlMode;
    const float room = model.system.Lv_ClassIndoorTemp(part, c);
    const float supply = model.system.InAirTemp_Room(part, c);
    const float setPoint = model.setPoints.Lv_InDoorTemp_Set(DayPart::Day, c);
    // The order of the tests matters: full flow is reached only once the supply air is known to be
    // colder than the room. With supply at 18 °C and the room at 23 °C, a set point of 17 °C gives
    // FullFlow and one of 21 °C gives ByOutdoorTemp.
    const FlowControlMode mode = model.system.Lv_FlowControlMode(c) = room <= supply       ? SupplyTooWarm
                                                                      : setPoint <= supply ? FullFlow
                                                                      : room > setPoint    ? ByOutdoorTemp
                                                                                           : NoCoolingNeed;
    if (mode == ByOutdoorTemp) return ratioByOutdoorTemp(model, part, c, leakTemp);
    return mode == FullFlow ? 1 : 0;
}

}  // namespace

float SolveFlowRatio(SystemModel& model, DayPart part, int c, float limit, FlowSteps control,
                     float leakTemp) {
    // Must be the same kind of flow as the largest one in flowForLimit, or the ratio would compare
    // water-borne cooling with ventilation air.
    const double design = model.type == SystemType::WaterBorneCooling
                              ? model.design.Bv_DesignCoolFlow
                              : model.control.flows.Bv_SupplyAirFlow_Dim;
    const double flow = flowForLimit(model, part, c, limit, control, leakTemp);
    // With a design flow of practically zero, any noticeable flow becomes 1 and a zero flow stays
    // 0.
    return std::clamp(flow / (std::abs(design) < 1e-12 ? 1e-12 : design), 0.0, 1.0);
}

// The night-fan setting is a truth value, so no project holds a code that would keep the night out of this.
// A run never starts without a floor area, so no ratio is sought for one. The flow that a ratio is made of is
// not kept beside it: every reader takes the ratio.
float coolingFlowRatio(SystemModel& model, DayPart part, int c, float leakTemp) {
    // Returning here leaves the class's flow control mode as it was.
    if (model.system.uncappedSupplyTemp(part, c) >= model.system.Lv_ClassIndoorTemp(part, c)) return 0;
    if (part == DayPart::Night) {
        // Checked before night cooling, which would otherwise give a flow to fans that stand
        // still.
        if (model.design.FanShare(part) == 0) return 0;
        if (IsForcedNightCoolOn(model, c) && dayNeedsMoreThanHygieneAir(model, c))
            return nightCoolingRatio(model, c, leakTemp);
    }
    return hasConditionedSupply(model.control.supplyAir)
               ? ratioWithConditionedAir(model, part, c, leakTemp)
               : ratioWithUnconditionedAir(model, part, c, leakTemp);
}
