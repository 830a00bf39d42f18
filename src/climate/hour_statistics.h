#pragma once

// What the climate windows tell of a year's outdoor temperature: its hours by class, the temperatures that
// are exceeded during a share of the hours, and degree hours.

#include <optional>

#include "climate/class_hours.h"

/// The outdoor temperature (series 1) of a class-hour table, day and night hours together.
struct HourStatistics {
    PerClass<long> ClassHours;      ///< hours of each class
    long TotalHours = 0;            ///< of the whole table
    std::optional<float> MeanTemp;  ///< hour-weighted, °C; none for a table without hours
    long HoursAt1Percent = 0;       ///< 1 % of the hours
    long HoursAt2Percent = 0;       ///< 2 %
    long HoursAt04Percent = 0;      ///< 0.4 %
};

HourStatistics hourStatistics(const HeavinessClassHours& hours);

/// Temperatures exceeded during a share of the hours, °C. A class holds its hours spread evenly over its
/// half degree, so each is interpolated inside the class where the running sum passes its share.
struct ExceededTemperatures {
    std::optional<double> during996;  ///< exceeded during 99.6 % of the hours
    std::optional<double> during99;   ///< 99 %
    std::optional<double> during04;   ///< 0.4 %
    std::optional<double> during1;    ///< 1 %
    std::optional<double> during2;    ///< 2 %
};

ExceededTemperatures exceededTemperatures(const HourStatistics& statistics);

/// Degree hours of the year for heating to `indoor` (°C) while it is colder than `limit`, or for cooling
/// while it is warmer, °C h. Scaled to 3650 day and 5110 night hours whatever the table holds.
struct DegreeHours {
    float day = 0;
    float night = 0;
    float total() const { return day + night; }
};

/// None where the table has no day hours or no night hours.
std::optional<DegreeHours> degreeHours(const HeavinessClassHours& hours, float indoor, float limit,
                                       bool heating);
