#pragma once

#include <array>
#include <cstdint>

#include "core/indices.h"

/// What the power duration curves show.
enum class DurationPowerKind : std::int16_t {
    HeatingTotal = 0,
    HeatingSpecified,
    CoolingTotal,
    CoolingSpecified
};
/// The part of the week whose powers are shown. The hours are always those of all days.
enum class DurationWeekPart : std::int16_t { AllDays = 0, Workdays, Weekends };
/// The part of the day: the whole day, or the day or the night part alone.
enum class DurationDayPart : std::int16_t { WholeDay = 0, Day, Night };

/// The power duration window's choices. They last until the program ends and are never written to a file.
struct PowerDurationSettings {
    DurationPowerKind type_of_power = DurationPowerKind::HeatingTotal;
    int part_of_year = 0;  ///< 0 the year, 1..12 a month
    DurationDayPart part_of_day = DurationDayPart::WholeDay;
    DurationWeekPart part_of_week = DurationWeekPart::AllDays;
    bool sort = false;  ///< kW for the whole building, not W/m²
    bool show_largest_to_left = true;
    bool fix_timescale = false;
    float Timescale = 0;  ///< the time axis, h
    bool fix_valuescale = false;
    float Valuescale = 0;  ///< the power axis
    int Width = 813;       ///< of the window, pixels
    int Height = 555;
    /// Of the three components, red + 256 × green + 65536 × blue: yellow, green and light orange.
    std::array<int, 3> color{0x00FFFF, 0x00C000, 0x80C0FF};
    PerMonth<float> PercentDay = PerMonth<float>::filledWith(100);    ///< carried through the window only
    PerMonth<float> PercentNight = PerMonth<float>::filledWith(100);  ///< carried through the window only
    bool operator==(const PowerDurationSettings&) const = default;
};
