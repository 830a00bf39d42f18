#include "engine/balance/air_handling.h"

#include "engine/ventilation/climate_control.h"
#include "engine/ventilation/duct_losses.h"
#include "engine/ventilation/supply_air_rules.h"

namespace {

constexpr float leastFanFlow = 0.01f;  // l/s·m²

/// InAirTemp_3 when the supply air may stay as it is.
constexpr float noTempRequired = -1000;

float fanPower(const PartBalance& balance) {
    FanLaw fans = balance.day.fanLaw;
    fans.designFlow = balance.day.PartDesignFlow(balance.part);
    if (balance.flow < leastFanFlow || fans.designFlow < leastFanFlow) return 0;

    const float equivalent = CalcFanFlowEquivalent(fans, balance.flow);
    if (fans.curve != FanCurveKind::SpeedControlledTypical && fans.curve != FanCurveKind::GuideVaneTypical)
        return std::min(equivalent, fans.designFlow) * fans.designSfp;
    return equivalent > 10 * fans.designFlow ? fans.highestSfp * fans.designFlow
                                             : equivalent * fans.designSfp;
}

/// The heat of the fan motors that stand in the heated space, as a rise of the air flow, K.
float motorHeatInRooms(const SystemDetails& details, double fanHeatRise) {
    double rise = 0;
    for (const FanUnit* fan : {&details.supplyFan, &details.exhaustFan})
        if (fan->motorPlace == MotorPlace::HeatedSpace)
            rise += (1 - fan->motorEfficiency / 100) * fanHeatRise / 2;
    return static_cast<float>(rise);
}

/// Splits what the supply air brings into heating and cooling, measured from the temperature that it had
/// before its treatment when the class was calculated last.
void noteSupplyPower(PartBalance& balance) {
    BalanceTables& tables = balance.day.tables;
    const float before = tables.Lv_ClassAirTemps(balance.part, balance.c).Lv_SupplyRefTemp;
    const float difference = balance.InAirTemp_Room - before;
    const bool heats = difference > 0;
    ClassTableWithYear& table = heats ? tables.Lv_SupplyHeatPower : tables.Lv_SupplyCoolPower;
    const float power = balance.airPowerFor(heats ? difference : -difference);
    table(balance.part, balance.c) = power;
    table(balance.part, yearEntry) += power * balance.ledger.hours();
}

float sumOf(const DuctRises& rises) {
    return rises.beforeExchanger + rises.inExchanger + rises.afterExchanger;
}

void addFanHeatAndDuctLosses(PartBalance& balance) {
    DayTypeBalance& day = balance.day;
    const SystemDetails& details = day.control.fans.Bv_Details;
    const float rise = airTempRise(balance.gains.FanPower * meanFanEfficiency(details), balance.flow);
    day.FanHeatRiseNow(balance.part) = balance.air.Lv_FanHeatRise = rise;
    day.tables.Lv_MotorHeatToRoom(balance.part, balance.c) = motorHeatInRooms(details, rise);
    balance.supplyRise = balance.supplyFanRise = supplyRises(details, rise);
    balance.exhaustRise = exhaustRises(details, rise);
    // All the fans' power turns into heat; what the air does not rise by, nor the rooms take up, the air
    // carries out of the building. A battery that heats the air may make up part of it; see heatSupplyAir.
    const double followed = balance.airPowerFor(sumOf(balance.supplyRise) + sumOf(balance.exhaustRise)) +
                            fanHeatToRoom(day, balance.part, balance.c);
    balance.unfollowedFanHeat = static_cast<float>(std::max(balance.gains.FanPower - followed, 0.0));

    const auto inDuct = [&](float temp) {
        return DuctAir{airConductance(balance.flow) * day.area, temp, balance.intakeTemp,
                       day.building.Bv_Base.groundTemp};
    };
    const HeatRecoverySettings& recovery = day.control.recovery;
    balance.supplyRise.afterExchanger +=
        DuctSupplyTempChange(recovery, inDuct(day.system.InAirTemp_Room(DayPart::Day, balance.c)));
    balance.exhaustRise.beforeExchanger += DuctExhaustTempChange(recovery, inDuct(balance.roomTemp));
}

/// The temperature that the air must have after the batteries.
float requiredSupplyTemp(const PartBalance& balance) {
    const SupplyAirSettings& supply = balance.day.control.supplyAir;
    if (hasSupplyTempRange(supply) || balance.aboveBalanceTemp)
        return balance.InAirTemp_Room - balance.supplyRise.afterExchanger;
    if (balance.air.InAirTemp_1 + balance.supplyRise.beforeExchanger > supply.Bv_SupplyAirTemp_low)
        return noTempRequired;
    return supply.Bv_SupplyAirTemp_low - balance.supplyRise.afterExchanger;
}

void throughUnit(PartBalance& balance) {
    balance.InAirTemp_Room = std::min(balance.InAirTemp_Room, balance.roomTemp);
    if (balance.flow <= 1e-6f) {
        balance.day.FanHeatRiseNow(balance.part) = 0;
        return;
    }
    noteSupplyPower(balance);
    addFanHeatAndDuctLosses(balance);
    AirPath& air = balance.air;
    const float preheated = std::max(air.InAirTemp_1, balance.day.control.recovery.Bv_InAirProtected);
    air.InAirTemp_1 = preheated + balance.supplyRise.beforeExchanger;
    air.InAirTemp_2 = air.InAirTemp_1 + balance.supplyRise.inExchanger;
    air.InAirTemp_3 = requiredSupplyTemp(balance);
    air.ReturnTemp_1 = balance.roomTemp + balance.exhaustRise.beforeExchanger;
    air.ReturnTemp_2 = air.ReturnTemp_1 + balance.exhaustRise.inExchanger;
    air.ReturnTemp_3 = air.ReturnTemp_2 + balance.exhaustRise.afterExchanger;
}

/// Outdoor air enters through vents, and all the fan's work leaves with the exhaust air.
void throughExhaustFan(PartBalance& balance) {
    AirPath& air = balance.air;
    air.InAirTemp_2 = air.InAirTemp_3 = balance.InAirTemp_Room =
        balance.day.outdoorTemp(balance.part, balance.c);
    if (balance.flow > 1e-20f)
        balance.exhaustRise.afterExchanger = airTempRise(balance.gains.FanPower, balance.flow);
}

bool forcedToRecoverHeat(const PartBalance& balance) {
    const AirPath& air = balance.air;
    const float drive = air.ReturnTemp_1 -
                        (air.InAirTemp_1 + balance.supplyRise.inExchanger + balance.exhaustRise.inExchanger);
    return drive > 0 && balance.day.control.recovery.Bv_VerkningsgradFull;
}

/// Finds the fan power and the temperatures along the air path before any heat is recovered, added or
/// removed.
void followUntreatedAir(PartBalance& balance) {
    balance.gains.FanPower = fanPower(balance);
    AirPath& air = balance.air;
    air.InAirTemp_1 = air.InAirTemp_2 = air.InAirTemp_3 = balance.day.intakeTemp(balance.part, balance.c);
    air.ReturnTemp_1 = air.ReturnTemp_2 = air.ReturnTemp_3 = balance.roomTemp;
    if (hasSupplyAir(balance.day.type))
        throughUnit(balance);
    else if (balance.day.type == SystemType::ExhaustAir)
        throughExhaustFan(balance);
}

}  // namespace

void treatAir(PartBalance& balance) {
    followUntreatedAir(balance);
    const bool tooWarm = balance.air.InAirTemp_1 > balance.air.InAirTemp_3;
    if (tooWarm && hasSupplyTempRange(balance.day.control.supplyAir))
        coolSupplyAir(balance);
    else if (tooWarm && !forcedToRecoverHeat(balance))
        passSupplyAirUncooled(balance);
    else
        heatSupplyAir(balance);
}
