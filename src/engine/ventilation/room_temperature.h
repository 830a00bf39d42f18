#pragma once

// The temperature at which a room settles when only air heats or cools it, and the flow that holds a given
// temperature. Temperatures are °C, flows l/s·m²; `leakTemp` is that of the air that leaks in.

#include <cmath>

#include "core/indices.h"
#include "engine/ventilation/air.h"
#include "engine/ventilation/system_model.h"
#include "engine/ventilation/temperature_course.h"

struct AirSupply {
    float flow;
    float temp;
};

/// With the given air. The leakage is reckoned with the room at `assumedRoomTemp`.
float RoomTempForAir(const SystemModel& model, DayPart part, int c, AirSupply air, float assumedRoomTemp,
                     float leakTemp);

/// The room of one day part and class with all its exchange but the air supplied, the leakage reckoned at the
/// room temperature assumed for it. Made once for the several supplies that a class tries.
struct UnventilatedRoom {
    inline UnventilatedRoom(const SystemModel& model, DayPart part, int c, float leakTemp);
    /// The same with it known whether the water cooling runs.
    inline UnventilatedRoom(const SystemModel& model, DayPart part, int c, float leakTemp, bool waterCooled);
    DayPart part;
    int c;
    float leakTemp;
    SteadyRoom room;
    bool waterCooled;  ///< water-borne cooling runs, and stands for the largest flow
};

/// Water-borne cooling runs in the class: something holds its rooms down, and the unit runs in the day part.
inline bool waterCoolingRuns(const SystemModel& model, DayPart part, int c);

/// With the given air, in a room without it.
inline float RoomTempForAir(const SystemModel& model, SteadyRoom room, AirSupply air);
/// The same with the air's conductance known, W/K.
inline float RoomTempForAir(const SystemModel& model, SteadyRoom room, AirSupply air, double airUA);
/// The conductance of a flow, W/K.
inline double airUA(const SystemModel& model, float flow);

/// With the system's base flow: the hygiene flow, or the water cooling taken as air where it runs and leaves
/// the room warmer.
float RoomTempAtBaseFlow(SystemModel& model, DayPart part, int c, float leakTemp);
float RoomTempAtBaseFlow(SystemModel& model, const UnventilatedRoom& room);
float RoomTempAtHygieneFlow(SystemModel& model, const UnventilatedRoom& room);
/// The same with the base flow known, l/s·m².
inline float RoomTempAtHygieneFlow(const SystemModel& model, const UnventilatedRoom& room, float baseFlow);
/// The same with its conductance known, W/K.
inline float RoomTempAtHygieneFlow(const SystemModel& model, const UnventilatedRoom& room, float baseFlow,
                                   double baseFlowUA);
/// With the water cooling taken as air; far below any room where it does not run.
inline float RoomTempWithWaterCooling(const SystemModel& model, const UnventilatedRoom& room);

/// With its largest flow, supplied at `supplyTemp`. Water-borne cooling counts as a flow of cold air.
float RoomTempAtMaxFlow(SystemModel& model, DayPart part, int c, float leakTemp, float supplyTemp);
float RoomTempAtMaxFlow(SystemModel& model, const UnventilatedRoom& room, float supplyTemp);
/// The same with the largest flow known, l/s·m².
inline float RoomTempAtMaxFlow(const SystemModel& model, const UnventilatedRoom& room, float supplyTemp,
                               float maxFlow);
/// The same with the conductance of the air in effect known, W/K: that of the water cooling where it runs.
inline float RoomTempAtMaxFlow(const SystemModel& model, const UnventilatedRoom& room, float supplyTemp,
                               float maxFlow, double suppliedUA);
/// The flow in effect at the largest flow: the water cooling's where it runs, l/s·m².
inline float suppliedMaxFlow(const SystemModel& model, bool waterCooled, float maxFlow);

/// The flow that holds the room at `roomTemp`; 0 if air at `supplyTemp` is of no help.
float FlowForRoomTemp(const SystemModel& model, DayPart part, int c, float roomTemp, float supplyTemp,
                      float leakTemp);

// The room temperatures that every visit to a class works out several times, in line.

inline SteadyRoom exchangeOf(const SystemModel& model, DayPart part, int c, double leakage, float leakTemp);

/// The room of one day part and class without the air supplied, the leakage reckoned with the room at
/// `roomTemp`.
inline SteadyRoom unventilatedRoom(const SystemModel& model, DayPart part, int c, float roomTemp,
                                   float leakTemp) {
    const double gain = model.area * model.gains.total(part, c);
    SteadyRoom room = exchangeOf(model, part, c, leakageUA(model, part, c, roomTemp), leakTemp);
    room.gain = gain;
    return room;
}

/// The same without its gains, with the leakage known, W/K.
inline SteadyRoom exchangeOf(const SystemModel& model, DayPart part, int c, double leakage, float leakTemp) {
    KeptExchange& kept = model.keptExchange(part);
    if (!kept.known || kept.c != c || !sameBits(kept.leakage, leakage) ||
        !sameBits(kept.leakTemp, leakTemp)) {
        SteadyRoom exchange;
        exchange.add(leakage, leakTemp);
        exchange.add(model.ua.toOutdoorAir(), classTemperature(c));
        exchange.add(model.ua.base, model.baseTemp(part, c));
        exchange.add(model.ua.adjacentArea, model.project.adjacentArea.storedTemperature(part));
        kept = {.known = true,
                .c = c,
                .leakage = leakage,
                .leakTemp = leakTemp,
                .conductance = exchange.conductance,
                .weightedTemp = exchange.weightedTemp};
    }
    return {.conductance = kept.conductance, .weightedTemp = kept.weightedTemp};
}

/// A building with an air-handling unit is taken to be at its set-point, any other where it was last found.
inline float assumedRoomTemp(const SystemModel& model, DayPart part, int c) {
    return drawsOutdoorAir(model.type) ? model.system.Lv_ClassIndoorTemp(part, c)
                                       : model.setPoints.Lv_InDoorTemp_Set(part, c);
}

/// The supply temperature that a heating battery of limited power can reach.
float reachableSupplyTemp(const SystemModel& model, DayPart part, int c, AirSupply air, float intakeTemp);

inline AirSupply waterCoolingAsAir(const SystemModel& model) {
    return {model.design.Bv_DesignCoolFlow, model.design.Bv_DesignSupplyTemp};
}

inline double airUA(const SystemModel& model, float flow) { return airConductance(flow) * model.area; }

/// The room with the given air, and the hot water that gives off heat in it.
inline SteadyRoom withAir(const SystemModel& model, SteadyRoom room, AirSupply air, double airUA) {
    room.add(airUA, air.temp);
    room.add(model.hotWaterUA, model.project.hotWaterModel.HotWatertemp);
    return room;
}

inline float RoomTempForAir(const SystemModel& model, SteadyRoom room, AirSupply air, double airUA) {
    return withAir(model, room, air, airUA).equilibrium();
}

inline float RoomTempForAir(const SystemModel& model, SteadyRoom room, AirSupply air) {
    return RoomTempForAir(model, room, air, airUA(model, air.flow));
}

// Where nothing holds the rooms down, the water cooling has nothing to hold them at.
inline bool waterCoolingRuns(const SystemModel& model, DayPart part, int c) {
    return model.type == SystemType::WaterBorneCooling &&
           (part == DayPart::Day || model.control.fans.Bv_NightFan) && !model.setPoints.warmsFreely(part, c);
}

inline UnventilatedRoom::UnventilatedRoom(const SystemModel& model, DayPart part, int c, float leakTemp)
    : UnventilatedRoom(model, part, c, leakTemp, waterCoolingRuns(model, part, c)) {}

inline UnventilatedRoom::UnventilatedRoom(const SystemModel& model, DayPart part, int c, float leakTemp,
                                          bool waterCooled)
    : part(part),
      c(c),
      leakTemp(leakTemp),
      room(unventilatedRoom(model, part, c, assumedRoomTemp(model, part, c), leakTemp)),
      waterCooled(waterCooled) {}

inline float RoomTempAtHygieneFlow(const SystemModel& model, const UnventilatedRoom& room, float baseFlow,
                                   double baseFlowUA) {
    return RoomTempForAir(model, room.room, {baseFlow, model.system.InAirTemp_Room(room.part, room.c)},
                          baseFlowUA);
}

inline float RoomTempAtHygieneFlow(const SystemModel& model, const UnventilatedRoom& room, float baseFlow) {
    return RoomTempAtHygieneFlow(model, room, baseFlow, airUA(model, baseFlow));
}

inline float RoomTempWithWaterCooling(const SystemModel& model, const UnventilatedRoom& room) {
    if (!room.waterCooled) return -noTempLimit;
    return RoomTempForAir(model, room.room, waterCoolingAsAir(model));
}

inline float suppliedMaxFlow(const SystemModel& model, bool waterCooled, float maxFlow) {
    return waterCooled ? waterCoolingAsAir(model).flow : maxFlow;
}

/// The air in effect at the largest flow, supplied at `supplyTemp` where the battery can reach it; the water
/// cooling taken as air where it runs.
inline AirSupply airAtMaxFlow(const SystemModel& model, DayPart part, int c, float leakTemp, bool waterCooled,
                              float maxFlow, float supplyTemp) {
    AirSupply air{maxFlow, supplyTemp};
    if (model.type == SystemType::ConstantAirVolume)
        air.temp = reachableSupplyTemp(model, part, c, air, leakTemp);
    if (waterCooled) air = waterCoolingAsAir(model);
    return air;
}

inline float RoomTempAtMaxFlow(const SystemModel& model, const UnventilatedRoom& room, float supplyTemp,
                               float maxFlow, double suppliedUA) {
    const AirSupply air =
        airAtMaxFlow(model, room.part, room.c, room.leakTemp, room.waterCooled, maxFlow, supplyTemp);
    return RoomTempForAir(model, room.room, air, suppliedUA);
}

inline float RoomTempAtMaxFlow(const SystemModel& model, const UnventilatedRoom& room, float supplyTemp,
                               float maxFlow) {
    return RoomTempAtMaxFlow(model, room, supplyTemp, maxFlow,
                             airUA(model, suppliedMaxFlow(model, room.waterCooled, maxFlow)));
}
