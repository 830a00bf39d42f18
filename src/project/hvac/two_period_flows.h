#pragma once

#include "core/units.h"
#include "project/hvac/climate_control.h"

/// The air flows of one of the day's two periods.
struct PeriodFlows {
    int StartTimeHour = 0;
    int StartTimeMinute = 0;
    float MaxFlow = 0;            ///< full flow, in SelSortMaxFlow
    float MinFlow = 0;            ///< flow at low fan speed, in SelSortMinFlow
    float MinFlowBreakPoint = 0;  ///< outdoor temperature at which the speed changes, °C
    float HygFlow = 0;            ///< hygiene flow, in SelSortHygFlow
    AirFlowUnit SelSortMaxFlow{};
    AirFlowUnit SelSortMinFlow{};
    AirFlowUnit SelSortHygFlow{};
    bool Auto_flow = false;         ///< the program chooses the full flow
    bool OutdoorTempFlow = false;   ///< the flow follows the outdoor temperature
    bool IndoorTempFlow = false;    ///< the flow follows the indoor temperature
    bool OnlyNightLowFlow = false;  ///< only the low flow runs at night
    /// Outdoor temperatures of the full flow and of the hygiene flow, °C.
    Array<float, Range<1, 2>> ControlPoints{};
    bool operator==(const PeriodFlows&) const = default;
};

enum class FanSpeeds { Single = 0, Two = 1, Variable = 2 };

/// The flow settings of one day type in the layout of 2012. Neither stored nor calculated with: a project
/// gets them from its system types whenever it is made or read, the climate-control draft carries a copy that
/// its OK brings back, and the flow wizard edits a copy of the draft's that its own OK brings back. A record
/// made anew holds 0 everywhere until `SetFromOld` fills it.
struct QH5_2012_HVAC {
    PerDayPart<PeriodFlows> period;
    bool DiffDayAndNight = false;  ///< the two periods differ
    FanSpeeds Fantype = FanSpeeds::Single;

    /// The day from 8, the night from 18, full flow at −20 °C and hygiene flow at 20 °C, and the fan type of
    /// the system; all else 0.
    static QH5_2012_HVAC SetFromOld(const ClimateControl& control) {
        QH5_2012_HVAC record;
        record.period(DayPart::Day).StartTimeHour = 8;
        record.period(DayPart::Night).StartTimeHour = 18;
        for (PeriodFlows& flows : record.period) flows.ControlPoints = {-20, 20};
        const bool twoSpeeds =
            control.Bv_Systemval == SystemType::ConstantAirVolume && control.flows.Bl_TwoFlow;
        record.Fantype = control.Bv_Systemval == SystemType::VariableAirVolume ? FanSpeeds::Variable
                         : twoSpeeds                                           ? FanSpeeds::Two
                                                                               : FanSpeeds::Single;
        return record;
    }
    /// A fan type that none of the three names leaves the flow steps alone.
    void SetOldData(ClimateControl& control) const {
        if (Fantype == FanSpeeds::Single || Fantype == FanSpeeds::Two || Fantype == FanSpeeds::Variable)
            control.flows.Bl_TwoFlow = Fantype == FanSpeeds::Two;
    }
    bool operator==(const QH5_2012_HVAC&) const = default;
};

/// The records of both day types, each from its own day type's system.
inline PerDayType<QH5_2012_HVAC> SetFromOld(const PerDayType<ClimateControl>& control) {
    PerDayType<QH5_2012_HVAC> records;
    for (DayType dayType : dayTypes) records(dayType) = QH5_2012_HVAC::SetFromOld(control(dayType));
    return records;
}
