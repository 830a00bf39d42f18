/*
 * Keeps the schedules in a map by day type, kind, season and room type, and files them one day
 * type at a time. storedKeys fixes the order of a section, and writing, reading and numbering walk
 * it alike, so a change there alters the file format. An entry is a mark and a number, then the
 * schedule if the number is above 0.
 */
#include "project/hvac/schedule_set.h"

#include <algorithm>

#include "core/binary_filing.h"
#include "core/texts.h"

namespace {

constexpr std::int16_t entryMark = 99;

/// The entries of a day type's section, in file order.
std::vector<ScheduleKey> storedKeys(DayType dayType, int roomTypes) {
    std::vector<ScheduleKey> keys;
    for (int roomType = 1; roomType <= roomTypes; ++roomType)
        for (ScheduleKind kind : Range<ScheduleKind::Fan, ScheduleKind::Machines>{})
            for (Season season : seasons) keys.push_back({dayType, kind, season, roomType});
    return keys;
}

}  // namespace

const Shema* ShemaGrupp::LShema(const ScheduleKey& key) const {
    const auto found = schedules_.find(key);
    return found == schedules_.end() ? nullptr : &found->second;
}

Shema* ShemaGrupp::LShema(const ScheduleKey& key) { return ExistShema(key) ? &schedules_.at(key) : nullptr; }

Shema& ShemaGrupp::Tilldela_PShema(const ScheduleKey& key, const Shema& schedule) {
    if (!ExistShema(key) && L_Antal(key.dayType) >= capacity)
        throw Error(Strings(2953));  // No room for more schedules
    return schedules_[key] = schedule;
}

void ShemaGrupp::removeDayType(DayType dayType) {
    std::erase_if(schedules_, [&](const auto& entry) { return entry.first.dayType == dayType; });
}

void ShemaGrupp::copyDayType(DayType from, DayType to) {
    // Without this the removal below would empty the source itself.
    if (from == to) return;
    removeDayType(to);
    // Adding to a std::map leaves its iterators valid, and a copy that the loop meets later has
    // day type `to`, so it is not copied again.
    for (const auto& [key, schedule] : schedules_)
        if (key.dayType == from) schedules_[{to, key.kind, key.season, key.roomType}] = schedule;
}

int ShemaGrupp::L_Antal(DayType dayType) const {
    return static_cast<int>(
        std::ranges::count_if(schedules_, [&](const auto& entry) { return entry.first.dayType == dayType; }));
}

int ShemaGrupp::storedNumber(const ScheduleKey& key, int roomTypes) const {
    if (!ExistShema(key)) return 0;
    int number = 0;
    for (const ScheduleKey& stored : storedKeys(key.dayType, roomTypes)) {
        // With summer schedules for fan and lighting alone at room type 1, the fan gets 1 and
        // lighting 2.
        number += ExistShema(stored);
        if (stored == key) return number;
    }
    // The key has no place in the section: an extra load, or a room type outside 1 to `roomTypes`.
    return 0;
}

void write(BinaryWriter& file, const ShemaGrupp& set, DayType dayType, int roomTypes) {
    std::int16_t number = 0;
    for (const ScheduleKey& key : storedKeys(dayType, roomTypes)) {
        file(entryMark);
        if (const Shema* schedule = set.LShema(key)) {
            file(++number);
            write(file, *schedule);
        } else {
            file(std::int16_t{0});
        }
    }
}

void read(BinaryReader& file, ShemaGrupp& set, DayType dayType, int roomTypes, int* wrongMarks) {
    set.removeDayType(dayType);
    for (const ScheduleKey& key : storedKeys(dayType, roomTypes)) {
        if (!wrongMarks)
            file.checkWord(entryMark);
        else if (file.next<std::int16_t>() != entryMark)
            ++*wrongMarks;
        // The number only tells whether a schedule follows. Its case comes from the position, so
        // `roomTypes` must be the same as when the section was written.
        if (file.next<std::int16_t>() > 0) read(file, set.schedules_[key]);
    }
}
