#include "engine/ventilation/supply_air.h"

#include "engine/ventilation/air.h"
#include "engine/ventilation/building_losses.h"
#include "engine/ventilation/class_flows.h"
#include "engine/ventilation/night_cooling.h"
#include "engine/ventilation/room_temperature.h"
#include "engine/ventilation/supply_air_rules.h"
#include "engine/ventilation/system_model.h"

namespace {

/// The room temperature that the trend of the three classes below leads to.
float ExtrapolatedRoomTemp(const SystemModel& model, DayPart part, int c) {
    const auto below = [&](int steps) -> double {
        // Callers pass classes from -97 up; below that the lowest class stands for the missing ones rather
        // than an index outside the table ending the run.
        return model.system.Lv_ClassIndoorTemp(part, std::max(c - steps, TempClasses::first));
    };
    return std::max<float>(below(1) + (below(1) - below(3)) / 2, model.setPoints.Lv_InDoorTemp_Min(part, c));
}

float wantedSupplyTemp(SystemModel& model, DayPart part, int c) {
    const OutdoorAir air{part, model.outdoorTemp(part, c), model.intakeTemp(part, c)};
    const SupplyAirSettings& supply = model.control.supplyAir;
    if (part == DayPart::Night && IsForcedNightCoolOn(model, c))
        return limitedForNightCooling(supply, model.project.AktivNattKyla, air.intake + 1);
    if (model.type == SystemType::WaterBorneCooling && supply.Bv_DiffrentInAirTemp.NoSupplyCooling)
        return controlledSupplyTemp(model.control, air, model.statistics.Kv_LightLowTemp(DayPart::WholeDay),
                                    model.statistics.Kv_LightHighTemp(DayPart::WholeDay));
    return controlledSupplyTemp(model.control, air);
}

/// With water-borne cooling the supply air goes from its warmest to its coldest as the cooling load grows to
/// the largest of the year. That is known only in the second cycle.
float supplyTempByCoolingLoad(const SystemModel& model, DayPart part, int c) {
    const DayTypePass& pass = model.pass;
    const SupplyAirSettings& supply = model.control.supplyAir;
    if (!pass.Pl_SecondCycle || pass.Lv_ConductionGainMax <= 0 || !hasSupplyTempRange(supply))
        return model.system.InAirTemp_Room(part, c);
    const double range = supply.Bv_SupplyAirTemp_high - supply.Bv_SupplyAirTemp_low;
    return supply.Bv_SupplyAirTemp_high - pass.Lv_ConductionGain * range / pass.Lv_ConductionGainMax;
}

/// Raises the supply temperature in ever finer steps until the room passes its set-point or the air
/// `ceiling`.
float warmestSupplyTemp(SystemModel& model, DayPart part, int c, float ceiling) {
    constexpr int mostSteps = 2000;  // absurd limits must not keep the search going
    const float setPoint = model.setPoints.Lv_InDoorTemp_Set(part, c);
    const float outdoor = model.outdoorTemp(part, c);
    const float flow = model.system.Lv_ClassAirFlow(part, c);
    float supply = model.control.supplyAir.Bv_SupplyAirTemp_low;

    const float roomAtMaxFlow = std::max(RoomTempAtMaxFlow(model, part, c, outdoor, supply),
                                         model.setPoints.Lv_InDoorTemp_Min(part, c));
    if (supply >= ceiling || roomAtMaxFlow > setPoint) return supply;

    const auto climb = [&](float step) {
        for (int i = 0; i < mostSteps && supply < ceiling; ++i, supply += step)
            if (RoomTempForAir(model, part, c, {flow, supply}, setPoint, outdoor) > setPoint) break;
    };
    supply += 1;
    climb(1);
    supply -= 1;
    climb(0.1f);
    supply -= 0.1f;
    climb(0.01f);
    return supply;
}

/// The room is above its lower limit throughout the day part, so the radiators are off: the warmer part is
/// judged by its own temperature, the cooler one by the lowest of the day. The day's course is settled only
/// to a tenth of a kelvin, so a cooler part that it holds at the limit for some hours may end with a lowest
/// temperature a little above the limit; such a part is at its limit.
bool floatsAboveLimit(const SystemModel& model, DayPart part, int c) {
    const ClassTable& room = model.system.Lv_ClassIndoorTemp;
    const DayPart warmer = room(DayPart::Day, c) > room(DayPart::Night, c) ? DayPart::Day : DayPart::Night;
    if (part == warmer) return room(part, c) > model.setPoints.Lv_InDoorTemp_Min(part, c);
    if (model.system.heatedShare(part, c) > 0) return false;
    return model.system.lowestIndoorTemp(c) > model.setPoints.Lv_InDoorTemp_Min(part, c);
}

float reheatedSupplyTemp(SystemModel& model, DayPart part, int c, double leakTemp) {
    const SystemTables& system = model.system;
    const float delivered = system.InAirTemp_Room(part, c);
    const float flow = system.Lv_ClassAirFlow(part, c);
    if (flow == 0) return delivered;

    const double room = system.Lv_ClassIndoorTemp(part, c);
    SteadyRoom losses;
    losses.add(leakageUA(model, part, c, room), leakTemp);
    losses.add(model.ua.toOutdoorAir(), classTemperature(c));
    losses.add(model.ua.base, model.baseTemp(part, c));
    losses.gain = model.area * model.gains.total(part, c);

    const double aimAboveRoom = system.Lv_BalansTemp(part, c) - system.Lv_BalansTempRoom(part, c);
    const float needed = room + aimAboveRoom - airTempRise(losses.surplusAt(room) / model.area, flow);
    if (needed < delivered + 0.1 || floatsAboveLimit(model, part, c)) return delivered;

    const double coolingByBaseFlow =
        system.Lv_InvLossCoeff(part, c) * airPower(MinFlowAtTemp(model, part, c), room - delivered);
    if (losses.equilibrium() - room > coolingByBaseFlow) return delivered;
    return std::min(needed, model.setPoints.Lv_InDoorTemp_Min(part, c));
}

}  // namespace

void SupplyAirCalc(SystemModel& model, int c) {
    SystemTables& system = model.system;
    for (DayPart part : dayParts) {
        if (model.type >= SystemType::ExhaustAir) {
            system.InAirTemp_Room(part, c) = model.intakeTemp(part, c);
            continue;
        }
        const float wanted = system.uncappedSupplyTemp(part, c) = wantedSupplyTemp(model, part, c);
        system.InAirTemp_Room(part, c) = system.Lv_FinalSupplyTemp(part, c) =
            std::min(wanted, ExtrapolatedRoomTemp(model, part, c));
    }
}

float SupplyTempForFlow(SystemModel& model, DayPart part, int c) {
    const SupplyAirSettings& supply = model.control.supplyAir;
    if (part == DayPart::Night && IsForcedNightCoolOn(model, c))
        return lowestNightCoolingTemp(supply, model.project.AktivNattKyla);
    if (model.type == SystemType::WaterBorneCooling) return supplyTempByCoolingLoad(model, part, c);

    const float heatingSetPoint = model.setPoints.Lv_InDoorTemp_Min(part, c);
    const float ceiling = hasSupplyTempRange(supply) ? std::min(supply.Bv_SupplyAirTemp_high, heatingSetPoint)
                                                     : heatingSetPoint;
    return std::min(warmestSupplyTemp(model, part, c, ceiling) + supply.Bv_DiffrentInAirTempValue, ceiling);
}

void ClassHeatLossTerms(SystemModel& model, DayPart part, int c, float leakTemp) {
    model.system.Lv_ClassSupplyTemp(part, c) = reheatedSupplyTemp(model, part, c, leakTemp);
}
