#include "engine/balance/cooling.h"

#include "climate/climate.h"
#include "core/rounding.h"
#include "engine/balance/air_handling.h"
#include "engine/ventilation/night_cooling.h"
#include "engine/ventilation/supply_air_rules.h"

namespace {

/// A cooling factor no higher than this stands for no machine at all; a factor of nearly 0 is taken as it.
constexpr float leastCoolFactor = 0.01f;

/// The terms under which the cooling of one circuit is bought.
struct BoughtCooling {
    Term electricity;
    Term district;
};
constexpr BoughtCooling forAir{Term::CoolMachEl, Term::CoolMachDi};
constexpr BoughtCooling forWater{Term::CoolMachWaterEl, Term::CoolMachWaterDi};

float coolFactor(const PartBalance& balance) {
    const float factor = balance.day.control.cooling.Bv_CoolFactor;
    return std::abs(factor) < 0.001f ? leastCoolFactor : factor;
}
bool hasMachine(const PartBalance& balance) { return coolFactor(balance) > leastCoolFactor; }
/// A factor of 1 means that the cooling is bought as delivered cooling.
bool isDistrictCooling(const PartBalance& balance) { return std::abs(coolFactor(balance) - 1) < 0.001f; }
/// What is bought for `power` of cooling.
float boughtFor(const PartBalance& balance, float power) {
    return isDistrictCooling(balance) ? power : power / coolFactor(balance);
}

bool coolingRuns(const PartBalance& balance) {
    const CoolingSettings& cooling = balance.day.control.cooling;
    return cooling.Bl_AC && (balance.part == DayPart::Day || cooling.Bl_ACnight);
}

void bookBought(PartBalance& balance, BoughtCooling terms, float power) {
    if (!hasMachine(balance)) return;
    const float bought = boughtFor(balance, power);
    balance.ledger.book(isDistrictCooling(balance) ? terms.district : terms.electricity, bought);
    if (!isDistrictCooling(balance)) balance.day.tables.coolingElectricity(balance.part, balance.c) += bought;
}

void noteBoughtPeak(PartBalance& balance, BoughtCooling terms, Term made, float power) {
    if (!hasMachine(balance)) return;
    balance.ledger.notePeak(made, power);
    balance.ledger.notePeak(isDistrictCooling(balance) ? terms.district : terms.electricity,
                            boughtFor(balance, power));
}

void addToCoolingBattery(PartBalance& balance, float power) {
    balance.cooling.battery += power;
    balance.ledger.book(Term::CoolBatt, power);
    bookBought(balance, forAir, power);
}

/// Lets the exhaust air cool the supply air, which is `excess` kelvin warmer. Tells whether the exchanger was
/// throttled, which leaves no moisture for the battery.
bool recoverCooling(PartBalance& balance, float excess) {
    const HeatRecoverySettings& recovery = balance.day.control.recovery;
    AirPath& air = balance.air;
    balance.Lv_HXEffective = recovery.Bv_Verkningsgrad / 100;
    air.Lv_HXCool = balance.Lv_HXEffective * excess;
    air.InAirTemp_2 = air.Lv_SupplyRefTemp - air.Lv_HXCool + balance.supplyRise.beforeExchanger;
    if (air.InAirTemp_3 <= air.InAirTemp_2 || recovery.Bv_VerkningsgradFull) return false;

    // The exchanger would overdo it, and is throttled.
    air.Lv_HXCool = air.InAirTemp_1 - air.InAirTemp_3 + balance.supplyRise.inExchanger;
    balance.Lv_HXEffective = divideOr(air.Lv_HXCool, excess + air.Lv_SupplyRefTemp - air.InAirTemp_1);
    air.InAirTemp_2 = std::max(air.InAirTemp_3, air.InAirTemp_1 + balance.supplyRise.inExchanger);
    return true;
}

/// The building's cooling load as the second cycle's supply temperature reads it, and its peak so far.
void noteCoolingLoad(PartBalance& balance) {
    DayTypePass& pass = balance.day.pass;
    float& peak = balance.day.year[Term::CoolCh].Eff(balance.part);
    if (!balance.warmsFreely()) peak = std::min(peak, balance.buildingNeed());
    pass.Lv_ConductionGain = std::max(-balance.buildingNeed(), 0.f);
    pass.Lv_ConductionGainMax = std::max(pass.Lv_ConductionGainMax, pass.Lv_ConductionGain);
}

void noteAirCoolingPeaks(PartBalance& balance) {
    DayTypeBalance& day = balance.day;
    const HeatRecoverySettings& recovery = day.control.recovery;
    double drop = balance.air.Lv_SupplyRefTemp - balance.InAirTemp_Room;
    if (drop <= 0) return;
    // Where the supply air is cooled, the class takes its part in when the run's night cooling starts.
    IsForcedNightCoolOn(day, balance.c);

    const double aboveRoom = balance.intakeTemp - balance.roomTemp;
    if (aboveRoom > 0 && recovery.Bv_CoolRegen) {
        const float recovered = balance.airPowerFor(aboveRoom * balance.exchangerEfficiency / 100);
        day.tables.Lv_ClassHXCoolPower(balance.part, balance.c) = std::max(recovered, 0.f);
        balance.ledger.notePeak(Term::CoolHX, recovered);
        drop -= aboveRoom * recovery.Bv_Verkningsgrad / 100;
    }
    if (!day.control.cooling.Bl_AC) return;
    const float battery = balance.airPowerFor(drop);
    day.tables.Lv_ClassCoolBattPower(balance.part, balance.c) = std::max(battery, 0.f);
    balance.ledger.notePeak(Term::CoolBatt, battery);
    noteBoughtPeak(balance, forAir, Term::CoolMach, battery);
}

void noteWaterCoolingPeaks(PartBalance& balance) {
    DayTypeBalance& day = balance.day;
    const bool needsMachine =
        balance.InAirTemp_Room - day.control.cooling.Bv_FreeCoolTemp < balance.intakeTemp;
    if (!coolingRuns(balance) || !needsMachine || !hasMachine(balance)) return;
    const double byHygieneAir =
        airPower(day.control.flows.Bv_HygienFlow(balance.part), balance.roomTemp - balance.InAirTemp_Room);
    const float water = -day.year[Term::CoolCh].Eff(balance.part) - byHygieneAir;
    day.tables.Lv_ClassCoolMachPower(balance.part, balance.c) = std::max(water, 0.f);
    noteBoughtPeak(balance, forWater, Term::CoolMachWater, water);
}

}  // namespace

void coolSupplyAir(PartBalance& balance) {
    const HeatRecoverySettings& recovery = balance.day.control.recovery;
    const DuctRises& rise = balance.supplyRise;
    AirPath& air = balance.air;
    air.InAirTemp_3 = balance.InAirTemp_Room - rise.afterExchanger;
    // Water condenses in the battery. That load is counted as if the air came in warmer.
    air.Lv_SupplyRefTemp =
        air.InAirTemp_1 + (air.InAirTemp_1 - air.InAirTemp_3) * balance.day.pass.climate.Fuktkompensering;

    const float moistureRise = air.Lv_SupplyRefTemp - air.InAirTemp_1;

    const float excess = air.InAirTemp_1 + rise.beforeExchanger + rise.inExchanger - air.ReturnTemp_1 +
                         balance.exhaustRise.inExchanger;
    bool throttled = false;
    if (excess > 0 && balance.exchangerEfficiency >= 1 && recovery.Bv_CoolRegen) {
        throttled = recoverCooling(balance, excess);
    } else {
        air.InAirTemp_2 = air.Lv_SupplyRefTemp + rise.beforeExchanger + rise.inExchanger;
        balance.Lv_HXEffective = 0;
    }
    air.ReturnTemp_2 = air.ReturnTemp_1 + air.Lv_HXCool;
    air.ReturnTemp_3 = air.ReturnTemp_2 + rise.afterExchanger;

    if (coolingRuns(balance) && air.InAirTemp_2 > air.InAirTemp_3) {
        const float cooled = air.InAirTemp_2 - air.InAirTemp_3;
        addToCoolingBattery(balance, balance.airPowerFor(cooled));
        if (!throttled) balance.moistureHeat = balance.airPowerFor(std::clamp(moistureRise, 0.f, cooled));
    }
    // Recovered cooling is counted as the machine power that it saves.
    balance.ledger.book(Term::CoolHX, balance.airPowerFor(air.Lv_HXCool) / coolFactor(balance));
}

void passSupplyAirUncooled(PartBalance& balance) {
    const HeatRecoverySettings& recovery = balance.day.control.recovery;
    const DuctRises& rise = balance.supplyRise;
    AirPath& air = balance.air;
    air.Lv_SupplyRefTemp = air.InAirTemp_1;
    const float unrecovered = air.InAirTemp_1 + rise.inExchanger;
    const float drive = air.ReturnTemp_1 - (unrecovered + balance.exhaustRise.inExchanger);

    // Cooling recovered here is filed as no term, so its power as machine power saved is not kept either.
    if (drive <= 0 && balance.exchangerEfficiency >= 1 && recovery.Bv_CoolRegen) {
        air.Lv_HXCool = balance.exchangerEfficiency / 100.0 * -drive;
        balance.Lv_HXEffective = recovery.Bv_Verkningsgrad / 100;
        if (air.InAirTemp_3 > unrecovered - air.Lv_HXCool && !recovery.Bv_VerkningsgradFull) {
            // The exchanger would cool the air below what the rooms want, and is throttled.
            air.Lv_HXCool = unrecovered - air.InAirTemp_3;
            balance.Lv_HXEffective = divideOr(air.Lv_HXCool, -drive);
        }
    } else {
        balance.Lv_HXEffective = 0;
    }
    air.InAirTemp_3 = air.InAirTemp_2 = unrecovered - air.Lv_HXCool;
    balance.InAirTemp_Room = air.InAirTemp_3 + rise.afterExchanger;
    air.ReturnTemp_3 = air.ReturnTemp_2 = air.ReturnTemp_1 + air.Lv_HXCool;
}

void addExtraCoolingLoss(PartBalance& balance) {
    const DayTypeBalance& day = balance.day;
    if (!hasSupplyAir(day.type) || !day.control.cooling.Bl_AC || !hasSupplyTempRange(day.control.supplyAir))
        return;
    const float absolute = day.extraUse.ExtraLossAbsolute(LossTarget::Cooling, balance.part, balance.c);
    addToCoolingBattery(balance,
                        absolute + day.extraUse.ExtraLossRelative(LossTarget::Cooling, balance.part,
                                                                  balance.cooling.battery + absolute));
}

void coolWithWater(PartBalance& balance) {
    const ClimateControl& control = balance.day.control;
    // The rooms' temperature was found with the water cooling running in these day parts.
    const bool holdsRooms = balance.part == DayPart::Day || control.fans.Bv_NightFan;
    if (balance.day.type != SystemType::WaterBorneCooling || !holdsRooms || balance.warmsFreely()) return;
    // The water cools what the building's need of cooling leaves beyond the supply air, for the whole part.
    const float need =
        -balance.buildingNeed() - balance.airPowerFor(balance.roomTemp - balance.InAirTemp_Room);
    if (need <= 0) return;
    if (!coolingRuns(balance)) {
        balance.day.tables.uncooledNeed += balance.ledger.hours() * need;
        return;
    }

    if (control.cooling.Bl_FreeCool && balance.intakeTemp <= control.cooling.Bv_FreeCoolTemp) {
        balance.WaterFreeCool = need;
        // Without a machine there is no machine power to file; over the least factor it would be a
        // hundredfold.
        if (hasMachine(balance)) balance.ledger.book(Term::CoolMachWaterFree, need / coolFactor(balance));
    } else {
        balance.cooling.water = need;
        balance.ledger.book(Term::CoolMachWater, need);
        bookBought(balance, forWater, need);
    }
}

void noteCoolingPeaks(PartBalance& balance) {
    noteCoolingLoad(balance);
    noteAirCoolingPeaks(balance);
    DayTypeBalance& day = balance.day;
    if (day.type != SystemType::WaterBorneCooling) return;
    noteWaterCoolingPeaks(balance);
    if (balance.part == DayPart::Day || day.control.cooling.Bl_ACnight) return;
    for (Term term : Range<Term::CoolMach, Term::CoolMachWaterDi>{}) day.year[term].Eff(DayPart::Night) = 0;
}
