#pragma once

// A simple pattern that the user lays over a site's temperature statistics: a day part held at one
// temperature all year, or every colder hour raised to a lower limit. It works on its own copy of the
// statistics, for the fictive temperature that a building feels (kind 1) or the outdoor temperature itself
// (kind 2).

#include "climate/class_hours.h"

struct UserClimateTables {
    template <class T>
    using PerPart = Array<T, DayPartsAndWhole>;
    using ClassValues = Array<float, DayPartsAndWhole, TempClasses>;

    HeavinessClassHours counts;  ///< series 1 the outdoor temperature, 2..5 the fictive
    ClassValues Kv_ClassHours;   ///< hours of the building's fictive temperature
    ClassValues Kv_ClassPercent, Kv_FikPartOfYear, Kv_UteClassPercent, Kv_UtePartOfYear;  ///< %
    ClassValues Kv_ClassTemp;  ///< outdoor temperature of each fictive class, °C
    PerPart<float> Kv_LowTemp, Kv_HighTemp, Kv_LowUteTemp, Kv_HighUteTemp;  ///< °C
    PerPart<int> Kl_LowClass, Kl_HighClass, Kl_LowUteClass, Kl_HighUteClass, Kl_LowClassAll, Kl_HighClassAll;
    float Kv_LowTempAll = 0, Kv_HighTempAll = 0;  ///< °C
    PerPart<float> Kv_PartHours, Kv_PartUteHours, Kv_HourScale, Kv_UteHourScale;
    /// Warm-end (1) and cold-end (2) temperatures of each of the 41 smoothing steps, °C.
    Array<float, DayParts, Range<1, 2>, FineSeries> Kv_SeriesTempRange;

    /// The tables of a climate's hours, with their derived statistics.
    static UserClimateTables of(const HeavinessClassHours& hours);
};

enum class PatternKind { Fictive = 1, Outdoor = 2 };

/// The whole part's year at `temperature` (°C). Throws an Error outside -50..+50 °C.
void DoOneTemp(UserClimateTables& tables, DayPart part, PatternKind kind, float temperature);
/// Every colder hour of the part raised to `temperature` (°C). Throws an Error outside -50..+50 °C.
void DoOneTempCold(UserClimateTables& tables, DayPart part, PatternKind kind, float temperature);
/// The outdoor temperature of both parts at `temperature`, in the shares alone.
void SetConstantClimate(UserClimateTables& tables, float temperature);
/// Limits, sums, shares and the outdoor temperature of each fictive class, from the hours.
void RebuildClimateStatistics(UserClimateTables& tables);
