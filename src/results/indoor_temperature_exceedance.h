#pragma once

// How long the outdoor temperature, the indoor temperature or the sun stays at or above chosen levels in the
// year of a run, and which level is reached during a chosen number of hours.

#include <array>
#include <optional>

#include "core/indices.h"

struct Run;

/// What is counted.
enum class ValueType : std::int16_t {
    OutdoorTemp = 0,        ///< the climate's one-hour temperature, °C
    DampedOutdoorTemp = 1,  ///< as the building's mass feels it, °C
    IndoorTemp = 2,         ///< °C
    Solar = 3,              ///< the sun let in, W/m²
};

/// What the five levels hold fixed.
enum class FixMode : std::int16_t {
    Time = 0,         ///< hours: the value reached during them is sought
    Temperature = 1,  ///< values: the hours at or above them are counted
};

inline constexpr int exceedanceLevels = 5;
using ExceedanceLevels = std::array<float, exceedanceLevels>;
/// A figure for each level, by day and by night.
using ExceedanceColumn = std::array<PerDayPart<float>, exceedanceLevels>;

struct ExceedanceGrid {
    PerDayPart<float> maximum;  ///< the highest value of the part, or for the indoor temperature its value in
                                ///< the warmest class; floored to 0.1
    PerDayPart<float> minimum;  ///< the same at the cold end
    /// Whole hours with the temperature fixed; values floored to 0.1 with the time fixed.
    ExceedanceColumn result;
    /// The indoor temperature's hours with the temperature fixed, split into working days and weekends when
    /// the run calculated them apart. `result` is then their sum.
    std::optional<ExceedanceColumn> workdays;
    std::optional<ExceedanceColumn> weekends;
};

/// `dayType` is the one whose tables give the extremes and the sun.
ExceedanceGrid exceedanceGrid(const Run& run, DayType dayType, ValueType value, FixMode fix,
                              const ExceedanceLevels& levels);

/// The levels that a value type starts with.
ExceedanceLevels defaultLevels(ValueType value, FixMode fix);

/// Hours of the day part in which the indoor temperature of `tested` lies above `temp`, °C. A week of two day
/// types counts each for its share of the week.
int SetHr(const Run& run, DayType tested, DayPart part, float temp);
/// The same, with each day type counted for its share of the week only where `shares` says so.
int SetHr(const Run& run, DayType tested, DayPart part, float temp, bool shares);
/// The chart of hours above shows one day type at a time, and the grid its working-day and weekend columns,
/// where the loads or the climate-control system of working days and weekends differ; a week split only in
/// its hot water is shown as one.
bool hoursAboveByDayType(const Run& run);

/// The hour axis of the chart of hours above each indoor temperature.
struct HourAxis {
    int top;    ///< h
    int label;  ///< between labels, h
    int grid;   ///< between grid lines, h
};
/// For the largest count of hours that it shows.
HourAxis hourAxisFor(int largest);

/// Floored to a tenth, as the views show their values.
float flooredToTenth(float value);

/// The mean indoor temperature of the last run, °C. `dayType` empty is the week; `period` 0 the year, 1..12
/// the months, 13 the summer half and 14 the winter half.
float meanIndoorTemp(const Run& run, std::optional<DayType> dayType, int period, DayPart part);
