#include "core/rounding.h"
#include "engine/balance/air_handling.h"

namespace {

/// The supply air as it reaches the rooms if no battery warms it, °C.
float unheatedSupplyTemp(const PartBalance& balance) {
    return balance.air.InAirTemp_2 + balance.supplyRise.inExchanger + balance.supplyRise.afterExchanger;
}

/// Without heating after the recovery, the exchanger is all that controls the supply temperature.
/// The fans' heat behind the exchanger takes the air the rest of the way, so the exchanger gives only what
/// brings the air to its outlet.
void throttleToControlTemp(PartBalance& balance, float controlTemp) {
    AirPath& air = balance.air;
    balance.InAirTemp_Room = controlTemp;
    air.InAirTemp_3 = controlTemp - balance.supplyRise.afterExchanger;
    air.InAirTemp_2 = air.InAirTemp_3 - balance.supplyRise.inExchanger;
    air.Lv_HXHeat = air.InAirTemp_2 - air.InAirTemp_1;
}

/// Sets the rise in the exchanger at its present efficiency. Tells whether that is more than the air needs.
bool exchangeHeat(PartBalance& balance, float drive) {
    const HeatRecoverySettings& recovery = balance.day.control.recovery;
    const float controlTemp = balance.day.system.Lv_FinalSupplyTemp(balance.part, balance.c);
    AirPath& air = balance.air;
    air.Lv_HXHeat = balance.exchangerEfficiency / 100.0 * drive;
    air.InAirTemp_2 = air.InAirTemp_1 + air.Lv_HXHeat;
    balance.Lv_HXEffective = recovery.Bv_Verkningsgrad / 100;

    const float requiredRise = air.InAirTemp_3 - air.InAirTemp_1;
    const bool mayThrottle = !recovery.Bv_VerkningsgradFull;
    const bool surplus = mayThrottle && air.InAirTemp_3 < air.InAirTemp_2;
    if (!recovery.Bv_VerkningsgradVariUse.noHeatAfter) {
        if (surplus) {
            air.Lv_HXHeat = requiredRise;
            air.InAirTemp_2 = air.InAirTemp_3;
            balance.Lv_HXEffective = requiredRise / drive;
        }
    } else if (mayThrottle && air.InAirTemp_3 > controlTemp && unheatedSupplyTemp(balance) > controlTemp) {
        throttleToControlTemp(balance, controlTemp);
        balance.Lv_HXEffective =
            surplus ? air.Lv_HXHeat / drive : balance.Lv_HXEffective * divideOr(air.Lv_HXHeat, requiredRise);
    }
    return surplus;
}

/// Lowers the efficiency, once in each class, when the exhaust air is colder than the user's threshold.
bool reduceForColdExhaust(PartBalance& balance, float exhaustTemp) {
    const HeatRecoverySettings& recovery = balance.day.control.recovery;
    const HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    bool& reduced = balance.day.tables.LowExhaustReduced(balance.c);
    if (!recovery.Bv_VerkningsgradVariUse.reducedAtLowExhaust || reduced ||
        exhaustTemp >= values.reduceBelowExhaustTemp)
        return false;
    balance.exchangerEfficiency =
        std::max(roundToInt((1 - values.reduction / 100.0) * balance.exchangerEfficiency), 0);
    return reduced = true;
}

/// Lowers the efficiency by a twentieth, and by at least one point, while the exhaust air would freeze.
bool reduceForFrost(PartBalance& balance, float exhaustTemp) {
    const HeatRecoverySettings& recovery = balance.day.control.recovery;
    int& efficiency = balance.exchangerEfficiency;
    if (!recovery.Bv_VerkningsgradLimit || efficiency <= 0 ||
        exhaustTemp >= recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp)
        return false;
    efficiency = std::min(roundToInt(efficiency * 0.95), efficiency - 1);
    return true;
}

/// Recovers heat at the highest efficiency that the limits on the exhaust temperature allow.
void recoverHeat(PartBalance& balance, float drive) {
    AirPath& air = balance.air;
    // The advanced settings watch the exhaust air where their switch holds a number above 0. A throttled
    // exchanger is lowered for its cold exhaust air only where that number is exactly 1.
    const float advanced = balance.day.control.recovery.Bv_VerkningsgradVariUse.advanced.stored();
    const auto reduced = [&](bool throttled, float forThreshold, float forFrost) {
        if (!(advanced > 0)) return false;
        return ((!throttled || advanced == 1) && reduceForColdExhaust(balance, forThreshold)) ||
               reduceForFrost(balance, forFrost);
    };
    const float uncooledExhaust = air.ReturnTemp_2;
    for (bool again = true; again;) {
        const bool throttled = exchangeHeat(balance, drive);
        if (throttled && reduced(true, uncooledExhaust, uncooledExhaust - air.Lv_HXHeat)) continue;
        air.ReturnTemp_2 = air.ReturnTemp_1 - air.Lv_HXHeat + balance.exhaustRise.inExchanger;
        const float leaving = air.ReturnTemp_2 + balance.exhaustRise.afterExchanger;
        again = reduced(false, leaving, leaving);
    }
    balance.heating.recovery = balance.airPowerFor(air.Lv_HXHeat);
    balance.ledger.book(Term::HeatHX, balance.heating.recovery);
}

/// The rise that the battery gives, before the exchanger and after it, K.
double batteryRise(PartBalance& balance) {
    const DayTypeBalance& day = balance.day;
    if (!hasSupplyAir(day.type)) return 0;
    AirPath& air = balance.air;
    const float least = day.control.recovery.Bv_InAirProtected;
    const double preheating = std::max(least - day.intakeTemp(balance.part, balance.c), 0.f);
    if (!day.control.recovery.Bv_VerkningsgradVariUse.noHeatAfter)
        return preheating + std::max(air.InAirTemp_3 - air.InAirTemp_2, 0.f);
    air.InAirTemp_3 = air.InAirTemp_2;
    // What the exchanger falls short of the wanted temperature is left to the radiators.
    balance.InAirTemp_Room = std::min(balance.InAirTemp_Room, unheatedSupplyTemp(balance));
    return preheating;
}

/// A battery of limited power heats the air only as far as that power takes it. The air reaches the rooms
/// colder, and the radiators make up what the battery falls short.
void limitBattery(PartBalance& balance) {
    const PowerLimits& limits = balance.day.control.powerLimits;
    if (!limits.inUse || !limits.Bv_PowerLimitOn(Coil::Heating)) return;
    const double cap = limits.Bv_PowerLimitValue(Coil::Heating) * 1000.0 / balance.day.area;  // W/m²
    const double perKelvin = balance.airPowerFor(1);
    const double shortfall = balance.heating.battery - std::max(cap, 0.0);
    if (shortfall <= 0 || perKelvin <= 0) return;
    const float drop = static_cast<float>(shortfall / perKelvin);
    balance.air.InAirTemp_3 -= drop;
    balance.InAirTemp_Room -= drop;
    balance.heating.battery -= static_cast<float>(shortfall);
}

}  // namespace

void heatSupplyAir(PartBalance& balance) {
    AirPath& air = balance.air;
    air.Lv_SupplyRefTemp = air.InAirTemp_1;
    const float drive = air.ReturnTemp_1 - air.InAirTemp_1;
    const bool recovers = drive > 0 && balance.exchangerEfficiency >= 1 && hasSupplyAir(balance.day.type);
    if (recovers) {
        recoverHeat(balance, drive);
    } else {
        air.InAirTemp_2 = air.InAirTemp_1;
        air.InAirTemp_3 = balance.InAirTemp_Room - balance.supplyRise.inExchanger;
        air.ReturnTemp_2 = air.ReturnTemp_1;
        balance.Lv_HXEffective = 0;
    }
    // After the recovery the battery heats the air from the exchanger's outlet up to what the fans behind it
    // leave, so the fans' heat in the exchanger warms nothing. Without recovery it heats up to what the fans
    // in the exchanger leave, and the fans' heat behind it warms nothing.
    if (hasSupplyAir(balance.day.type) && !balance.day.control.recovery.Bv_VerkningsgradVariUse.noHeatAfter) {
        const DuctRises& fans = balance.supplyFanRise;
        balance.unfollowedFanHeat += balance.airPowerFor(recovers ? fans.inExchanger : fans.afterExchanger);
    }
    air.ReturnTemp_3 = air.ReturnTemp_2 + balance.exhaustRise.afterExchanger;
    balance.heating.battery = balance.airPowerFor(batteryRise(balance));
    limitBattery(balance);
    balance.ledger.book(Term::HeatBatt, balance.heating.battery);
}
