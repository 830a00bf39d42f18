/*
 * Solves the steady heat balance of a room both ways: the temperature it settles at with a given
 * air supply, and the flow that holds a given temperature. The overloads taking a day part and
 * class build an UnventilatedRoom, look up the base or largest flow, and hand both to the inline
 * versions in the header. For constant-air-volume systems the header first lowers the supply
 * temperature through reachableSupplyTemp.
 */
#include "engine/ventilation/room_temperature.h"

#include "engine/ventilation/air.h"
#include "engine/ventilation/building_losses.h"
#include "engine/ventilation/class_flows.h"
#include "engine/ventilation/system_model.h"
#include "engine/ventilation/temperature_course.h"

float reachableSupplyTemp(const SystemModel& model, DayPart part, int c, AirSupply air, float intakeTemp) {
    const PowerLimits& limits = model.control.powerLimits;
    if (!limits.inUse || !limits.Bv_PowerLimitOn(Coil::Heating) || intakeTemp >= air.temp || air.flow <= 0)
        return air.temp;
    // The coil is sized against the extract air that the set-points ask for, not what the last pass found.
    const double exhaust = model.setPoints.Lv_ExhaustTemp(part, c);
    // Recovery closes its percentage of the gap between intake and exhaust, so 2 °C against 22 °C
    // at 60 % gains 12 K before the coil adds anything.
    const double recovered = (exhaust - intakeTemp) * model.control.recovery.Bv_Verkningsgrad / 100;
    const double power = limits.Bv_PowerLimitValue(Coil::Heating) * 1000 / model.area;
    return std::min<float>(air.temp, intakeTemp + recovered + airTempRise(power, air.flow));
}

float RoomTempForAir(const SystemModel& model, DayPart part, int c, AirSupply air, float assumedRoomTemp,
                     float leakTemp) {
    return RoomTempForAir(model, unventilatedRoom(model, part, c, assumedRoomTemp, leakTemp), air);
}

float RoomTempAtBaseFlow(SystemModel& model, DayPart part, int c, float leakTemp) {
    return RoomTempAtBaseFlow(model, {model, part, c, leakTemp});
}

float RoomTempAtBaseFlow(SystemModel& model, const UnventilatedRoom& room) {
    return std::max(RoomTempAtHygieneFlow(model, room), RoomTempWithWaterCooling(model, room));
}

float RoomTempAtHygieneFlow(SystemModel& model, const UnventilatedRoom& room) {
    return RoomTempAtHygieneFlow(model, room, MinFlowAtTemp(model, room.part, room.c));
}

float RoomTempAtMaxFlow(SystemModel& model, DayPart part, int c, float leakTemp, float supplyTemp) {
    return RoomTempAtMaxFlow(model, {model, part, c, leakTemp}, supplyTemp);
}

float RoomTempAtMaxFlow(SystemModel& model, const UnventilatedRoom& room, float supplyTemp) {
    return RoomTempAtMaxFlow(model, room, supplyTemp, MaxFlowAtTemp(model, room.part, room.c));
}

float FlowForRoomTemp(const SystemModel& model, DayPart part, int c, float roomTemp, float supplyTemp,
                      float leakTemp) {
    constexpr double sameTemp = 0.0001;           // K
    constexpr double fallbackConductance = 1000;  // W/K, where no flow would do
    const SteadyRoom room = unventilatedRoom(model, part, c, roomTemp, leakTemp);
    // A room that settles at the supply temperature by itself cannot be moved by that air,
    // whatever the flow.
    if (std::abs(room.equilibrium() - supplyTemp) < sameTemp) return 0;
    const double rise = static_cast<double>(roomTemp) - supplyTemp;
    // The air must carry off the surplus: 300 W at 25 °C with supply at 15 °C takes 30 W/K. Supply
    // at 28 °C gives -100 W/K, which the last line turns into no flow.
    const double conductance =
        std::abs(rise) < sameTemp ? fallbackConductance : room.surplusAt(roomTemp) / rise;
    return std::max(airFlowFor(conductance / model.area, 1), 0.0);
}
