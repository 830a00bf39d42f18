/*
 * Decides class by class whether forced night cooling runs, and gives the supply temperature while
 * it does. The decision is remembered between calls as the lowest start temperature in the system
 * tables, so the order of the calls matters. The supply temperature is built up from the intake by
 * adding fan and duct heat, then held to the night cooling limits.
 */
#include "engine/ventilation/night_cooling.h"

#include "engine/ventilation/air.h"
#include "engine/ventilation/fan_heat.h"
#include "engine/ventilation/supply_air_rules.h"
#include "engine/ventilation/system_model.h"

namespace {

/// The class itself has no results yet when it is first asked, so the one below stands in for it.
bool startConditionHolds(const SystemModel& model, int c) {
    const ActiveNightCooling& settings = model.project.AktivNattKyla;
    const SystemTables& system = model.system;
    // The coldest class has none below it and is judged by its own entries.
    const int below = std::max(c - 1, TempClasses::first);
    const float room = std::max(system.Lv_ClassIndoorTemp(DayPart::Day, below),
                                system.Lv_ClassIndoorTemp(DayPart::Night, below));
    switch (settings.IndoorTempStartSet) {
        using enum NightCoolingStart;
        case OutdoorOnly: return true;
        case CoolingNeedByDay: return classTemperature(c) > system.Lv_BalansTemp(DayPart::Day, below);
        case CoolingNeedAtNight: return classTemperature(c) > system.Lv_BalansTemp(DayPart::Night, below);
        case AboveMinTemp: return room > model.setPoints.Lv_InDoorTemp_Min(DayPart::Night, c);
        case AtCoolingSetPoint: return room >= model.setPoints.Lv_InDoorTemp_Set(DayPart::Night, c);
        case AboveOwnTemp: return room > settings.IndoorTempStart;
    }
    return false;
}

}  // namespace

bool IsForcedNightCoolOn(SystemModel& model, int c) {
    auto& switchedOn = model.control.cooling.Bl_ForcedNightCool;
    // This clears the setting in the model's control itself, not just for this call.
    if (model.type == SystemType::WaterBorneCooling) switchedOn = false;
    if (!switchedOn) return false;

    const ActiveNightCooling& settings = model.project.AktivNattKyla;
    const float night = model.outdoorTemp(DayPart::Night, c);
    // Both limits are exclusive. Leaving here also keeps a class outside them from setting the
    // start temperature.
    if (night <= settings.MinTempUte || night >= settings.MaxTempUte) return false;

    float& started = model.system.LowestStartTemp;
    // The start temperature only moves down. If the condition first holds at 14 °C, the class at
    // 14.5 °C runs without being tested again, while 13.5 °C stays off unless it meets the
    // condition itself.
    if (started > classTemperature(c) && startConditionHolds(model, c)) started = classTemperature(c);
    return started <= classTemperature(c);
}

float nightCoolingSupplyTemp(const SystemModel& model, int c) {
    const float preheated = model.control.recovery.Bv_InAirProtected;
    const float intake = model.intakeTemp(DayPart::Night, c);
    // These systems get the intake air as it is, without fan or duct heat.
    if (drawsOutdoorAir(model.type)) return intake;

    const SystemDetails& details = model.control.fans.Bv_Details;
    const double fanHeatRise = airTempRise(meanFanEfficiency(details) * model.control.fans.Bv_Fantal, 1);
    const DuctRises rises = supplyRises(details, fanHeatRise);
    const double friction = details.supplyDuct.afterExchanger * fanHeatRise / 100;
    const float untreated = (preheated > intake ? preheated : model.outdoorTemp(DayPart::Night, c)) +
                            rises.beforeExchanger + rises.inExchanger + rises.afterExchanger + friction;

    const float controlled =
        limitedForNightCooling(model.control.supplyAir, model.project.AktivNattKyla, untreated);
    // An untouched temperature already contains the fan heat. One changed by the limits gets the
    // sensor's share added: 40 % of a 1 K rise makes it 0.4 K warmer.
    return controlled == untreated ? untreated : controlled + details.sensorShare * fanHeatRise / 100;
}
