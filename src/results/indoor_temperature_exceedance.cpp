/*
 * Answers two opposite questions about a run's temperatures and solar gains: how many hours a year
 * a level is reached, and which value is reached for a given number of hours. Both walk the
 * climate classes from warm to cold while adding up their hours, separately for day and night, and
 * scale between the hours of the climate series and those of a full year. Indoor temperatures also
 * depend on the day type, so workdays and weekends are walked apart and then combined where the
 * run tells them apart. Simpler hour counts, axis limits and mean temperatures for the views
 * follow at the end.
 */
#include "results/indoor_temperature_exceedance.h"

#include <cmath>

#include "core/rounding.h"
#include "project/project.h"
#include "results/run.h"

namespace {

// Hours a year of each day part, and the working days' and weekends' shares of them.
constexpr float dayHours = 3650, nightHours = 5110, yearHours = 8760;
// These are 5/7 and 2/7 of the day part's hours in whole hours, chosen to add up to it: 2607 +
// 1043 = 3650 and 3650 + 1460 = 5110.
constexpr float workdayDayHours = 2607, weekendDayHours = 1043;
constexpr float workdayNightHours = 3650, weekendNightHours = 1460;

/// The walk of a value type over the classes, from the warm end down.
struct Walk {
    // Start is the warmest class and end the coldest, both included, so the loops count downwards.
    int start;
    int end;
    std::function<float(int)> hours;
};

// The class range and the hours must come from the same choice here. Solar gains take the range of
// the outdoor temperature but the class hours of the damped one.
Walk walkOf(const Run& run, ValueType value, DayPart p) {
    const ClassStatistics& s = run.statistics;
    switch (value) {
        case ValueType::OutdoorTemp:
            return {s.Kl_LightHighClass(p), s.Kl_LightLowClass(p),
                    [&s, p](int c) { return s.Kl_SeriesCount(p, c); }};
        case ValueType::Solar:
            return {s.Kl_LightHighClass(p), s.Kl_LightLowClass(p),
                    [&s, p](int c) { return s.Kv_ClassHours(p, c); }};
        case ValueType::DampedOutdoorTemp:
        case ValueType::IndoorTemp: break;
    }
    return {s.Kl_HighClass(p), s.Kl_LowClass(p), [&s, p](int c) { return s.Kv_ClassHours(p, c); }};
}

/// The hours of the part in which the value counts; the climate's own series for its own temperature.
float partHours(const Run& run, ValueType value, DayPart p) {
    return value == ValueType::OutdoorTemp ? run.statistics.Kv_LightPartHours(p)
                                           : run.statistics.Kv_PartHours(p);
}

float indoorTemp(const Run& run, DayType d, DayPart p, int c) {
    return run.day(d).system.Lv_SortedIndoorTemp(p, c);
}

/// Whole hours of a year of `hours` in a part of `count` hours, as the views round them.
float wholeHours(float hours, float yearPart, float count) {
    // Adding 0.4 rounds up only from a fraction of about 0.6: 7.5 becomes 7 and 7.7 becomes 8. A
    // part without hours gives 0 instead of a division by zero.
    return count > 0 ? std::floor(hours * yearPart / count + 0.4F) : 0;
}

float yearHoursOf(DayPart p) { return p == DayPart::Day ? dayHours : nightHours; }

/// Hours at or above each level, in the classes that pass `reaches`.
PerDayPart<std::array<float, exceedanceLevels>> hoursAtOrAbove(
    const Run& run, ValueType value, const std::function<bool(DayPart, int c, int level)>& reaches,
    const std::array<int, exceedanceLevels>& levelClasses) {
    PerDayPart<std::array<float, exceedanceLevels>> counted;
    for (DayPart p : dayParts) {
        const Walk walk = walkOf(run, value, p);
        float total = 0;
        for (int c = walk.start; c >= walk.end; --c) {
            total += walk.hours(c);
            // The running total is overwritten at each class that passes, so the coldest passing
            // class decides and the hours of all warmer classes are included. With 10, 20 and 30
            // hours from the top and the first two classes passing, the result is 30.
            for (int j = 0; j < exceedanceLevels; ++j)
                if (reaches(p, c, levelClasses[j])) counted(p)[j] = total;
        }
    }
    return counted;
}

/// The value at the coldest class down to which the hours from the top stay within each level.
PerDayPart<std::array<float, exceedanceLevels>> valueReached(const Run& run, ValueType value,
                                                             const std::function<float(DayPart, int)>& at,
                                                             const std::function<float(DayPart)>& first,
                                                             const ExceedanceLevels& levels) {
    const ClassStatistics& s = run.statistics;
    PerDayPart<std::array<float, exceedanceLevels>> reached;
    for (DayPart p : dayParts) {
        const Walk walk = walkOf(run, value, p);
        std::array<float, exceedanceLevels> hourLimit{};
        // A level in hours a year is scaled to the length of the series, day and night together:
        // 240 hours in a series of 4380 gives a limit of 120. The clamp keeps the limit between
        // zero and the whole series.
        for (int j = 0; j < exceedanceLevels; ++j)
            hourLimit[j] = std::floor((s.Kv_PartHours(DayPart::Night) + s.Kv_PartHours(DayPart::Day)) *
                                      std::clamp(levels[j], 0.0F, yearHours) / yearHours);
        // This value stands when the warmest class alone already has more hours than the limit.
        reached(p).fill(first(p));
        float total = 0;
        for (int c = walk.start; c >= walk.end; --c) {
            total += walk.hours(c);
            // With a limit of 120 and classes of 50, 60 and 40 hours, the totals are 50, 110 and
            // 150, so the second class gives the value.
            for (int j = 0; j < exceedanceLevels; ++j)
                if (total <= hourLimit[j]) reached(p)[j] = at(p, c);
        }
    }
    return reached;
}

}  // namespace

// Rounds towards the colder side, also below zero: 21.27 becomes 21.2 and -0.25 becomes -0.3.
float flooredToTenth(float value) { return std::floor(value * 10) / 10; }

ExceedanceLevels defaultLevels(ValueType value, FixMode fix) {
    if (fix == FixMode::Time) return {1, 24, 48, 96, 240};
    if (value == ValueType::Solar) return {16, 8, 4, 2, 1};
    if (value == ValueType::IndoorTemp) return {40, 35, 30, 25, 20};
    return {25, 20, 15, 10, 5};
}

// The day type asked for decides the extremes of indoor temperature and everything about solar
// gains. The indoor results below are built from the workday tables, and the weekend's where they
// differ, whatever day type is passed.
ExceedanceGrid exceedanceGrid(const Run& run, DayType dayType, ValueType value, FixMode fix,
                              const ExceedanceLevels& levels) {
    const ClassStatistics& s = run.statistics;
    const DayTypeTables& day = run.day(dayType);
    const auto solar = [&day](DayPart p, int c) { return day.Lv_ClassGains.solar(p, c); };
    ExceedanceGrid grid;
    for (DayPart p : dayParts) {
        float high = 0, low = 0;
        switch (value) {
            case ValueType::OutdoorTemp: high = s.Kv_LightHighTemp(p), low = s.Kv_LightLowTemp(p); break;
            case ValueType::DampedOutdoorTemp: high = s.Kv_HighTemp(p), low = s.Kv_LowTemp(p); break;
            case ValueType::IndoorTemp:
                high = indoorTemp(run, dayType, p, s.Kl_HighClass(p));
                low = indoorTemp(run, dayType, p, s.Kl_LowClass(p));
                break;
            case ValueType::Solar:
                high = solar(p, s.Kl_LightHighClass(p)), low = solar(p, s.Kl_LightLowClass(p));
                break;
        }
        grid.maximum(p) = flooredToTenth(high);
        grid.minimum(p) = flooredToTenth(low);
    }

    if (fix == FixMode::Temperature) {
        std::array<int, exceedanceLevels> levelClasses{};
        // Levels are compared in half units, the step of the class numbers, so 22.5 becomes 45. A
        // level between the steps moves to the nearest one: 20.3 gives 41 and counts as 20.5.
        for (int j = 0; j < exceedanceLevels; ++j) levelClasses[j] = roundToInt(2.0 * levels[j]);
        const auto reachesOn = [&](DayType d) {
            // The inner test is used after this call has returned, so it holds its own copy of d;
            // a reference to the parameter would dangle.
            return [&run, d](DayPart p, int c, int level) {
                return static_cast<float>(2 * indoorTemp(run, d, p, c)) >= level;
            };
        };
        if (value != ValueType::IndoorTemp) {
            const auto reaches = [&](DayPart p, int c, int level) {
                // A class number is itself twice its temperature and is compared directly, while a
                // solar gain has to be doubled first.
                return value == ValueType::Solar ? static_cast<float>(2 * solar(p, c)) >= level : c >= level;
            };
            const auto counted = hoursAtOrAbove(run, value, reaches, levelClasses);
            for (int j = 0; j < exceedanceLevels; ++j)
                for (DayPart p : dayParts)
                    grid.result[j](p) = wholeHours(counted(p)[j], yearHoursOf(p), partHours(run, value, p));
            return grid;
        }
        const auto workdays = hoursAtOrAbove(run, value, reachesOn(DayType::Workday), levelClasses);
        if (!hoursAboveByDayType(run)) {
            // The working day's rooms stand for the whole week: without a weekend of its own the weekend's
            // tables are the working day's, and a week split in its hot water alone has the same rooms on
            // both day types.
            for (int j = 0; j < exceedanceLevels; ++j)
                for (DayPart p : dayParts)
                    grid.result[j](p) = wholeHours(workdays(p)[j], yearHoursOf(p), s.Kv_PartHours(p));
            return grid;
        }
        const auto weekends = hoursAtOrAbove(run, value, reachesOn(DayType::Weekend), levelClasses);
        // The two parts exist only on this path; a grid without them has no separate figures by
        // day type.
        grid.workdays.emplace(), grid.weekends.emplace();
        for (int j = 0; j < exceedanceLevels; ++j)
            for (DayPart p : dayParts) {
                // The class hours are not divided by day type, so both parts divide by the same
                // count and differ in their year hours. If a tenth of the day hours pass on each,
                // workdays give 261, weekends 104 and the result 365. Adding the rounded parts
                // keeps the result equal to their sum.
                const bool byDay = p == DayPart::Day;
                (*grid.workdays)[j](p) = wholeHours(
                    workdays(p)[j], byDay ? workdayDayHours : workdayNightHours, s.Kv_PartHours(p));
                (*grid.weekends)[j](p) = wholeHours(
                    weekends(p)[j], byDay ? weekendDayHours : weekendNightHours, s.Kv_PartHours(p));
                grid.result[j](p) = (*grid.workdays)[j](p) + (*grid.weekends)[j](p);
            }
        return grid;
    }

    // The time fixed
    PerDayPart<std::array<float, exceedanceLevels>> reached;
    switch (value) {
        case ValueType::OutdoorTemp:
        case ValueType::DampedOutdoorTemp: {
            const bool light = value == ValueType::OutdoorTemp;
            reached = valueReached(
                run, value, [](DayPart, int c) { return classTemperature(c); },
                [&](DayPart p) { return light ? s.Kv_LightHighTemp(p) : s.Kv_HighTemp(p); }, levels);
            break;
        }
        case ValueType::Solar:
            reached = valueReached(
                run, value, solar, [&](DayPart p) { return solar(p, s.Kl_LightHighClass(p)); }, levels);
            break;
        case ValueType::IndoorTemp: {
            const auto on = [&](DayType d) {
                return valueReached(
                    run, value, [&run, d](DayPart p, int c) { return indoorTemp(run, d, p, c); },
                    [&run, d, &s](DayPart p) { return indoorTemp(run, d, p, s.Kl_HighClass(p)); }, levels);
            };
            reached = on(DayType::Workday);
            // The temperatures reached on each day type are averaged by their hours, before any
            // rounding. By day, 25 on workdays and 22 on weekends give (2607 * 25 + 1043 * 22) /
            // 3650 = 24.14, shown as 24.1.
            if (run.Pl_DayTypeSplit) {
                const auto weekend = on(DayType::Weekend);
                for (int j = 0; j < exceedanceLevels; ++j) {
                    reached(DayPart::Day)[j] = (workdayDayHours * reached(DayPart::Day)[j] +
                                                weekendDayHours * weekend(DayPart::Day)[j]) /
                                               dayHours;
                    reached(DayPart::Night)[j] = (workdayNightHours * reached(DayPart::Night)[j] +
                                                  weekendNightHours * weekend(DayPart::Night)[j]) /
                                                 nightHours;
                }
            }
            break;
        }
    }
    for (int j = 0; j < exceedanceLevels; ++j)
        for (DayPart p : dayParts) grid.result[j](p) = flooredToTenth(reached(p)[j]);
    return grid;
}

int SetHr(const Run& run, DayType tested, DayPart part, float temp) {
    return SetHr(run, tested, part, temp, run.Pl_DayTypeSplit);
}

// Counts hours of the climate series, not scaled to a year, in classes strictly warmer than the
// limit. With shares, 70 hours become 50 for workdays or 20 for weekends.
int SetHr(const Run& run, DayType tested, DayPart part, float temp, bool shares) {
    const ClassStatistics& s = run.statistics;
    int total = 0;
    for (int c = s.Kl_HighClass(part); c >= s.Kl_LowClass(part); --c)
        if (temp < indoorTemp(run, tested, part, c)) total = roundToInt(s.Kv_ClassHours(part, c) + total);
    if (!shares) return total;
    return roundToInt(total * (tested == DayType::Workday ? 5.0 : 2.0) / 7);
}

bool hoursAboveByDayType(const Run& run) {
    // The inputs are tested before they are read, so a run without them counts as not split.
    return run.Pl_DayTypeSplit && run.inputs && (run.inputs->loads.USERDAY || run.inputs->HVACDAY);
}

// The limits are inclusive: 100 stays on the first axis and 101 moves to the next. The last axis
// has room for all 8760 hours of a year.
HourAxis hourAxisFor(int largest) {
    if (largest <= 100) return {100, 10, 1};
    if (largest <= 200) return {200, 20, 10};
    if (largest <= 500) return {500, 100, 50};
    if (largest <= 1000) return {1000, 100, 50};
    if (largest <= 2000) return {2000, 200, 100};
    if (largest <= 5000) return {5000, 1000, 500};
    return {10000, 1000, 500};
}

float meanIndoorTemp(const Run& run, std::optional<DayType> dayType, int period, DayPart part) {
    const RunMeans& means = dayType ? run.day(*dayType).means : run.means;
    // The two seasons must be taken out before the clamp, which would turn 13 and 14 into 12.
    // Other periods outside 0 to 12 go to the nearest end.
    if (period == 13) return means.seasonIndoorTemp(Season::Summer)(part);
    if (period == 14) return means.seasonIndoorTemp(Season::Winter)(part);
    return means.Lv_MeanIndoorTemp(std::clamp(period, 0, 12))(part);
}
