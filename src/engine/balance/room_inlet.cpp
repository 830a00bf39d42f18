/*
 * Settles, for each day part of a class, the temperature at which supply air enters the rooms,
 * overwriting the value held in `day.system`. With no option set, that value stays. Supply air
 * without cooling goes before no heating after the recovery, and demand control comes last and
 * replaces the result of either. In the second cycle the recovery estimate reads the exhaust
 * temperature from the class tables, which must be filled by then.
 */
#include "engine/balance/room_inlet.h"

#include "engine/ventilation/supply_air.h"

namespace {

/// The heat of a fan whose motor sits in the duct, as a rise of its air, K.
double heatInDuct(const FanUnit& fan, double fanHeatRise) {
    return fan.motorPlace == MotorPlace::InDuct ? ownLossShare(fan) * fanHeatRise / 2 : 0;
}

/// What the heat exchanger and the fans alone make of the outdoor air.
float recoveredSupplyTemp(const DayTypeBalance& day, DayPart part, int c) {
    const SystemDetails& details = day.control.fans.Bv_Details;
    const double fanHeatRise = day.FanHeatRiseNow(part);
    const double friction = details.supplyDuct.beforeExchanger * fanHeatRise / 100;
    const auto isBefore = [](const FanUnit& fan) { return fan.position == FanPosition::BeforeExchanger; };

    // The first cycle has not found the exhaust temperature yet.
    double exhaust = day.pass.Pl_SecondCycle ? day.tables.Lv_ClassAirTemps(part, c).ReturnTemp_1
                                             : day.setPoints.Lv_InDoorTemp_Min(part, c);
    exhaust += friction + (isBefore(details.exhaustFan) ? heatInDuct(details.exhaustFan, fanHeatRise) : 0);

    const double supplyFan = heatInDuct(details.supplyFan, fanHeatRise);
    const double riseBefore = friction + (isBefore(details.supplyFan) ? supplyFan : 0);
    const double riseAfter = friction + (isBefore(details.supplyFan) ? 0 : supplyFan);
    const double entering =
        day.intakeTemp(part, c) + 2 * riseBefore + details.supplyDuct.inExchanger * fanHeatRise / 100;
    // The efficiency is in percent: air entering at 1 °C against exhaust at 21 °C with 80 % gives
    // 1 + 80 * 20 / 100 = 17 °C, before `riseAfter`.
    return entering + day.pass.tables.intake.Bl_ClassVerkningsgrad(c) * (exhaust - entering) / 100 +
           riseAfter;
}

float uncooledSupplyTemp(DayTypeBalance& day, DayPart part, const ClassAir& air) {
    float temp = SupplyTempForFlow(day, part, air.c);
    // Without a cooling machine the air cannot get below 1 K over the intake: at an intake of 24
    // °C, a wanted 18 °C becomes 25 °C.
    if (!day.control.cooling.Bl_AC) temp = std::max(temp, air.IntakeTemp(part) + 1);
    return temp + day.control.fans.Bv_Details.sensorShare * day.FanHeatRiseNow(part) / 100;
}

}  // namespace

void RoomInletTemp(DayTypeBalance& day, ClassAir& air) {
    const SupplyAirSettings& supply = day.control.supplyAir;
    const int c = air.c;
    for (DayPart part : dayParts) {
        float& inlet = day.system.InAirTemp_Room(part, c);
        if (supply.Bv_DiffrentInAirTemp.NoSupplyCooling)
            inlet = uncooledSupplyTemp(day, part, air);
        else if (day.control.recovery.Bv_VerkningsgradVariUse.noHeatAfter)
            inlet = recoveredSupplyTemp(day, part, c);

        // Written on every call, so a false result clears an earlier true. With a balance
        // temperature of 12 °C, the flag holds from a class temperature of 13 °C.
        air.Bl_AboveBalanceTemp(part) = supply.Bv_DiffrentInAirTemp.DemandTemp &&
                                        classTemperature(c) - 1 >= day.system.Lv_BalansTemp(part, c);
        if (air.Bl_AboveBalanceTemp(part))
            inlet = std::max(air.IntakeTemp(part) + 1, supply.Bv_SupplyAirTemp_low);
    }
}
