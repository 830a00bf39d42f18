#include "engine/ventilation/room_temperature.h"

#include "engine/ventilation/air.h"
#include "engine/ventilation/building_losses.h"
#include "engine/ventilation/class_flows.h"
#include "engine/ventilation/system_model.h"
#include "engine/ventilation/temperature_course.h"

namespace {

SteadyRoom unventilatedRoom(const SystemModel& model, DayPart part, int c, float roomTemp, float leakTemp) {
    SteadyRoom room{.gain = model.area * model.gains.total(part, c)};
    room.add(leakageUA(model, part, c, roomTemp), leakTemp);
    room.add(model.ua.toOutdoorAir(), classTemperature(c));
    room.add(model.ua.base, model.baseTemp(part, c));
    room.add(model.ua.adjacentArea, model.project.adjacentArea.storedTemperature(part));
    return room;
}

/// A building with an air-handling unit is taken to be at its set-point, any other where it was last found.
float assumedRoomTemp(const SystemModel& model, DayPart part, int c) {
    return drawsOutdoorAir(model.type) ? model.system.Lv_ClassIndoorTemp(part, c)
                                       : model.setPoints.Lv_InDoorTemp_Set(part, c);
}

/// The supply temperature that a heating battery of limited power can reach.
float reachableSupplyTemp(const SystemModel& model, DayPart part, int c, AirSupply air, float intakeTemp) {
    const PowerLimits& limits = model.control.powerLimits;
    if (!limits.inUse || !limits.Bv_PowerLimitOn(Coil::Heating) || intakeTemp >= air.temp || air.flow <= 0)
        return air.temp;
    const double exhaust = model.setPoints.Lv_ClassRefIndoorTemp(part, c);
    const double recovered = (exhaust - intakeTemp) * model.control.recovery.Bv_Verkningsgrad / 100;
    const double power = limits.Bv_PowerLimitValue(Coil::Heating) * 1000 / model.area;
    return std::min<float>(air.temp, intakeTemp + recovered + airTempRise(power, air.flow));
}

/// Where nothing holds the rooms down, the water cooling has nothing to hold them at.
bool waterCoolingRuns(const SystemModel& model, DayPart part, int c) {
    return model.type == SystemType::WaterBorneCooling &&
           (part == DayPart::Day || model.control.fans.Bv_NightFan) && !model.setPoints.warmsFreely(part, c);
}

AirSupply waterCoolingAsAir(const SystemModel& model) {
    return {model.design.Bv_DesignCoolFlow, model.design.Bv_DesignSupplyTemp};
}

}  // namespace

float RoomTempForAir(const SystemModel& model, DayPart part, int c, AirSupply air, float assumedRoomTemp,
                     float leakTemp) {
    const HotWater_Class& hotWater = model.project.hotWaterModel;
    SteadyRoom room = unventilatedRoom(model, part, c, assumedRoomTemp, leakTemp);
    room.add(airConductance(air.flow) * model.area, air.temp);
    room.add(hotWater.HeatBalance / model.area / 100, hotWater.HotWatertemp);
    return room.equilibrium();
}

float RoomTempAtBaseFlow(SystemModel& model, DayPart part, int c, float leakTemp) {
    return std::max(RoomTempAtHygieneFlow(model, part, c, leakTemp),
                    RoomTempWithWaterCooling(model, part, c, leakTemp));
}

float RoomTempAtHygieneFlow(SystemModel& model, DayPart part, int c, float leakTemp) {
    const AirSupply air{MinFlowAtTemp(model, part, c), model.system.InAirTemp_Room(part, c)};
    return RoomTempForAir(model, part, c, air, assumedRoomTemp(model, part, c), leakTemp);
}

float RoomTempWithWaterCooling(const SystemModel& model, DayPart part, int c, float leakTemp) {
    if (!waterCoolingRuns(model, part, c)) return -noTempLimit;
    return RoomTempForAir(model, part, c, waterCoolingAsAir(model), assumedRoomTemp(model, part, c),
                          leakTemp);
}

float RoomTempAtMaxFlow(SystemModel& model, DayPart part, int c, float leakTemp, float supplyTemp) {
    AirSupply air{MaxFlowAtTemp(model, part, c), supplyTemp};
    if (model.type == SystemType::ConstantAirVolume)
        air.temp = reachableSupplyTemp(model, part, c, air, leakTemp);
    if (waterCoolingRuns(model, part, c)) air = waterCoolingAsAir(model);
    return RoomTempForAir(model, part, c, air, assumedRoomTemp(model, part, c), leakTemp);
}

float FlowForRoomTemp(const SystemModel& model, DayPart part, int c, float roomTemp, float supplyTemp,
                      float leakTemp) {
    constexpr double sameTemp = 0.0001;           // K
    constexpr double fallbackConductance = 1000;  // W/K, where no flow would do
    const SteadyRoom room = unventilatedRoom(model, part, c, roomTemp, leakTemp);
    if (std::abs(room.equilibrium() - supplyTemp) < sameTemp) return 0;
    const double rise = static_cast<double>(roomTemp) - supplyTemp;
    const double conductance =
        std::abs(rise) < sameTemp ? fallbackConductance : room.surplusAt(roomTemp) / rise;
    return std::max(airFlowFor(conductance / model.area, 1), 0.0);
}
