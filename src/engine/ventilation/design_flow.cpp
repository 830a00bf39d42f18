#include "engine/ventilation/design_flow.h"

#include <limits>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "engine/day_type_pass.h"
#include "engine/prepare/adjacent_area_temperature.h"
#include "engine/prepare/solar_radiation.h"
#include "engine/ventilation/air.h"
#include "engine/ventilation/building_losses.h"
#include "engine/ventilation/climate_control.h"
#include "engine/ventilation/flow_rules.h"
#include "engine/ventilation/return_air.h"
#include "engine/ventilation/supply_air.h"
#include "engine/ventilation/supply_air_rules.h"
#include "engine/ventilation/system_model.h"

namespace {

using enum DayPart;

/// A highest room temperature above this is no limit, °C.
constexpr float noLimitAbove = 100;

/// The building under its heaviest cooling load.
struct DesignCase {
    const Project& project;
    const ClimateClass& climate;
    const Run& run;
    const DayTypeTables& tables;
    EnvelopeUA ua;
};

struct LoadCase {
    DayPart part;
    int c;
    float gains;  ///< W/m²
};

/// The class and day part with the largest gains; the warmest day if none has more.
LoadCase largestGains(const ClassStatistics& statistics, const ClassGains& gains) {
    const ClassRange classes = statistics.wideClasses();
    LoadCase largest{Day, classes.high, gains.total(Day, classes.high)};
    for (int c : classes)
        for (DayPart part : dayParts)
            if (gains.total(part, c) > largest.gains) largest = {part, c, gains.total(part, c)};
    return largest;
}

/// The case that needs most cooling: 0 the largest gains of any class, 1 to 4 the design loads of the
/// summer's day and night in the warmest class and of the winter's in the coldest.
struct PeakLoad {
    double load = 0;  ///< W/m²
    int caseNumber = 0;
    float gains = 0;  ///< W/m²
};

/// The case that needs most cooling; a later case only where its load is larger.
PeakLoad PeakCoolingLoad(const DesignCase& design) {
    const ClassStatistics& statistics = design.run.statistics;
    const ClassGains& gains = design.tables.Lv_ClassGains;
    const LoadCase peak = largestGains(statistics, gains);
    const auto seasonCase = [&](DayPart part, Season season) {
        const int c = season == Season::Summer ? statistics.Kl_HighClass(part) : statistics.Kl_LowClass(part);
        return LoadCase{part, c, gains.Lv_DesignIntLoad(part, season)};
    };

    PeakLoad worst{.load = -std::numeric_limits<double>::infinity(), .caseNumber = 0, .gains = peak.gains};
    int candidate = 0;
    for (const auto [part, c, caseGains] :
         {LoadCase{Day, peak.c, peak.gains}, LoadCase{Night, peak.c, peak.gains},
          seasonCase(Day, Season::Summer), seasonCase(Night, Season::Summer), seasonCase(Day, Season::Winter),
          seasonCase(Night, Season::Winter)}) {
        const double room = design.tables.setPoints.Lv_InDoorTemp_Max(part, peak.c);
        const double underBase = design.run.base.Lv_BaseTemp(part, statistics.Kl_HighClass(part));
        const double load = caseGains -
                            design.tables.system.Lv_LossCoeff(part, c) * (room - classTemperature(c)) -
                            (room - underBase) * design.ua.base / design.project.building.Bv_Totalyta;
        // The largest gains are case 0 by day and by night alike, whichever needs more.
        const int caseNumber = std::max(candidate++ - 1, 0);
        if (load <= worst.load) continue;
        worst = {.load = load, .caseNumber = caseNumber, .gains = caseGains};
    }
    return worst;
}

/// The adjacent area on the site's hottest day, °C.
float hottestAdjacentTemp(const DesignCase& design, DayPart part, float roomTemp) {
    const SolarRadiation sun{design.project, design.climate, design.run.statistics};
    const ClassTable returnTemp = returnAirTemperatures(design.tables);
    const AdjacentSurroundings surroundings{design.run.statistics, returnTemp,
                                            design.project.building.Bv_Base.groundTemp,
                                            [&](Direction direction, Radiation kind, float outdoor) {
                                                return sun.SolarAtTemp(direction, kind, outdoor);
                                            }};
    return MaxCalcTemp(design.project.adjacentArea, surroundings, part, roomTemp,
                       design.run.statistics.Kv_LightHighTemp(WholeDay));
}

/// The heat that the air must carry off to hold class `c` at `roomTemp`, W/m².
double coolingLoad(const DesignCase& design, DayPart part, int c, float roomTemp) {
    const EnvelopeUA& ua = design.ua;
    double losses = ua.toOutdoorAir() * (roomTemp - classTemperature(c)) +
                    ua.base * (roomTemp - design.run.base.Lv_BaseTemp(part, c));
    if (ua.adjacentArea != 0)
        losses += ua.adjacentArea * (roomTemp - hottestAdjacentTemp(design, part, roomTemp));
    return PeakCoolingLoad(design).gains - losses / design.project.building.Bv_Totalyta;
}

/// Air that is no colder than the room cannot cool it, and is sized as if it were 1 K colder.
float FlowForMaxIndoorTemp(double load, float roomTemp, float supplyTemp) {
    const double rise = roomTemp - supplyTemp;
    return std::max(airFlowFor(load, rise < 0.01 ? 1 : rise), 0.0);
}

/// What the cooling-power limit leaves for the water circuit.
struct CoolingLimit {
    double hygieneAirPower;  ///< machine power that cooling the hygiene air takes, W
    double flow;             ///< the rest, as a flow at the design supply temperature, l/s·m²
};

bool coolingIsLimited(const SystemModel& model) {
    return model.type == SystemType::WaterBorneCooling && model.control.cooling.Bv_MaximeraCoolingPower;
}

CoolingLimit coolingLimit(const SystemModel& model, int c) {
    const CoolingSettings& cooling = model.control.cooling;
    const int warmest = model.statistics.Kl_HighClass(Day);
    const double drop = model.pass.tables.balance.Lv_ClassAirTemps(Day, warmest).Lv_SupplyRefTemp -
                        model.system.InAirTemp_Room(Day, warmest);
    const double airCooling = airPower(model.control.flows.Bv_HygienFlow(Day), drop) * model.area;
    const double left = cooling.Bv_CoolFactor * 1000.0 * cooling.Bv_MaxCoolingPower - airCooling;
    const double rise = model.setPoints.Lv_InDoorTemp_Max(Day, c) - model.design.Bv_DesignSupplyTemp;
    return {divideOr(airCooling, cooling.Bv_CoolFactor), airFlowFor(left / model.area, rise)};
}

float largerHygieneFlow(const AirFlowSettings& flows) {
    return std::max(flows.Bv_HygienFlow(Day), flows.Bv_HygienFlow(Night));
}

/// Water-borne cooling enters the room's balance as a flow of cold air. This sizes that flow, and gives it as
/// it was before a limit on the cooling power lowered it.
float setDesignCoolFlow(SystemModel& model, DayPart part, int c, double load) {
    DesignFlows& design = model.design;
    const float highest = model.setPoints.Lv_InDoorTemp_Max(Day, c);
    const float supply = model.system.InAirTemp_Room(Day, model.statistics.Kl_HighClass(Day));
    design.Bv_DesignSupplyTemp = highest > supply ? supply : highest - 5;
    design.Bv_DesignCoolFlow =
        FlowForMaxIndoorTemp(load, model.setPoints.Lv_InDoorTemp_Max(part, c), design.Bv_DesignSupplyTemp);
    const float unlimited = design.Bv_DesignCoolFlow;

    if (coolingIsLimited(model)) {
        const double limit = coolingLimit(model, c).flow;
        if (limit >= 0 && limit < design.Bv_DesignCoolFlow)
            design.Bv_DesignCoolFlow = std::max<float>(limit, largerHygieneFlow(model.control.flows));
    } else if (!model.control.fans.Bv_NightFan) {
        // All of the day's cooling must then be done in ten hours, so the power is as good as unlimited.
        design.Bv_DesignCoolFlow *= 100;
    }
    return unlimited;
}

void applyFanSchedule(SystemModel& model, float designFlow) {
    DesignFlows& design = model.design;
    design.FanShare = {1, 1};
    // The schedule set lists a schedule by holding it, so one that is listed cannot be missing and there is
    // no missing schedule to warn of.
    if (!model.fanSchedule) return;

    const AirFlowSettings& flows = model.control.flows;
    Shema& schedule = *model.fanSchedule;
    schedule.Vag = true;
    schedule.VagHalv = flows.Bv_MinFlow;
    if (model.type == SystemType::WaterBorneCooling) {
        design.scheduledFlow = FanScheduleAvgFlow(schedule, flows);
        const bool noLevels = std::abs(schedule.VagHel) <= 0.0001f;
        design.Lv_HygienFlowCopy =
            noLevels ? PerDayPart<float>{designFlow, designFlow} : design.scheduledFlow;
        return;
    }
    // A schedule without points has the full level for its means, so the means need no scaling to the new
    // full level first.
    const PerDayPart<float> mean = scheduleAtDesignFlow(schedule, flows, designFlow);
    for (DayPart part : dayParts) design.FanShare(part) = mean(part) / (designFlow + 0.0001);
    design.Lv_HygienFlowCopy = flows.Bv_HygienFlow;
}

float chosenDesignFlow(const ClimateControl& control, float computedFlow) {
    const AirFlowSettings& flows = control.flows;
    if (!hasConditionedSupply(control.supplyAir)) return flows.Bv_SupplyAirFlow_Max;
    switch (flows.Bl_UserFlowSel) {
        case DesignFlowChoice::Computed: return computedFlow;
        case DesignFlowChoice::ComputedUpToMax: return std::min(computedFlow, flows.Bv_SupplyAirFlow_Max);
        case DesignFlowChoice::Max: return flows.Bv_SupplyAirFlow_Max;
    }
    return flows.Bv_SupplyAirFlow_Dim;  // the run has warned of such a choice already
}

double loadInWarmestClass(const Project& draft, const ClimateClass& climate, const Run& last, DayType dayType,
                          float roomTemp) {
    const DesignCase design{draft, climate, last, last.day(dayType), envelopeUAOf(draft, {})};
    return coolingLoad(design, Day, last.statistics.Kl_HighClass(WholeDay), roomTemp);
}

/// The same with the warmest class's losses at its limits rather than where the last run left the room.
double loadInWarmestClassAtLimits(const Project& draft, const ClimateClass& climate, const Run& last,
                                  DayType dayType, float roomTemp) {
    const int warmest = last.statistics.Kl_HighClass(WholeDay);
    const EnvelopeUA ua = envelopeUAOf(draft, {});
    DayTypeTables tables = last.day(dayType);
    setDesignLossCoeffs(draft, dayType, ua, tables, warmest);
    return coolingLoad({draft, climate, last, tables, ua}, Day, warmest, roomTemp);
}

/// The design flow, and the design cooling flow before a limit on the cooling power.
struct DesignSearch {
    float flow;
    float unlimitedCoolFlow;
};

DesignSearch searchDesignFlow(DayTypePass& pass, int c, DayPart part) {
    SystemModel model{pass};
    SetClassLossCoeffs(model, c);
    const float highest = model.setPoints.Lv_InDoorTemp_Max(part, c);
    const double load =
        coolingLoad({pass.project, pass.climate, pass.run, pass.tables, model.ua}, part, c, highest);

    float flow = model.control.flows.Bv_SupplyAirFlow_Max;
    if (highest <= noLimitAbove) {
        flow = FlowForMaxIndoorTemp(load, highest, model.control.supplyAir.Bv_SupplyAirTemp_low);
        SupplyAirCalc(model, c);
    }
    if (!(flow >= 0)) flow = 1;
    const float unlimitedCoolFlow = setDesignCoolFlow(model, part, c, load);
    applyFanSchedule(model, flow);
    return {flow, unlimitedCoolFlow};
}

}  // namespace

float CalcFanAirFlow(DayTypePass& pass, int c, DayPart part) { return searchDesignFlow(pass, c, part).flow; }

void designWaterCooling(DayTypePass& pass) {
    const int warmest = pass.statistics.Kl_HighClass(Day);
    const float unlimitedCoolFlow = searchDesignFlow(pass, warmest, Day).unlimitedCoolFlow;

    const SystemModel model{pass};
    if (!coolingIsLimited(model)) return;
    const CoolingLimit limit = coolingLimit(model, warmest);
    if (limit.flow < 0)  // The cooling limit is below what the hygiene air takes
        pass.warn(Strings(1295) + formatNumber(limit.hygieneAirPower, u"0"));
    else  // The design cooling flow, and the flow that the cooling limit allows
        pass.warn(Strings(1296) + formatNumber(unlimitedCoolFlow, u"0.0") +
                  " newflow=" + formatNumber(limit.flow, u"0.0"));
}

void DesignBuildingFlows(DayTypePass& pass, float computedFlow) {
    SystemModel model{pass};
    AirFlowSettings& flows = model.control.flows;
    if (model.type == SystemType::None) {
        flows.Bv_SupplyAirFlow_Dim = model.design.Bv_MinFlowRun = 0;
        return;
    }
    const bool variable = model.type == SystemType::VariableAirVolume;
    if (variable || model.type == SystemType::ConstantAirVolume) {
        flows.Bv_SupplyAirFlow_Dim = chosenDesignFlow(model.control, computedFlow);
        model.design.Bv_MinFlowRun = variable ? flows.olderMinFlow : flows.Bv_MinFlow;
    }
    // The computed flow is kept as the full flow only: nothing reads an automatic flow beside it. The minimum
    // flow of a variable system is always taken in its older form, so no other unit reaches here.
    if (variable && flows.Bl_UserFlowSel == DesignFlowChoice::Computed)
        flows.Bv_SupplyAirFlow_Max = flows.Bv_SupplyAirFlow_Dim;
    if (model.type > SystemType::NaturalDraught) return;  // a type the run cannot calculate
    flows.Bv_SupplyAirFlow_Dim = std::max(flows.Bv_SupplyAirFlow_Dim, largerHygieneFlow(flows));
}

float designAirFlow(const Project& draft, const ClimateClass& climate, const Run& last, DayType dayType) {
    const ClimateControl& control = draft.control(dayType);
    const float highest = control.setPoints.Lv_MaxTillatenTemp(Day);
    if (highest > noLimitAbove) return control.flows.Bv_SupplyAirFlow_Max;
    return FlowForMaxIndoorTemp(loadInWarmestClass(draft, climate, last, dayType, highest), highest,
                                control.supplyAir.Bv_SupplyAirTemp_low);
}

/// Asking changes nothing: the fan shares, the hygiene flows and the supply air are the run's, set from the
/// design flow it chooses. Writing the fan schedule's means of the flow asked for over a constant-flow
/// system's hygiene flows would replace flows the user typed. The design search has no message of its own
/// for the developer's mode, so none is shown in it either. An error below it is a fault of the program, not
/// of the input (the search reads only checked tables), so it goes on to the window that asked rather than
/// being answered with a flow of 0 that would look like a result.
float CalcFlowForMaxTemp(const Project& draft, const ClimateClass& climate, const Run& last, DayType dayType,
                         float highestIndoorTemp) {
    const ClimateControl& control = draft.control(dayType);
    const double rise = highestIndoorTemp - control.supplyAir.Bv_SupplyAirTemp_low;
    const double flow =
        highestIndoorTemp > noLimitAbove || rise <= 0
            ? control.flows.Bv_SupplyAirFlow_Max
            : airFlowFor(loadInWarmestClassAtLimits(draft, climate, last, dayType, highestIndoorTemp), rise);
    return flow >= 0 ? flow : 1;
}

float automaticFullFlow(const Project& project, const ClimateClass& climate, const Run& last, DayType dayType,
                        float supplyTemp) {
    Project trial = project;
    trial.control(dayType).supplyAir.Bv_SupplyAirTemp_low = supplyTemp;
    Run run = last;
    const RunOptions options;
    DayTypePass pass{trial, climate, options, dayType, run};
    CalcDirectionUA(pass);
    return CalcFanAirFlow(pass, run.statistics.Kl_HighClass(Day), Day);
}

float AirHeatFlowSolve(AirHeatUnknown unknown, bool raised, AirHeat& air) {
    const float k = raised ? 1.3f : 1;
    const float rise = air.Thi - air.Tlo;
    switch (unknown) {
        case AirHeatUnknown::Power:
            return air.power = air.flow > 0 && rise > 0 ? k * 1215.6f / 1000 * air.flow * rise : 0;
        case AirHeatUnknown::Flow:
            return air.flow = air.power > 0 && rise > 0 ? 1000 * air.power / rise / 1215.6f / k : 0;
        case AirHeatUnknown::LowTemp:
            return air.Tlo = air.flow > 0 && air.power > 0 ? air.Thi - air.power / (k * 1.2156f * air.flow)
                                                           : air.Thi;
        case AirHeatUnknown::Difference:
            return air.flow > 0 && air.power > 0 ? air.power / (k * 1.2156f * air.flow) : 0;
    }
    return 0;
}
