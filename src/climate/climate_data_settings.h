#pragma once

// What the climate statistics window of a Sveby site shows: temperatures exceeded during shares of the
// year, hours above or below temperatures, and degree hours between two outdoor limits.

#include <QString>
#include <optional>

#include "climate/class_hours.h"
#include "climate/hour_statistics.h"
#include "core/settings/climate_data_choices.h"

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
