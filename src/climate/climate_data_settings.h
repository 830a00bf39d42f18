#pragma once

// What the climate statistics window of a Sveby site shows: temperatures exceeded during shares of the
// year, hours above or below temperatures, and degree hours between two outdoor limits.

#include <QString>
#include <optional>

#include "climate/class_hours.h"
#include "climate/hour_statistics.h"

/// The window's choices, kept from one opening to the next.
struct ClimateDataSettings {
    Array<float, Range<0, 5>> shares{0.4f, 1, 2, 98, 99, 99.6f};  ///< % of the time
    int kind = 0;            ///< degree hours: 0 heating, 1 cooling, 2 both, with sign
    float setPoint = 20;     ///< °C
    float upperLimit = 17;   ///< outdoor, °C
    float lowerLimit = -99;  ///< outdoor, °C
    Array<float, Range<0, 5>> temperatures{25, 20, 15, 0, -10, -20};  ///< °C
    int mode = 0;  ///< 0 shares give temperatures, 1 temperatures give times
    int part = 0;  ///< 0 whole year, 1 the day part, 2 the night part

    bool operator==(const ClimateDataSettings&) const = default;
};

/// Hours of class `c` in `part` (0 both) of series 1.
float partHours(const HeavinessClassHours& hours, int part, int c);
float partTotal(const HeavinessClassHours& hours, int part);

/// The temperature exceeded during `share` % of the part's hours, rounded to 0.1 K and kept between the
/// part's extremes. None for a part without hours.
std::optional<float> exceededDuring(const HeavinessClassHours& hours, int part, float share, float highest,
                                    float lowest);

/// "7 dagar (175 timmar)": the hours above (upper) or below a share's temperature.
QString shareOfTimeText(float share, float total, bool upper);

/// Hours at or above (`above`) or at or below the temperature, its class included.
float hoursBeyond(const HeavinessClassHours& hours, int part, float temperature, bool above);

/// Degree hours over the classes between the two outdoor limits, scaled to a year. None where the range
/// has no day hours or no night hours.
std::optional<DegreeHours> degreeHoursBetween(const HeavinessClassHours& hours, float setPoint, float lower,
                                              float upper, int kind);
