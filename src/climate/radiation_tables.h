#pragma once

// The radiation of an hourly year, hour by hour and gathered by temperature class.

#include <QString>
#include <vector>

#include "climate/class_hours.h"
#include "climate/hourly_file.h"
#include "core/calendar.h"

using DaysOfMonth = Range<1, 31>;
using HoursOfDay = Range<0, 23>;
inline constexpr HoursOfDay hoursOfDay;

/// A value for each hour of the year, by (month, day, hour).
template <class T>
using PerHourOfYear = Array<T, Months, DaysOfMonth, HoursOfDay>;

/// The two radiation values of an hourly file, or sums, means or shares of them.
struct DirectAndDiffuse {
    float direct = 0;   ///< on a surface that faces the sun
    float diffuse = 0;  ///< on the horizontal

    float total() const { return direct + diffuse; }
    float operator()(Radiation kind) const { return kind == Radiation::Direct ? direct : diffuse; }
    void operator+=(DirectAndDiffuse other) { *this = {direct + other.direct, diffuse + other.diffuse}; }
    DirectAndDiffuse operator/(float divisor) const { return {direct / divisor, diffuse / divisor}; }
};

/// The day in seven stretches: 01-04, 05-07, 08-10, 11-14, 15-17, 18-20 and 21-00.
using HourGroups = Range<1, 7>;
inline constexpr HourGroups hourGroups;

/// The group of the hour 0..24.
int HourIndex(int hour);

/// In the tables by a day's class, that is the class of the day's mean temperature, and month 0 is the year.
struct RadiationTables {
    explicit RadiationTables(const ClimateHours& hours);

    PerHourOfYear<DirectAndDiffuse> Radiation_Clean;        ///< as in the file, W/m²
    DirectAndDiffuse STRL;                                  ///< the year's sums, Wh/m²
    Array<DirectAndDiffuse, DayParts, TempClasses> RadTot;  ///< sums by the hour's own class, Wh/m²
    PerClass<std::vector<CalendarDay>> DayList;             ///< the days of each class, in time order

    /// Mean radiation through the day by (month, day's class, hour), W/m². Classes between those that have
    /// days are filled from their neighbours.
    Array<DirectAndDiffuse, YearAndMonths, TempClasses, HoursOfDay> meanProfile;
    /// Radiation of all the days of a (month, day's class) together, Wh/m².
    Array<DirectAndDiffuse, YearAndMonths, TempClasses> daySums;
    /// Mean radiation by (month, day's class, hour group), W/m². A class without days repeats the one below.
    Array<DirectAndDiffuse, YearAndMonths, TempClasses, HourGroups> Rad_Simplified;
    /// Share 0..1 of a day's radiation that falls in each day part, by the day's class. The day counts and
    /// radiation sums that the shares come from are kept nowhere: nothing reads them.
    Array<float, DayParts, TempClasses> Kv_SolarDaySplit;

    /// The hour's share 0..1 of the day's radiation in the mean profile.
    DirectAndDiffuse RadiationPart(int month, int c, int hour) const;
    /// Mean radiation of an hour group on one day, W/m².
    DirectAndDiffuse Rad_Simplified_Clean(int month, int day, int group) const;
    /// The class and its days as text: "7;3-3;4-12".
    QString Radiation_FindIndex(int c) const;
};
