#pragma once

// The stand-alone constant-air-volume model: a building that stores heat, served by a unit that runs at a
// minimum or a full flow, class by class. Its records are plain values; the model's functions read and write
// them and nothing else.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/indices.h"
#include "project/hvac/system_details.h"
#include "results/class_table.h"

namespace cav {

/// Loads by type 1..6, per day part and class, W/m².
using LoadTypes = Range<1, 6>;
/// The leakage table spans more classes than the model fills.
using WideClasses = Range<-500, 500>;

/// What the model reads of the run for the day type being computed.
struct RunValues {
    float Bv_SupplyAirFlow_Dim = 0;                   ///< design supply-air flow, l/s m²
    Array<float, Range<0, 1>> Bv_MinFlow;             ///< low flow: 0 per cent of the design flow, 1 l/s m²
    std::int16_t Bv_FlowSort = 0;                     ///< which low flow is in force: 0 per cent, 1 absolute
    std::int16_t Bl_TwoFlow = 0;                      ///< 1: low flow under the break point
    std::int16_t Bv_NightOnlyLowFlow = 0;             ///< 1: the low flow all night
    float Bv_DFlowBreak = 0;                          ///< break point, outdoor °C
    PerDayPart<float> Bv_FanScheduleFactor = {1, 1};  ///< mean flow share of the fan schedule
    std::int16_t Bv_NightFan = 0;                     ///< non-zero: the fans run at night
    PerDayPart<float> Bv_HygienFlow;                  ///< l/s m²
    std::int16_t Bv_ForcedNightCool_Lowtempaction = 0;  ///< 0 down to the hygiene flow, 1 radiators heat
    float Bv_Totalyta = 0;                              ///< heated floor area, m²
    float Bv_VOLYM = 0;                                 ///< heated air volume, m³
    float Bv_Leaking = 0;                               ///< uncontrolled air change, 1/h
    float Bv_Leakfakt = 0;                              ///< its rise with the temperature difference, %/√K
    float Bv_UAEnvelope = 0;                            ///< envelope towards the outdoor air, W/K
    float Bv_UAGround = 0;                              ///< towards the ground, W/K
    float Bv_TotalWallArea = 0;                         ///< m²
    float Lv_MaxStoreEffekt = 0;                        ///< heat-storage figure of the building
    float Lv_BörTemp = 0;                               ///< cooling set-point of the day, °C
    Array<float, Range<0, 2>> Lv_AiringShare;  ///< window airing by day, %, bands 10-15, 15-20, >20 °C
    std::int16_t Kl_HighClass = 100;           ///< highest class of the site
    WholeDayClassTable Kv_ClassTemp;           ///< mean outdoor temperature, °C
    ClassTable Lv_GroundSideTemp;              ///< beyond the ground construction, °C
    ClassTable Lv_ClassGains;                  ///< total gains, W/m²
    ClassTable InAirTemp_Room;                 ///< supply air entering the room, °C
    ClassTable Lv_ClassIndoorTemp;             ///< indoor temperature the run found, °C
    ClassTable BalanceTemp;                    ///< balance indoor temperature of the class, °C
    ClassTable HeatToHouse;   ///< hot water giving off heat to the building, W/K towards its temperature
    float HotWatertemp = 55;  ///< °C
    /// Window airing of an exhaust-air or natural-draught system, which takes the leakage's place.
    std::optional<NaturalAiring> airing;
};

/// Forced night cooling: whether it runs at an outdoor temperature, and its limits.
struct ForcedNightCool {
    std::int16_t Enabled = 0;
    std::int16_t Alive = 0;
    /// The condition that starts it: 0 the outdoor limits alone, 1 a cooling demand by day, 2 at night, 3 a
    /// room above its lowest temperature, 4 at or above its set temperature, 5 above `IndoorTempStart`.
    std::int16_t IndoorTempStartSet = 0;
    float IndoorTempStart = 0;  ///< °C
    std::int16_t IndoorTempMinSet = 0;
    float IndoorTempMin = 0;  ///< lowest room temperature while it runs, °C
    float MinInAirTemp = 0;   ///< °C
    std::int16_t MinInAirTempSet = 0;
    float MaxInAirTemp = 0;  ///< °C
    std::int16_t MaxInAirTempSet = 0;
    float OutdoorTempLimitMin = 0;  ///< it runs only above this outdoor temperature, °C
    float OutdoorTempLimitMax = 0;  ///< and below this one, °C
    float UseCoolingset = 0;
    std::int16_t Lowtempaction = 0;  ///< 0 down to the hygiene flow, 1 radiators heat
    float Starttemp = 0;             ///< lowest outdoor temperature at which the start condition held, °C
};

/// The building of the model: its inputs, and the working values of the class being computed.
struct Building {
    float LowestTempDay = 0;
    float FullFlowDay = 0;
    float MinFlowDay = 0;
    float InAirTempDay = 0;
    float IndoorTempWithMaxCoolDay = 0;
    float IndoorTempWithMinCoolDay = 0;
    float StaticTempDay = 0;
    float AverageTempDay = 0;
    float MaxLoweringTempDay = 0;
    float FlowCorrectionDay = 0;
    float CurvFactorForMinFlowDay = 0;  ///< 1/h
    float CurvFactorForMaxFlowDay = 0;  ///< 1/h
    float LowestTempNight = 0;
    float FullFlowNight = 0;
    float MinFlowNight = 0;
    float InAirTempNight = 0;
    float IndoorTempWithMaxCoolNight = 0;
    float IndoorTempWithMinCoolNight = 0;
    float StaticTempNight = 0;
    float AverageTempNight = 0;
    float MaxLoweringTempNight = 0;
    float FlowCorrectionNight = 0;
    float CurvFactorForMinFlowNight = 0;
    float CurvFactorForMaxFlowNight = 0;
    float Renting = 0;
    float TotalArea = 0;        ///< heated floor area, m²
    float SumUvalueSheild = 0;  ///< envelope towards the outdoor air, W/K
    float SumUvalueGround = 0;  ///< towards the ground, W/K
    float GroundTemp = 0;       ///< °C
    float MaxStoreHeat = 0;     ///< heat-storage figure
    std::int16_t SelectedSystem = 0;
    float AirLeakageConst_Fix = 0;     ///< uncontrolled air change, 1/h
    float AirLeakageConst_Variab = 0;  ///< its rise with the temperature difference, %/√K
    float AirVolume = 0;               ///< heated air volume of the leakage, m³

    ClassTable IndoorTempAverage;
    PerClass<float> IndoorTempMax;
    PerClass<float> IndoorTempMin;
    PerDayPart<float> LimitTemp_Set;
    PerDayPart<float> LimitTemp_Max;
    PerDayPart<float> LimitTemp_Min;
    PerDayPart<float> LimitTemp;
    Array<float, DayParts, WideClasses> AirLeakage;  ///< W/K
    ClassTable TimeFlowIsMax, TimeFlowIsMin, TimeFlowIsHalf, TimeFlowIsVariable, TimeFlowIsVariableLevel;
    PerDayPart<float> FullFlow;                               ///< l/s m²
    PerDayPart<float> MinFlow;                                ///< l/s m²
    ClassTable InairTemp;                                     ///< °C
    Array<float, LoadTypes, DayParts, TempClasses> LoadCurv;  ///< W/m²

    /// Always present: a building given no settings has them all 0, and so forced night cooling off.
    ForcedNightCool FNC;
};

/// One phase of the system's day as the state display shows it.
struct PhaseRecord {
    std::int16_t row = 0;            ///< signed as written
    std::int16_t mode = 0;           ///< -1 for a cleared phase
    float start = 0;                 ///< hour of the 24-hour axis, the night starting at 10
    float duration = 0;              ///< h
    std::array<float, 11> values{};  ///< the temperature course that made it
    bool operator==(const PhaseRecord&) const = default;
};

using PhaseRows = Range<1, 8>;
using TraceRows = Range<1, 229>;
using VarColumns = Range<1, 40>;

/// What the model leaves for the state display and the developer listings.
struct Tables {
    Array<std::uint8_t, TempClasses, TraceRows> Dl_ClassTrace;  ///< side taken at each test: 1, 2 or 3
    Array<QString, VarColumns> Ds_ClassVarTitle;
    Array<float, TempClasses, VarColumns> Dv_ClassVars;
    Array<float, DayParts, TempClasses, Range<0, 1>> Lv_PartHours;  ///< h in the first and second state
    ClassTable Lv_LimitReachTime;                                   ///< h until the limit
    PerClass<float> caseCode;    ///< how the class's temperatures came about
    ClassTable Lv_ClassAirFlow;  ///< l/s m²
    Array<PhaseRecord, PhaseRows, TempClasses> phases;
    PerClass<std::int16_t> forcedNightCooling;  ///< 1 where forced night cooling runs
};

/// The whole model: its building, what it reads of the run and what it leaves.
struct Model {
    Building b;
    float SumUAsheild = 0;  ///< W/K; kept for whoever drives the model, which itself never reads it
    float SumUAground = 0;  ///< W/K; likewise
    RunValues run;
    Tables tables;
};

}  // namespace cav
