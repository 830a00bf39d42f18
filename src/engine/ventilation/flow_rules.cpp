/*
 * Picks the air flow for one situation from the ventilation settings and prepares fan schedules
 * with their flows. The temperature functions write nothing: they drop out early for cases with a
 * fixed answer, and the rest goes through a step choice or a capped straight line. The schedule
 * functions do change the schedule they are given.
 */
#include "engine/ventilation/flow_rules.h"

#include "core/interpolation.h"
#include "project/hvac/climate_control.h"
#include "project/hvac/schedule.h"

namespace {

float flowStep(const AirFlowSettings& flows, const FlowSituation& situation) {
    const bool lowAtNight = flows.Bv_NightOnlyLowFlow && situation.part == DayPart::Night;
    const float outdoorTemp = situation.outdoorTemp;
    // The outdoor-temperature control replaces the two-step choice below. Low night flow still
    // comes before it, and without a separate control temperature it follows the outdoor air.
    if (flows.byOutdoorTemp.inUse)
        return lowAtNight ? flows.Bv_MinFlow
                          : flowByOutdoorTemp(flows, flows.Bv_SupplyAirFlow_Dim,
                                              situation.controlTemp.value_or(outdoorTemp));
    // With low flow reserved for the night, the break temperature plays no part, so the day keeps
    // the full flow however cold it is.
    const bool lowStep = flows.Bv_NightOnlyLowFlow ? lowAtNight : outdoorTemp < flows.Bv_DFlowBreak;
    return flows.Bl_TwoFlow && lowStep ? flows.Bv_MinFlow : flows.Bv_SupplyAirFlow_Dim;
}

PerDayPart<float> setScheduleFlows(Shema& schedule, float full, float hygieneByDay, float hygieneAtNight) {
    schedule.VagHel = full;
    schedule.VagHygDag = hygieneByDay;
    schedule.VagHygNatt = hygieneAtNight;
    schedule.MaxEVärdeAuto = false;
    // The means are read only after this call, which comes after the new flows are set.
    schedule.CalcAverFan();
    return schedule.Avg;
}

}  // namespace

float InterpolCappedSorted(float x, float x1, float x2, float y1, float y2) {
    // The larger x goes first in both calls. Each y moves with its x, so points at −10 and 15 are
    // passed as 15, −10 with y2 before y1.
    return x2 <= x1 ? InterpolCapped(x, x1, x2, y1, y2) : InterpolCapped(x, x2, x1, y2, y1);
}

float flowByOutdoorTemp(const AirFlowSettings& flows, float fullFlow, float outdoorTemp) {
    const ControlledFlow& law = flows.byOutdoorTemp;
    return InterpolCappedSorted(outdoorTemp, law.tempAtFullFlow, law.tempAtMinFlow, fullFlow,
                                flows.Bv_MinFlow);
}

float SupplyFlowAtTemp(const ClimateControl& control, const FlowSituation& situation) {
    const AirFlowSettings& flows = control.flows;
    if (situation.part == DayPart::Day) {
        if (control.fans.Bl_CavChoice) return 0;
    } else {
        // Tested before the night fan setting, so forced cooling gets the whole design flow even
        // where the fans otherwise stand still at night, and the fan share does not reduce it.
        if (situation.nightCooling) return flows.Bv_SupplyAirFlow_Dim;
        if (!control.fans.Bv_NightFan) return flows.Bv_HygienFlow(DayPart::Night);
    }
    return flowStep(flows, situation) * situation.fanShare;
}

float TempControlledFlow(const ClimateControl& control, DayPart part, float outdoorTemp, float hygieneFlow) {
    const AirFlowSettings& flows = control.flows;
    const bool atNight = part == DayPart::Night;
    if (!atNight && control.fans.Bl_CavChoice) return 0;
    if (!flows.byOutdoorTemp.inUse || (atNight && !control.fans.Bv_NightFan)) return hygieneFlow;
    if (atNight && flows.Bv_NightOnlyLowFlow) return 0;
    return flowByOutdoorTemp(flows, hygieneFlow, outdoorTemp);
}

PerDayPart<float> scheduleAtDesignFlow(Shema& schedule, const AirFlowSettings& flows, float designFlow) {
    return setScheduleFlows(schedule, designFlow, flows.Bv_HygienFlow(DayPart::Day),
                            flows.Bv_HygienFlow(DayPart::Night));
}

PerDayPart<float> FanScheduleAvgFlow(Shema& schedule, const AirFlowSettings& flows) {
    const auto [smaller, larger] =
        std::minmax(flows.Bv_HygienFlow(DayPart::Day), flows.Bv_HygienFlow(DayPart::Night));
    return setScheduleFlows(schedule, larger, smaller, smaller);
}
