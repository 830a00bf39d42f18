#include "engine/balance/room_heating.h"

namespace {

float heatingSetPoint(const PartBalance& balance) {
    return balance.day.setPoints.Lv_InDoorTemp_Min(balance.part, balance.c);
}

/// How far the radiators would have to warm the supply air, K.
float reheatingRise(const PartBalance& balance) {
    return balance.day.system.Lv_ClassSupplyTemp(balance.part, balance.c) - balance.InAirTemp_Room;
}

void warmSupplyAirInRoom(PartBalance& balance) {
    const ExtraEnergyUse& extra = balance.day.extraUse;
    float power = extra.ExtraLossAbsolute(LossTarget::Ventilation, balance.part, balance.c);
    if (balance.roomTemp <= heatingSetPoint(balance) + 1)
        power += std::max(balance.airPowerFor(reheatingRise(balance)), 0.f);
    power += extra.ExtraLossRelative(LossTarget::Ventilation, balance.part, power);
    balance.ledger.book(Term::SecHeat, power);
    balance.heating.secondary = power;
}

/// It is warmer outdoors than the rooms must be, so the heating is shut off.
bool isSummer(const PartBalance& balance) {
    const DayTypeBalance& day = balance.day;
    const double setPoint = heatingSetPoint(balance);
    const double fromOutdoors =
        (balance.OutdoorTemp - setPoint) * day.system.Lv_LossCoeff(balance.part, balance.c);
    const double throughBase = (day.baseTemp(balance.part, balance.c) - setPoint) *
                               day.building.Bv_Base.uValue * day.building.Bv_Base.area;
    return balance.OutdoorTemp > setPoint && throughBase < fromOutdoors;
}

void coverBuildingLosses(PartBalance& balance) {
    const float surplus = balance.warmsFreely() ? 0 : std::min(balance.buildingNeed(), 0.f);
    if (isSummer(balance)) return balance.ledger.bookYear(Term::CoolCh, surplus);
    balance.ledger.book(Term::CoolCh, surplus);

    const ExtraEnergyUse& extra = balance.day.extraUse;
    float& power = balance.heating.building;
    // The radiators cover the losses down to the balance temperature for the whole day part.
    power = std::max(balance.buildingNeed(), 0.f) +
            extra.ExtraLossAbsolute(LossTarget::Radiators, balance.part, balance.c);
    power += extra.ExtraLossRelative(LossTarget::Radiators, balance.part, power + balance.heating.secondary);
    balance.ledger.book(Term::BuildingHeat, power);
}

}  // namespace

void heatRooms(PartBalance& balance) {
    warmSupplyAirInRoom(balance);
    coverBuildingLosses(balance);
}

void noteHeatingPeaks(PartBalance& balance) {
    const float recovered = balance.airPowerFor(balance.air.InAirTemp_2 - balance.air.InAirTemp_1);
    balance.day.tables.Lv_ClassHXHeatPower(balance.part, balance.c) = recovered;
    balance.ledger.notePeak(Term::HeatHX, recovered);
    balance.ledger.notePeak(Term::HeatBatt, balance.heating.battery);
    // The reheating's power counts only towards the peaks; no view reads it class by class.
    balance.ledger.notePeak(Term::SecHeat, balance.airPowerFor(reheatingRise(balance)));
    balance.ledger.notePeak(Term::BuildingHeat, balance.buildingNeed());
}
