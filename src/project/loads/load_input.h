#pragma once

// The rules by which internal loads are entered.

#include <QStringList>

#include "project/hvac/schedule_set.h"
#include "project/loads/internal_loads.h"

struct Project;

/// One kind of load in one room type on one day type.
struct LoadKey {
    DayType dayType = DayType::Workday;
    LoadKind kind = LoadKind::Lighting;
    int roomType = 1;

    ScheduleKey schedule(Season season) const { return {dayType, scheduleKindOf(kind), season, roomType}; }
};

/// The three rows of values that a load has.
enum class LoadRow { Load, EnergyFactor, PowerFactor };

/// The values that the user types: W/m², or persons where those are counted.
auto& enteredValues(auto& loads, const LoadKey& key, LoadRow row = LoadRow::Load) {
    auto& day = loads.roomType(key.roomType).day(key.dayType);
    auto& load = day.kind(key.kind);
    if (row != LoadRow::Load) return row == LoadRow::EnergyFactor ? load.Lv_SamEne : load.Lv_SamEff;
    return key.kind == LoadKind::Persons && loads.Lv_PersonAntal ? day.persons : load.Lv_Load;
}

/// The loads with their schedules, while they are edited.
struct LoadsDraft {
    InternalLoads loads;
    ShemaGrupp schedules;
    float floorArea = 0;        ///< of the building, m²
    bool SOLBELASTNING = true;  ///< the sun counts as free heat

    /// %. A single room type is the whole building.
    float share(int roomType) const {
        return loads.Ll_Max_rumstyper() == 1 ? 100 : loads.roomType(roomType).Lv_diff_area;
    }
    /// m²
    float roomArea(int roomType) const { return floorArea * share(roomType) / 100; }
    bool varies(const LoadKey& key) const;
    /// The season whose values and schedule serve `season`.
    Season governing(const LoadKey& key, Season season) const {
        return varies(key) ? season : Season::Summer;
    }

    bool operator==(const LoadsDraft&) const = default;
};

/// Coincidence factors that count in the calculation are never hidden: the options are set to show them.
LoadsDraft loadsDraftOf(const Project& project);

/// What OK derives. What is hidden is brought into line with what is shown, and persons become W/m².
LoadsDraft reconciled(LoadsDraft draft);

/// A load that is the same all year and follows a summer schedule keeps no winter values of its own: the
/// schedule gives them. OK stores them as nought.
void clearWintersBeneathSummerSchedules(LoadsDraft& draft);

/// What is odd about the lighting of the seasons on the day type in force, for the room types whose lighting
/// differs by season, as one question each.
QStringList lightingQuestions(const InternalLoads& loads, DayType dayType);
/// %
float sumOfShares(const InternalLoads& loads);

/// Stores a typed value, and copies it to the winter and to the power factor where those follow it.
void enterValue(LoadsDraft& draft, const LoadKey& key, LoadRow row, DayPart part, Season season, float value);

/// Puts the means of every schedule in place of the typed values.
void followSchedules(LoadsDraft& draft);
/// Removes a schedule, and leaves typed values that give the same energy.
void replaceScheduleByValues(LoadsDraft& draft, const ScheduleKey& key);

/// Switches between W/m² and a number of persons, and converts all values and schedules of persons.
void setPersonCount(LoadsDraft& draft, bool counted);

/// Copies the lighting, persons and machines of a room type to the other day type: where the source has a
/// schedule, the schedule alone; elsewhere the values, factors and the seasons' split, and the target's
/// schedule goes. The local cooling stays as it was.
void TillDela(LoadsDraft& draft, int roomType, DayType from, DayType to);
/// A weekend of its own starts as a copy of the working day. Joining the day types again takes the weekend's
/// schedules and loads away, and leaves the rest of it.
void setWeekendSplit(LoadsDraft& draft, bool split);

bool hasEnergyFactors(const InternalLoads& loads);
bool hasOwnPowerFactors(const InternalLoads& loads);
/// Turning the factors off sets them all to 1.
void setFactorsInUse(InternalLoads& loads, bool inUse);
void setPowerFactorsAsEnergy(InternalLoads& loads, bool equal);

/// A room type with its schedules, apart from any project.
struct LooseRoomType {
    RoomType room;
    std::map<ScheduleKey, Shema> schedules;
};
/// A room type that has never been used: no loads, no area, and the factors 1.
LooseRoomType newRoomType();
void appendRoomType(LoadsDraft& draft, const LooseRoomType& added);
/// Those after it move down one number, with their schedules.
LooseRoomType takeRoomType(LoadsDraft& draft, int number);
