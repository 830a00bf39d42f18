#pragma once

// The electricity that each user of the building draws in an hour, from the tables that the year's run left.

#include <array>

#include "project/supply/units/heat_consumer.h"
#include "results/class_table.h"
#include "results/solar_cells.h"

struct Project;
struct Run;

/// The hour that a demand is asked for.
struct SolarHour {
    int weekday = 2;   ///< 1 Sunday .. 7 Saturday
    float summer = 0;  ///< how far the summer loads hold, 0..1
    int month = 1;
    int day = 1;  ///< of the month
    int daysInMonth = 31;
    int c = 0;  ///< class of the day part's mean outdoor temperature
    DayPart part = DayPart::Day;
};

/// What the building's electricity users and electric heaters ask for, W/m² of heated floor area.
class InternalUser_Class {
public:
    /// Needs a run that has its supply results.
    InternalUser_Class(const Project& project, const Run& run);
    InternalUser_Class(const InternalUser_Class&) = delete;
    InternalUser_Class& operator=(const InternalUser_Class&) = delete;

    /// The power of `consumer` in the hour: 0 for the numbers without a user, -1 above the heat consumers.
    float GetPowerValue(const SolarHour& hour, int consumer) const;

    /// The lighting load of a room type as entered, W/m² of the room type, in the day part of `hour`.
    float GetPowerValueIndex(int roomType, DayType dayType, Season season, int hour) const;

private:
    /// Classes that the building's year has no hours in take the nearest class that has.
    void ClearUnAware(const Run& run);
    DayType dayTypeOf(const SolarHour& hour) const;
    bool runsThatDay(const SolarHour& hour, int consumer) const;

    const Project& project_;
    bool split_ = false;
    PerDayType<ClassTable> fans_;
    PerDayType<ClassTable> airCooling_, waterCooling_;
    /// The electric heaters' bought power by (day type)(unit index)(consumer)(part, class).
    PerDayType<std::vector<PerConsumer<ClassTable>>> heaters_;
    /// The loads, W/m²: lighting, equipment, extra by (day type, part, season).
    PerDayType<Array<float, Range<1, 3>, DayParts, Seasons>> loads_;
    Array<float, Range<1, 3>> propertyShare_;
    /// Where the consumers from the air cooling on find their power by (part, class), null for those that
    /// draw none: by day type, from AirCooling.
    PerDayType<std::array<const ClassTable*, SolarConsumer::HotWaterOf + 26 - SolarConsumer::AirCooling>>
        sources_;
};
