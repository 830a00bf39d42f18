#pragma once

#include "results/class_table.h"
#include "results/result_set.h"
#include "results/run_means.h"

/// The air on its way through the air-handling unit. The supply air's last station, InAirTemp_Room, and the
/// room itself are in SystemTables.
struct AirPath {
    static constexpr float notBalanced = 99;

    float InAirTemp_1 = 99;      ///< supply air before the heat exchanger, °C
    float InAirTemp_2 = 99;      ///< after the heat exchanger, °C
    float InAirTemp_3 = 99;      ///< after the batteries, °C
    float ReturnTemp_1 = 99;     ///< exhaust air before the heat exchanger, °C
    float ReturnTemp_2 = 99;     ///< after the heat exchanger, °C
    float ReturnTemp_3 = 99;     ///< leaving the building, °C
    float Lv_SupplyRefTemp = 0;  ///< supply air before treatment, raised for its moisture when cooled, °C
    float Lv_FanHeatRise = 0;    ///< temperature rise from the fans' work, K
    float Lv_HXHeat = 0;         ///< rise of the supply air in the heat exchanger, K
    float Lv_HXCool = 0;         ///< its drop there under cooling recovery, K
    bool operator==(const AirPath&) const = default;
};

/// The heat that a class is given, W/m².
struct ClassHeating {
    float recovery = 0;   ///< from the heat exchanger
    float battery = 0;    ///< from the heating battery
    float secondary = 0;  ///< from the radiators, to warm the supply air
    float building = 0;   ///< from the radiators, to cover the building's losses
    bool operator==(const ClassHeating&) const = default;
};

/// The cooling that a class is given, W/m².
struct ClassCooling {
    float battery = 0;  ///< by the cooling battery
    float water = 0;    ///< by machine through the water circuit
    bool operator==(const ClassCooling&) const = default;
};

/// The rows of the energy balance, of a class's as of the balance diagrams. Heat into the building counts
/// positive in a class's balance.
enum class BalanceRow : std::int16_t {
    Radiators = 1,
    HeatingBattery,
    Sun,
    Persons,
    Fans,
    Equipment,
    Lighting,
    CoolingBattery,
    WaterCooling,
    FreeCooling,
    Walls,
    Windows,
    Doors,
    Roof,
    Base,
    Ventilation,
    Leakage,
    Storage,            ///< brings the sum of the rows above to 0: what the building stores and gives back
    DrainedWater = 20,  ///< the hot water's heat that leaves with the water
    TapWater,           ///< the hot water's heat that stays in the building
    DrainLosses,        ///< the drained heat, as a loss
};
using BalanceRows = Range<BalanceRow::Radiators, BalanceRow::DrainLosses>;
/// The energy balance of every class, W/m²: `table(part, row, c)`.
using ClassBalanceTable = Array<float, DayPartsAndWhole, BalanceRows, TempClasses>;

/// A value for each class and day part, with a last entry, after the warmest class, for the sum of the year.
using ClassTableWithYear = Array<float, DayParts, Range<-100, 101>>;
inline constexpr int yearEntry = 101;

/// The makings of a mean air flow.
struct FlowHours {
    float flowHours = 0;                                                  ///< flow times hours, l/s·m² · h
    float hours = 0;                                                      ///< h
    float mean() const { return hours > 1e-10 ? flowHours / hours : 0; }  ///< l/s·m²
    bool operator==(const FlowHours&) const = default;
};

/// Mean temperatures of a month, °C. All 0 for a climate without monthly statistics.
struct MonthMeans {
    float room = 0;
    float outdoor = 0;
    float intake = 0;
    bool operator==(const MonthMeans&) const = default;
};

/// The heat that leaves a class by each way, W/m². Gains are not set off against it.
struct ClassLosses {
    Array<float, Elements> transmission;
    float leakage = 0;
    float ventilation = 0;
    bool operator==(const ClassLosses&) const = default;
};

/// What the heat balance finds for one day type.
struct BalanceTables {
    PerPartAndClass<AirPath> Lv_ClassAirTemps;
    PerClass<bool> LowExhaustReduced;  ///< the efficiency has been lowered for cold exhaust air
    PerPartAndClass<ClassHeating> Lv_ClassPowerRecord;
    PerPartAndClass<ClassCooling> Lv_ClassCoolTable;
    PerPartAndClass<ClassLosses> losses;
    ClassBalanceTable Lv_ClassBalanceTerms;

    // The powers behind the peaks, as the air-handling unit's state display shows them, W/m².
    ClassTable Lv_ClassFanPower;       ///< fan electricity
    ClassTable Lv_ClassHXHeatPower;    ///< heat recovery
    ClassTable Lv_ClassHXCoolPower;    ///< cooling recovery
    ClassTable Lv_ClassCoolBattPower;  ///< cooling battery
    ClassTable Lv_ClassCoolMachPower;  ///< water-borne cooling

    // What the heat supply is asked for, kW. Classes outside the site's range repeat the nearest class.
    ClassTable Lv_ClassRadNeed;
    ClassTable Lv_ClassVentNeed;
    ClassTable Lv_ClassHotWaterNeed;

    /// The heat that the supply air brings the rooms, and the cooling, reckoned from the temperature that the
    /// class's air had before its treatment in the calculation before, W/m²; the year's entry is in Wh/m².
    ClassTableWithYear Lv_SupplyHeatPower;
    ClassTableWithYear Lv_SupplyCoolPower;
    ClassTable Lv_MotorHeatToRoom;  ///< heat of fan motors in the heated space, as a rise of the air flow, K

    ClassTable Lv_ClassElLoad;      ///< electricity of lighting, equipment and extra users, Wh/m² a year
    ClassTable coolingElectricity;  ///< of the cooling machines, W/m²

    Array<FlowHours, FlowAverages, DayParts> Lv_AverageFlow;
    /// Mean flows with day and night taken together, l/s·m².
    Array<float, FlowAverages> Lv_RunRatios;
    Array<MonthMeans, DayPartsAndWhole, Months> Lv_MonthMeans;

    /// The heat that water-borne cooling would have taken away where the rooms' temperature was found with it
    /// running but no machine cools, Wh/m² a year. It is the building's need of cooling, and no loss.
    float uncooledNeed = 0;

    bool operator==(const BalanceTables&) const = default;
};
