#pragma once

#include <algorithm>
#include <compare>
#include <map>

#include "project/hvac/schedule.h"

/// What a schedule governs.
enum class ScheduleKind : std::int16_t { ExtraLoad = -1, Fan = 0, Lighting = 1, Persons = 2, Machines = 3 };

constexpr ScheduleKind scheduleKindOf(LoadKind kind) { return static_cast<ScheduleKind>(kind); }

/// The case that a schedule is assigned to.
struct ScheduleKey {
    DayType dayType = DayType::Workday;
    ScheduleKind kind = ScheduleKind::Fan;
    Season season = Season::Summer;  ///< the summer entry serves all year unless the seasons differ
    int roomType = 1;                ///< from 1; the fan's schedule sits at room type 1
    auto operator<=>(const ScheduleKey&) const = default;
};

/// The building's schedules: which one governs a load or the fan on a day type, in a season and a room type.
class ShemaGrupp {
public:
    static constexpr int capacity = 99;      ///< schedules per day type
    static constexpr int warningLevel = 90;  ///< above this the user is told that room is running out

    bool ExistShema(const ScheduleKey& key) const { return schedules_.contains(key); }

    /// The assigned schedule, or null. None is made here for a case without one: every reader asks
    /// `ExistShema` first, and a new schedule comes in through `Tilldela_PShema`, which tells when the day
    /// type is full.
    const Shema* LShema(const ScheduleKey& key) const;
    Shema* LShema(const ScheduleKey& key);

    /// Assigns a copy of `schedule`. Throws an Error when that takes a new place and the day type is full.
    Shema& Tilldela_PShema(const ScheduleKey& key, const Shema& schedule);

    void RemoveShema(const ScheduleKey& key) { schedules_.erase(key); }
    /// Empties the set when no case has a schedule, as every run does first; one with any assignment, an
    /// extra load's alone too, keeps all. The set holds assigned schedules only, with no free places beside
    /// them, so one without an assignment is empty already. The user's templates are kept apart and stay.
    void CheckShema_All() {
        if (schedules_.empty()) schedules_ = {};
    }
    void removeDayType(DayType dayType);

    /// Gives day type `to` copies of the schedules of `from`, in place of its own.
    void copyDayType(DayType from, DayType to);

    /// Number of schedules of a day type.
    int L_Antal(DayType dayType) const;

    /// How many times the user is told that room is running out after a new assignment: once for each place
    /// above `warningLevel` that the search for a free one passed, none while there is room to spare.
    int crowdingWarnings(DayType dayType) const { return std::max(0, L_Antal(dayType) - warningLevel); }

    const std::map<ScheduleKey, Shema>& all() const { return schedules_; }

    /// The number under which the schedule of `key` is stored in its day type's section of the project file
    /// for the room types 1 to `roomTypes`, counted from 1; 0 when there is none.
    int storedNumber(const ScheduleKey& key, int roomTypes) const;

    bool operator==(const ShemaGrupp&) const = default;

private:
    friend void read(BinaryReader& file, ShemaGrupp& set, DayType dayType, int roomTypes, int* wrongMarks);

    // Each case holds its own schedule, with no places numbered beside it: removing one moves no other, and
    // copying the set meets no case without its schedule, so neither can go missing on the way.
    std::map<ScheduleKey, Shema> schedules_;
};

/// One day type's section of the project file, for the room types 1 to `roomTypes`. Reading replaces all
/// schedules of that day type. An entry's mark out of step refuses the section, unless `wrongMarks` is given:
/// then it is counted there and the reading goes on, as a template's reader does.
void write(BinaryWriter& file, const ShemaGrupp& set, DayType dayType, int roomTypes);
void read(BinaryReader& file, ShemaGrupp& set, DayType dayType, int roomTypes, int* wrongMarks = nullptr);
