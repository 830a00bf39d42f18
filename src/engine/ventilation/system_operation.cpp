#include "engine/ventilation/system_operation.h"

#include "core/rounding.h"
#include "engine/ventilation/air.h"
#include "engine/ventilation/building_losses.h"
#include "engine/ventilation/class_flows.h"
#include "engine/ventilation/day_cycle.h"
#include "engine/ventilation/night_cooling.h"
#include "engine/ventilation/room_temperature.h"
#include "engine/ventilation/system_model.h"
#include "engine/ventilation/temperature_course.h"

namespace {

using enum DayPart;

/// Above this storage figure the room does not follow day and night at all.
constexpr float veryHeavyStorage = 20e6f;

float meanOutdoorTemp(const SystemModel& model, int c) {
    return wholeDayMean(model.outdoorTemp(Day, c), model.outdoorTemp(Night, c));
}

float lowerLimit(SystemModel& model, DayPart part, int c) {
    const ActiveNightCooling& nightCooling = model.project.AktivNattKyla;
    if (part == Night && IsForcedNightCoolOn(model, c) && !nightCooling.IndoorTempMinSet)
        return nightCooling.IndoorTempMin;
    return model.setPoints.Lv_InDoorTemp_Min(part, c);
}

/// Without a system the room is simply held between its limits. Gives those temperatures.
PerDayPart<float> operateWithoutSystem(SystemModel& model, int c) {
    PerDayPart<float> room;
    for (DayPart part : dayParts) {
        const float free = RoomTempAtBaseFlow(model, part, c, meanOutdoorTemp(model, c));
        // The night is heated to the class's own lower limit even where forced night cooling would allow a
        // lower one: there are no fans to cool with.
        const float heatedTo = part == Night ? model.setPoints.Lv_InDoorTemp_Min(Night, c) : -noTempLimit;
        const float lowest = lowerLimit(model, part, c);
        const float held = std::max(free, heatedTo);
        room(part) = held < lowest ? lowest : std::min(held, model.setPoints.Lv_InDoorTemp_Set(Day, c));
        model.system.Lv_ClassIndoorTemp(part, c) = room(part);
        model.system.heatedShare(part, c) = free < std::max(lowest, heatedTo) ? 1 : 0;
    }
    model.system.highestIndoorTemp(c) = std::max(room(Day), room(Night));
    model.system.lowestIndoorTemp(c) = std::min(room(Day), room(Night));
    model.system.Lv_ClassPattern(c).nightCooling = false;  // there are no fans to cool with
    return room;
}

}  // namespace

double Bv_InternalSurfaceArea(const Building& building) {
    double area =
        2 * building.Bv_Floor.aboveGround * std::max(std::floor(building.Bv_Floor.areaPerStorey), 0.f);
    for (const Wall& wall : building.walls.Bv_Wall) area += wall.area;
    return area;
}

namespace {

/// How fast the room nears its equilibrium, 1/h: heat reaches a decimetre of the structure through the inner
/// surfaces (2.5 W/m²K) and with the ventilation air.
float storageRate(const SystemModel& model, float flow) {
    const double ventilation = divideOr(airConductance(flow) * model.area, model.innerSurface);
    return (2.5 + ventilation) / (model.building.Lv_MaxStoreEffekt * 0.1 / 3600);
}

/// The storage rate at `flow` and the progress with it, kept in `kept` for the next class.
const StorageAtFlow& storageAt(const SystemModel& model, StorageAtFlow& kept, DayPart part, float flow) {
    const float storage = model.building.Lv_MaxStoreEffekt;
    if (kept.known && sameBits(kept.flow, flow) && sameBits(kept.storage, storage)) return kept;
    kept = {.known = true, .flow = flow, .storage = storage, .rate = storageRate(model, flow)};
    kept.progress = progressInWholePart(kept.rate, part);
    return kept;
}

void findFlows(SystemModel& model, DayPart part, int c, PhaseBasis& basis) {
    basis.supplied.known = false;  // found with the flows
    basis.baseFlow = MinFlowAtTemp(model, part, c);
    basis.maxFlow = MaxFlowAtTemp(model, part, c, basis.baseFlow);
    const StorageAtFlow& atBaseFlow = storageAt(model, model.atBaseFlow(part), part, basis.baseFlow);
    basis.baseFlowRate = atBaseFlow.rate;
    basis.baseFlowProgress = atBaseFlow.progress;
    const StorageAtFlow& atMaxFlow = storageAt(model, model.atMaxFlow(part), part, basis.maxFlow);
    basis.maxFlowRate = atMaxFlow.rate;
    basis.maxFlowProgress = atMaxFlow.progress;
    basis.baseFlowUA = airUA(model, basis.baseFlow);
    basis.maxFlowUA = airUA(model, suppliedMaxFlow(model, basis.waterCooled, basis.maxFlow));
}

/// The lowest class stands in for the one below it, whose room temperatures decide whether forced night
/// cooling runs, so only the classes above it keep their basis.
PhaseBasis& basisFor(SystemModel& model, DayPart part, int c) {
    PhaseBasis& basis = model.phaseBasis(part);
    if (basis.known && basis.c == c) {
        if (!basis.flowsKept) findFlows(model, part, c, basis);
        return basis;
    }
    basis = {.known = c != TempClasses::first,
             .c = c,
             .leakTemp = meanOutdoorTemp(model, c),
             .lowerLimit = lowerLimit(model, part, c),
             .waterCooled = waterCoolingRuns(model, part, c),
             .flowsKept = !baseFlowFollowsRoom(model, part, c)};
    findFlows(model, part, c, basis);
    return basis;
}

/// The rooms of a phase with their air, as the class's visit before found them unless the leakage or the
/// supply temperature has changed since. `withHygiene`: with the base flow too.
const SuppliedRooms& suppliedRoomsFor(SystemModel& model, PhaseBasis& basis, DayPart part, int c,
                                      bool withHygiene) {
    SuppliedRooms& rooms = basis.supplied;
    const float supplyTemp = model.system.InAirTemp_Room(part, c);
    const double leakage = leakageUA(model, part, c, assumedRoomTemp(model, part, c));
    if (rooms.known && sameBits(rooms.leakage, leakage) && sameBits(rooms.supplyTemp, supplyTemp))
        return rooms;

    const SteadyRoom exchange = exchangeOf(model, part, c, leakage, basis.leakTemp);
    const AirSupply maxAir =
        airAtMaxFlow(model, part, c, basis.leakTemp, basis.waterCooled, basis.maxFlow, supplyTemp);
    rooms = {.known = true,
             .leakage = leakage,
             .supplyTemp = supplyTemp,
             .atMaxFlow = withAir(model, exchange, maxAir, basis.maxFlowUA)};
    if (withHygiene)
        rooms.atHygieneFlow = withAir(model, exchange, {basis.baseFlow, supplyTemp}, basis.baseFlowUA);
    return rooms;
}

/// The room's temperature with its gains, `gain` W.
float equilibriumWith(SteadyRoom room, double gain) {
    room.gain = gain;
    return room.equilibrium();
}

/// Sets up a day part as a phase in `phase`, which is as a new one, and finds the temperature that the system
/// would hold in it.
void setUpPhase(SystemModel& model, DayPart part, int c, DayCycle& cycle, Phase& phase) {
    PhaseBasis& basis = basisFor(model, part, c);
    const bool waterBorne = model.type == SystemType::WaterBorneCooling;
    const bool variesCooling = waterBorne || model.type == SystemType::VariableAirVolume;

    phase.part = part;
    phase.lowerLimit = basis.lowerLimit;
    const SuppliedRooms& rooms = suppliedRoomsFor(model, basis, part, c, variesCooling);
    const double gain = model.area * model.gains.total(part, c);
    phase.maxFlowTemp = equilibriumWith(rooms.atMaxFlow, gain);
    phase.baseFlowTemp = phase.maxFlowTemp;
    if (variesCooling) {
        const float hygiene = equilibriumWith(rooms.atHygieneFlow, gain);
        // Where the water cooling runs, it is the largest flow.
        const float waterCooled = basis.waterCooled ? phase.maxFlowTemp : -noTempLimit;
        phase.baseFlowTemp = std::max(hygiene, waterCooled);
        // Water cooling taken as air that is warmer than the room would be with its hygiene air warms it all
        // along, as radiators holding it at its lower limit would.
        if (waterBorne && waterCooled > hygiene) phase.heatedThroughout = true;
    }
    if (waterBorne && part == Day && phase.baseFlowTemp < phase.lowerLimit) {
        phase.baseFlowTemp = phase.lowerLimit;
        phase.heatedThroughout = true;
    }
    phase.flowCools = phase.baseFlowTemp - phase.maxFlowTemp >= 0.1f;
    phase.baseFlowRate = basis.baseFlowRate;
    phase.baseFlowProgress = basis.baseFlowProgress;
    phase.maxFlowRate = basis.maxFlowRate;
    phase.maxFlowProgress = basis.maxFlowProgress;
    phase.stepHours = {.before = phase.hours()};
    phase.timeToLimit = model.system.Lv_TimeToLimit(part, c);

    const bool waterOff = waterBorne && part == Night && !model.control.fans.Bv_NightFan;
    float& held = cycle.systemTemp(part) = std::max(phase.baseFlowTemp, phase.lowerLimit);
    if (variesCooling && held > cycle.setPoint && !(waterOff && phase.maxFlowTemp >= cycle.setPoint))
        held = std::max(phase.maxFlowTemp, cycle.setPoint);
    if (waterBorne && !waterOff)
        phase.maxFlowTemp = std::min(phase.maxFlowTemp, model.setPoints.Lv_InDoorTemp_Max(part, c));
}

bool nightIsWarmer(const DayCycle& cycle, const Phase& day, const Phase& night) {
    const bool dayHolds = day.maxFlowTemp <= cycle.setPoint;
    const bool nightHolds = night.maxFlowTemp <= cycle.setPoint;
    if (dayHolds != nightHolds) return dayHolds;
    if (dayHolds) return cycle.systemTemp(Day) + 0.01f <= cycle.systemTemp(Night);
    return day.maxFlowTemp + 0.01f <= night.maxFlowTemp;
}

DayCycle& dayCycleFor(SystemModel& model, int c) {
    DayCycle& cycle = model.cycle;
    cycle.startAfresh(model.setPoints.Lv_InDoorTemp_Set(Day, c), model.system.operatingMode(c));
    for (DayPart part : dayParts) cycle.heatingSetPoint(part) = model.setPoints.Lv_InDoorTemp_Min(part, c);
    setUpPhase(model, Day, c, cycle, cycle.first);
    setUpPhase(model, Night, c, cycle, cycle.second);
    if (nightIsWarmer(cycle, cycle.first, cycle.second)) std::swap(cycle.first, cycle.second);
    cycle.pattern.nightCooling = IsForcedNightCoolOn(model, c);
    return cycle;
}

void settleAsOneMean(DayCycle& cycle) {
    float room = wholeDayMean(cycle.phaseOf(Day).baseFlowTemp, cycle.phaseOf(Night).baseFlowTemp);
    if (room > cycle.setPoint) room = std::max(cycle.first.maxFlowTemp, cycle.setPoint);
    cycle.first.mean = cycle.second.mean = std::max(room, cycle.first.lowerLimit);
    cycle.highest = cycle.lowest = cycle.first.lowerLimit;
    for (Phase* phase : {&cycle.first, &cycle.second})
        phase->hoursAtLowerLimit = room <= cycle.first.lowerLimit ? phase->hours() : 0;
}

/// A constant-volume unit that is otherwise stopped at night cools only until the room is cold enough.
void limitNightCoolingTime(const SystemModel& model, DayCycle& cycle) {
    if (model.type != SystemType::ConstantAirVolume || !cycle.pattern.nightCooling ||
        model.project.AktivNattKyla.Lowtempaction != LowTempAction::ReduceToHygieneFlow ||
        model.control.fans.Bv_NightFan)
        return;
    Phase& night = cycle.phaseOf(Night);
    const std::optional<float> fullFlow = fullNightFlowHours(cycle);
    // A night that never gets cold enough runs at full flow to its end; the hours below the set-point stay
    // as the day's course left them.
    night.timeToLimit = fullFlow.value_or(hoursPerDay(Night));
    if (fullFlow) night.stepHours.before = *fullFlow;
}

/// What the next visit to the class starts from, and the exports of a floating room, which stay as they fall.
void storeCycle(SystemTables& system, int c, const DayCycle& cycle) {
    for (const Phase* phase : {&cycle.first, &cycle.second}) {
        system.Lv_ClassIndoorTemp(phase->part, c) = phase->mean;
        system.Lv_TimeToLimit(phase->part, c) = phase->timeToLimit;
    }
    system.highestIndoorTemp(c) = cycle.highest;
    system.lowestIndoorTemp(c) = cycle.lowest;
    system.operatingMode(c) = cycle.mode;
    if (cycle.mode != OperatingMode::Floating) return;

    using enum ClassVariable;
    system.Pv_ExportVar(FloatingHighest, c) = cycle.highest;
    system.Pv_ExportVar(FloatingEquilibrium, c) = cycle.second.baseFlowTemp;
    system.Pv_ExportVar(FloatingLowest, c) = cycle.lowest;
    system.Pv_ExportVar(FloatingFirstMean, c) = cycle.first.mean;
    system.Pv_ExportVar(FloatingSecondMean, c) = cycle.second.mean;
}

/// Gives the temperatures that the system aims for.
PerDayPart<float> operateWithStorage(SystemModel& model, int c) {
    DayCycle& cycle = dayCycleFor(model, c);
    if (model.building.Lv_MaxStoreEffekt > veryHeavyStorage)
        settleAsOneMean(cycle);
    else
        settleDayCycle(cycle);
    limitNightCoolingTime(model, cycle);
    storeCycle(model.system, c, cycle);
    return cycle.systemTemp;
}

/// The room temperatures as the system left them, before any airing.
void exportRoomTemperatures(SystemTables& system, int c, const PerDayPart<float>& room) {
    using enum ClassVariable;
    system.Pv_ExportVar(LowestRoomTemp, c) = system.lowestIndoorTemp(c);
    system.Pv_ExportVar(HighestRoomTemp, c) = system.highestIndoorTemp(c);
    system.Pv_ExportVar(DayRoomTemp, c) = room(Day);
    system.Pv_ExportVar(NightRoomTemp, c) = room(Night);
}

/// On warm days people open the windows, which mixes outdoor air into the room by day.
void airOnWarmDays(SystemModel& model, int c) {
    const float outdoor = meanOutdoorTemp(model, c);
    if (outdoor <= 10) return;
    const int band = outdoor > 20 ? 2 : outdoor > 15 ? 1 : 0;
    const double share = model.control.Lv_extrem(Day, band) / 100.0;
    float& room = model.system.Lv_ClassIndoorTemp(Day, c);
    room = (1 - share) * room + share * model.outdoorTemp(Day, c);
}

}  // namespace

void StoreClassCourse(SystemModel& model, int c) {
    SystemTables& system = model.system;
    if (c != TempClasses::first) StoreClassBalanceTemps(model, c, model.balanceBasis);
    exportRoomTemperatures(system, c, model.balanceBasis.room);
    if (model.type == SystemType::None) return;  // held between its limits, which it stores as it goes
    const DayCycle& cycle = model.cycle;
    for (const Phase* phase : {&cycle.first, &cycle.second}) {
        system.Lv_FlowStepHours(phase->part, c) = phase->stepHours;
        system.heatedShare(phase->part, c) =
            phase->heatedThroughout ? 1 : phase->hoursAtLowerLimit / phase->hours();
    }
    system.Lv_ClassPattern(c) = cycle.pattern;
}

void OperateSystemForClass(SystemModel& model, int c) {
    const PerDayPart<float> systemTemp =
        model.type == SystemType::None ? operateWithoutSystem(model, c) : operateWithStorage(model, c);

    SystemTables& system = model.system;
    ClassTable& room = system.Lv_ClassIndoorTemp;
    if (std::abs(room(Day, c) - room(Night, c)) < 0.005f) room(Night, c) = room(Day, c);
    BalanceBasis& basis = model.balanceBasis;
    for (DayPart part : dayParts) {
        basis.room(part) = room(part, c);
        basis.systemTemp(part) = systemTemp(part);
        basis.lossCoeff(part) = system.Lv_LossCoeff(part, c);
        basis.invLossCoeff(part) = system.Lv_InvLossCoeff(part, c);
    }
    // Forced night cooling looks at the lowest class's own balance temperatures between its visits.
    if (c == TempClasses::first) StoreClassBalanceTemps(model, c, basis);
    airOnWarmDays(model, c);
}
