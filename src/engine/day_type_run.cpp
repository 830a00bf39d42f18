/*
 * Carries one day type through its calculation. A cycle resets and refills the tables that loads,
 * gains and balance share, then makes one pass of air flows, climate control and heat balance over
 * them, or two where the fans' heat counts. The day type gets a second cycle when its supply-air
 * temperature depends on the first one's result. The stages hand their results on through the
 * DayTypePass, so their order matters, and `step` is set ahead of them so that a failure can be
 * told with its place.
 */
#include "engine/day_type_run.h"

#include <cmath>

#include "core/texts.h"
#include "engine/balance/heat_balance.h"
#include "engine/calculate.h"
#include "engine/day_type_pass.h"
#include "engine/prepare/class_gains.h"
#include "engine/prepare/first_design_flow.h"
#include "engine/prepare/internal_loads.h"
#include "engine/prepare/set_points.h"
#include "engine/prepare/surroundings.h"
#include "engine/totals/finite_results.h"
#include "engine/totals/window_airing.h"
#include "engine/ventilation/climate_control.h"
#include "project/project.h"

namespace {

using enum DayPart;

void prepareCycle(DayTypePass& pass, RunStep& step) {
    step = RunStep::DayTypeSetUp;
    ClimateControl& control = pass.project.control(pass.dayType);
    DayTypeTables& tables = pass.tables;
    pass.Lv_FanHeatShare = fanHeatShare(control);
    for (DayPart part : dayParts) pass.Lv_HeatSetPointRef(part) = tables.setPoints.Lv_InDoorTemp_Min(part, 0);
    ResetRunClassTables(pass);
    // Lowered after ResetRunClassTables has been handed the pass, so a second cycle finds the
    // tables marked as used.
    pass.freshTables = false;
    step = RunStep::DirectionUA;
    CalcDirectionUA(pass);
    step = RunStep::ClimateStatistics;
    tables.intake = {intakeTemperatures(control.supplyAir.intake, pass.statistics),
                     SetClassRecoveryEfficiency(control.recovery)};

    step = RunStep::InternalLoads;
    tables.RunResult = {};  // every pass books its terms afresh, the whole day's as well as the day parts
    CalcInternalLoads(pass.project, pass.dayType, tables.RunResult);
    step = RunStep::DayNightLoads;
    // Must stand between the loads and the gains: Dd_PowerSet and CalcClassGains read the
    // exchanged loads of this RunResult.
    ExchangeDayNightLoads(tables.RunResult, pass.run.Lv_ShiftShare);
    step = RunStep::ClassBalance;
    ResetClassBalance(pass);
    step = RunStep::PowerSet;
    // Fills whole ranges of classes with plain seasonal gains. CalcClassGains overwrites part of
    // them afterwards, so the two cannot change places.
    Dd_PowerSet(pass);
    step = RunStep::ClassGains;
    CalcClassGains(pass);
    startDesignFlow(pass);
}

void runPass(DayTypePass& pass, RunStep& step) {
    // Asked once per pass, so a pass that has begun runs to its end. calculate lets RunCancelled
    // through without adding a step to its message.
    if (pass.options.cancelled && pass.options.cancelled()) throw RunCancelled(Strings(12504));  // Cancelled
    pass.Lv_ConductionGain = 0;  // the coldest class follows no other

    step = RunStep::AirFlow;
    const auto& warmest = pass.statistics.Kl_HighClass;
    CalcFanAirFlow(pass, warmest(WholeDay), Day);  // for the fan schedule's shares, which PreTemp needs
    PreTemp(pass);
    step = RunStep::DesignFlowDay;
    const float byDay = CalcFanAirFlow(pass, warmest(Day), Day);
    step = RunStep::DesignFlowNight;
    const float byNight = CalcFanAirFlow(pass, warmest(Night), Night);
    step = RunStep::DesignFlowsTaken;
    const float computedFlow = std::max(byDay, byNight);
    pass.tables.system.design.Bv_SupplyAirFlow_Calc = computedFlow;
    step = RunStep::ClassGains;
    DesignBuildingFlows(pass, computedFlow);

    step = RunStep::ClimateControl;
    ActivCool(pass);

    step = RunStep::HeatBalance;
    PrepareClassLoads(pass);
    Df_MainFlowCalc(pass);
}

void runCycle(DayTypePass& pass, RunStep& step) {
    prepareCycle(pass, step);
    runPass(pass, step);
    // The fans' heat is known only once the flows are.
    if (std::abs(pass.Lv_FanHeatShare) > 0.01f) {
        // The second pass keeps the cycle's tables, as prepareCycle is not repeated; just the
        // set-points and the gains are renewed before it.
        AdjustClassSetPoints(pass.project, pass.run, pass.dayType);
        CalcClassGains(pass);  // the first pass has lowered the heat from persons in warm rooms
        runPass(pass, step);
    }
}

bool supplyTempFollowsResult(const ClimateControl& control) {
    return control.recovery.Bv_VerkningsgradVariUse.noHeatAfter ||
           (control.Bv_Systemval == SystemType::WaterBorneCooling &&
            control.supplyAir.Bv_DiffrentInAirTemp.NoSupplyCooling);
}

}  // namespace

void runDayType(DayTypePass& pass, RunStep& step) {
    const ClimateControl& control = pass.project.control(pass.dayType);
    pass.tables.system.design.Lv_HygienFlowCopy = control.flows.Bv_HygienFlow;
    runCycle(pass, step);
    if (supplyTempFollowsResult(control)) {
        pass.Pl_SecondCycle = true;
        // Goes through prepareCycle again, so the loads are cleared and reckoned afresh instead of
        // being added to the first cycle's.
        runCycle(pass, step);
    }
    requireFiniteDayType(pass.tables);  // before airing sorts the room temperatures into classes
    // Takes in ExhaustAir and whatever SystemType declares after it, so the order of the
    // enumerators matters here.
    if (control.Bv_Systemval == SystemType::ConstantAirVolume ||
        control.Bv_Systemval >= SystemType::ExhaustAir)
        WindowAiringPerClass(pass);
}
