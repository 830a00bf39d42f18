#pragma once

#include "climate/radiation_tables.h"
#include "climate/temperature_statistics.h"

/// A climate year given hour by hour, with the statistics drawn from it.
struct SVEBY16_ClimateClass {
    /// Throws an Error for a year without day hours or without night hours.
    explicit SVEBY16_ClimateClass(const ClimateHours& hours);

    PerHourOfYear<std::int16_t> Temp;      ///< dry-bulb temperature, tenths of a °C
    PerHourOfYear<std::int16_t> Humidity;  ///< relative humidity, whole % up to 100
    PerHourOfYear<float> Windspeed;        ///< m/s

    HeavinessStatistics heaviness;
    RadiationTables radiation;

    DayPartValues AverageTemp;                         ///< mean temperature, °C
    Array<TempLimits, DayPartsAndWhole> TempExtremes;  ///< highest and lowest hourly temperature

    /// Hours of the calendar's 365 days by day part and class.
    Array<std::int16_t, DayPartsAndWhole, TempClasses> DryTemp_Freq;
    /// The same hours by class and relative humidity (%).
    Array<std::int16_t, TempClasses, Range<-1, 100>> Humidity_Freq;

    /// Temperature of an hour, °C.
    float DryTemp(int month, int day, int hour) const {
        return static_cast<float>(Temp(month, day, hour)) / 10;
    }
    /// Hours in class `c` of a heaviness series.
    int Frequency(DayPart part, int Tyngd, int c) const;
    /// The same as a share 0..1 of the day part's hours in a year.
    float Part(DayPart part, int Tyngd, int c) const;
};

/// The year in the hourly file at `path`. Throws a FileError that names the file.
SVEBY16_ClimateClass ReadHourFile(const QString& path);
