#pragma once

// What the class-based calculation needs to know of a year's hourly temperatures.

#include "climate/climate.h"
#include "climate/detailed_temperatures.h"
#include "climate/hourly_file.h"

/// The class that `temperature` (°C) is counted in; halves go up.
int nearestClass(float temperature);

/// Each hour's temperature as buildings of ever greater heat capacity feel it. Series 0 is the temperature
/// itself; the others start the year at 0 °C.
std::vector<DetailedTemperatures::Hour> smoothedTemperatures(const ClimateHours& hours);

struct HeavinessStatistics {
    HeavinessClassHours Frequency;  ///< hours by day part, series and class
    HeavyTempLimits limits;         ///< extremes by day part and fine series, in tenths of a degree
};

/// Throws an Error for a year without day hours or without night hours.
HeavinessStatistics heavinessStatistics(const ClimateHours& hours);

/// The hours of `part` by month and class.
MonthClassHours monthClassHours(const ClimateHours& hours, DayPart part);

/// The hours by whole degree, rounded down, and relative humidity.
HumidityHours humidityHours(const ClimateHours& hours);

/// Mean outdoor temperature of a year with these class hours, °C.
float meanTemperature(const HeavinessClassHours& hours);

/// Throws an Error unless every series has hours, and none negative, in both day parts.
void checkClassHours(const HeavinessClassHours& hours);
