#pragma once

// What the steps of the heat balance hand on to each other. Powers are W/m², flows l/s·m².

#include "engine/balance/breakdown_ledger.h"
#include "engine/balance/class_ledger.h"
#include "engine/balance/extra_energy.h"
#include "engine/balance/transmission.h"
#include "engine/ventilation/air.h"
#include "engine/ventilation/fan_heat.h"
#include "engine/ventilation/fan_power.h"
#include "engine/ventilation/system_model.h"

/// The balance of one day type.
struct DayTypeBalance : SystemModel {
    BalanceTables& tables = pass.tables.balance;
    ResultatClass& year = pass.tables.RunResult;
    const ExtraEnergyUse extraUse{pass};
    const ElementConductances conductances{ua, area};

    PerDayPart<float> PartDesignFlow{};
    FanLaw fanLaw{};
    PerDayPart<float> HotWaterPower{};   ///< for the whole building, kW
    PerDayPart<float> FanHeatRiseNow{};  ///< of the class balanced last, K
    BreakdownLedger breakdown;           ///< booked once all classes are balanced
};

/// The outdoor air of the class being balanced.
struct ClassAir {
    int c;
    PerDayPart<float> IntakeTemp;  ///< °C
    /// The supply air is let through uncooled, since the class is warmer than the balance temperature.
    PerDayPart<bool> Bl_AboveBalanceTemp{};
};

/// The gains that are neither heating nor cooling.
struct FreeGains {
    float FanPower = 0;
    float LightGain = 0;
    float PersonGain = 0;
    float AuxGain = 0;
    float SolarGain = 0;
};

/// One class in one day part.
struct PartBalance {
    // Made member by member: taken as a whole, the balance would be cleared first, the ledger's unused
    // months too.
    PartBalance(DayTypeBalance& day, DayPart part, int c, float intakeTemp, bool aboveBalanceTemp)
        : day(day), part(part), c(c), intakeTemp(intakeTemp), aboveBalanceTemp(aboveBalanceTemp) {}

    DayTypeBalance& day;
    const DayPart part;
    const int c;
    const float intakeTemp;  ///< °C
    const bool aboveBalanceTemp;

    const float OutdoorTemp = classTemperature(c);
    const float flow = day.system.Lv_ClassAirFlow(part, c);
    const float roomTemp = day.system.Lv_ClassIndoorTemp(part, c);
    float& InAirTemp_Room = day.system.InAirTemp_Room(part, c);
    float& Lv_HXEffective = day.system.Lv_HXEffective(part, c);
    int& exchangerEfficiency = day.pass.tables.intake.Bl_ClassVerkningsgrad(c);  ///< %
    ClassLedger ledger{day.pass, part, c};

    AirPath air{};
    DuctRises supplyRise{};  ///< its last one lies behind the batteries
    DuctRises exhaustRise{};
    DuctRises supplyFanRise{};  ///< the share of supplyRise that the fans give
    ClassHeating heating{};
    ClassCooling cooling{};
    float WaterFreeCool = 0;
    FreeGains gains{};
    /// The fans' heat that no temperature along the air path, nor the rooms, takes up. The air carries it
    /// out.
    float unfollowedFanHeat = 0;
    /// The heat of the water that the cooling battery condenses, which came in with the outdoor air.
    float moistureHeat = 0;

    /// Power that changes the temperature of the ventilation air by `rise` kelvin.
    float airPowerFor(double rise) const { return airPower(flow, rise); }

    /// Nothing holds the rooms down, and nothing needs to cool them.
    bool warmsFreely() const { return day.setPoints.warmsFreely(part, c); }

    /// What the building needs to stay at its temperature, ventilation apart. Negative for cooling.
    float buildingNeed() const {
        return static_cast<double>(day.system.Lv_BalansTemp(part, c) - OutdoorTemp) *
               day.system.Lv_LossCoeff(part, c);
    }
};
