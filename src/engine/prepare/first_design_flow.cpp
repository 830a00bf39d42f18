/*
 * Writes a starting air flow for one day type straight into the project's climate control, and
 * separately derives motor heat from where the fans stand. The systems without air cooling take
 * their flow from the hygiene flows or the entered maximum, the rest from a computed flow and the
 * user's choice, so class statistics and hygiene flows must be ready first.
 */
#include "engine/prepare/first_design_flow.h"

#include "core/texts.h"
#include "engine/day_type_pass.h"
#include "engine/ventilation/climate_control.h"
#include "project/project.h"

namespace {

using enum SystemType;

// Efficiency is in percent: 85 for a motor in the heated space gives 0.15.
float motorLossIndoors(const FanUnit& fan) {
    return fan.motorPlace == MotorPlace::HeatedSpace ? 1 - fan.motorEfficiency / 100 : 0;
}

void followChoice(DayTypePass& pass, AirFlowSettings& flows, float computed) {
    switch (flows.Bl_UserFlowSel) {
        case DesignFlowChoice::Computed: flows.Bv_SupplyAirFlow_Dim = computed; break;
        case DesignFlowChoice::ComputedUpToMax:
            flows.Bv_SupplyAirFlow_Dim = std::min(computed, flows.Bv_SupplyAirFlow_Max);
            break;
        case DesignFlowChoice::Max: flows.Bv_SupplyAirFlow_Dim = flows.Bv_SupplyAirFlow_Max; break;
        // The design flow then keeps its earlier value.
        default: pass.warn(Strings(1194));  // Unknown choice of design flow
    }
}

}  // namespace

float fanHeatShare(const ClimateControl& control) {
    const SystemDetails& details = control.fans.Bv_Details;
    switch (control.Bv_Systemval) {
        case ConstantAirVolume:
        case VariableAirVolume:
        case WaterBorneCooling:
            // A plain mean, whatever each fan's power: losses of 0.2 indoors and 0 elsewhere give
            // 0.1.
            return (motorLossIndoors(details.supplyFan) + motorLossIndoors(details.exhaustFan)) / 2;
        case ExhaustAir: return motorLossIndoors(details.exhaustFan);
        default: return 0;
    }
}

void startDesignFlow(DayTypePass& pass) {
    ClimateControl& control = pass.project.control(pass.dayType);
    AirFlowSettings& flows = control.flows;
    DesignFlows& design = pass.tables.system.design;
    // Generous, so that nothing is held back by the flow before the real one is known.
    design.Bv_SupplyAirFlow_Calc = 10 * CalcFanAirFlow(pass, pass.statistics.classes().high, DayPart::Day);

    const SystemType type = control.Bv_Systemval;
    if (type != WaterBorneCooling && type != ExhaustAir && type != NaturalDraught)
        return followChoice(pass, flows, design.Bv_SupplyAirFlow_Calc);

    // These systems do not cool with air, so their flow is given.
    const float hygieneFlow = std::ranges::max(design.Lv_HygienFlowCopy);
    const bool followsOutdoorTemp = flows.byOutdoorTemp.inUse;
    if (type == WaterBorneCooling) {
        // Only water-borne cooling has its maximum overwritten; the other two keep the one
        // entered.
        flows.Bv_SupplyAirFlow_Max =
            followsOutdoorTemp ? std::max(hygieneFlow, flows.Bv_MinFlow) : hygieneFlow;
        if (!followsOutdoorTemp) control.fans.Bv_FreqContr = false;
    }
    flows.Bl_UserFlowSel = DesignFlowChoice::Max;
    // Without outdoor control, exhaust air and natural draught may thus get a design flow that
    // differs from their maximum.
    flows.Bv_SupplyAirFlow_Dim = followsOutdoorTemp ? flows.Bv_SupplyAirFlow_Max : hygieneFlow;
}
