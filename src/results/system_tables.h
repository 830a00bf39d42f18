#pragma once

#include "results/class_pattern.h"
#include "results/class_table.h"
#include "results/class_variables.h"
#include "results/envelope_ua.h"

/// The course of the room temperature over a class's day. The first phase is the warmer day part.
enum class OperatingMode : std::int16_t {
    AtLowerLimit = 0,          ///< the heating and cooling set-points coincide; also "not calculated"
    AtSetPoint = 1,            ///< at the cooling set-point around the clock
    ReachesSetPoint = 2,       ///< the first phase ends at the set-point, the second falls from it
    Heated = 3,                ///< heated around the clock
    Floating = 4,              ///< between the lower limit and the set-point
    FirstWarmsToSetPoint = 6,  ///< from here on the largest air flow cannot hold the set-point
    FirstStaysBelow = 7,
    FirstStartsAbove = 8,
    SecondFallsToSetPoint = 9,
    SecondStaysAbove = 10,
    SecondWarmsToSetPoint = 16,
    SecondStaysBelow = 17
};

/// What decides the air flow of a class in a system that varies it.
enum class FlowControlMode : std::int16_t {
    NoCoolingNeed = 0,   ///< unconditioned supply air, room not above the set-point
    ByOutdoorTemp = 1,   ///< unconditioned supply air, the flow grows with the outdoor temperature
    FullFlow = 2,        ///< unconditioned supply air at or above the set-point
    SupplyTooWarm = 3,   ///< unconditioned supply air that would not cool the room
    BelowSetPoint = 4,   ///< the base flow keeps the room below the set-point
    HoldingSetPoint = 6  ///< the flow is raised to hold the set-point
};

/// How a day part divides at the moment when the room reaches the cooling set-point.
struct FlowStepHours {
    float before = 0;  ///< h
    float after = 0;   ///< h
    bool operator==(const FlowStepHours&) const = default;
};

/// The air flows that the run dimensions the system for. Flows are l/s·m².
struct DesignFlows {
    float Bv_SupplyAirFlow_Calc = 0;      ///< the flow that holds the highest allowed room temperature
    float Bv_MinFlowRun = 0;              ///< the minimum flow in force
    float Bv_DesignSupplyTemp = 0;        ///< supply temperature that stands for water-borne cooling, °C
    float Bv_DesignCoolFlow = 0;          ///< air flow that stands for water-borne cooling at full power
    PerDayPart<float> FanShare{1, 1};     ///< the fan schedule's mean flow as a share of the design flow
    PerDayPart<float> Lv_HygienFlowCopy;  ///< base flow: the hygiene flow, or its scheduled mean
    PerDayPart<float> scheduledFlow;      ///< water-borne cooling: the mean flow of the fan schedule
    bool operator==(const DesignFlows&) const = default;
};

/// What the climate-control model finds for one day type. Classes outside the site's range repeat the room
/// and balance temperatures of the nearest class.
struct SystemTables {
    EnvelopeUA Rv_UAvalue;
    DesignFlows design;

    ClassTable Lv_LossCoeff;     ///< envelope and leakage loss, W/m²K
    ClassTable Lv_InvLossCoeff;  ///< its inverse, m²K/W
    PerClass<float> Lv_LeakUA;   ///< leakage loss by day, W/K
    ClassTable Lv_GainTempRise;  ///< how far the gains alone lift the room above outdoors, K

    ClassTable Lv_ClassIndoorTemp = ClassTable::filledWith(20);           ///< mean room temperature, °C
    PerClass<float> highestIndoorTemp = PerClass<float>::filledWith(20);  ///< of the 24 hours, °C
    PerClass<float> lowestIndoorTemp = PerClass<float>::filledWith(20);   ///< of the 24 hours, °C
    PerClass<OperatingMode> operatingMode;
    PerClass<ClassPattern> Lv_ClassPattern;
    PerPartAndClass<FlowStepHours> Lv_FlowStepHours;
    ClassTable Lv_TimeToLimit;  ///< time until the room meets a limit, h; the whole part if it meets none
    /// Share of the part in which heating holds the room at its lower limit. Before the room has fallen to
    /// it, the heat that the building stored keeps it warm.
    ClassTable heatedShare = ClassTable::filledWith(1);

    /// Outdoor temperature at which the building needs neither heat nor cooling to stay at the temperature
    /// that the system aims for, °C.
    ClassTable Lv_BalansTemp;      // each reader takes it from here: no copy of it is kept per day part
    ClassTable Lv_BalansTempRoom;  ///< the same for the room temperature that storage leads to, °C
    ClassTable Lv_BalansPower;     ///< the building's loss at the system's temperature, W/m²

    ClassTable InAirTemp_Room = ClassTable::filledWith(16);  ///< supply air as it enters the room, °C
    ClassTable uncappedSupplyTemp;  ///< what the control asks for, even if warmer than the room, °C
    ClassTable Lv_FinalSupplyTemp;  ///< what the control asks for, at most the room temperature, °C
    /// The supply air after the radiators have warmed it as far as the room needs, °C.
    ClassTable Lv_ClassSupplyTemp = ClassTable::filledWith(20);
    /// Lowest outdoor temperature at which forced night cooling has started, °C.
    float LowestStartTemp = 9999;

    ClassTable Lv_ClassAirFlow;    ///< ventilation flow, l/s·m²
    ClassTable Lv_ClassFlowRatio;  ///< that flow as a share of the design flow
    PerClass<FlowControlMode> Lv_FlowControlMode;
    ClassTable Lv_HXEffective;  ///< efficiency at which the heat exchanger works, 0..1

    ClassTable Lv_IndoorTempFreq;    ///< hours a year, by the class of the *indoor* temperature
    ClassTable Lv_SortedIndoorTemp;  ///< the indoor temperature as often undercut as this outdoor class, °C

    Array<float, ClassVariables, TempClasses> Pv_ExportVar;  ///< for the export of variables
};
