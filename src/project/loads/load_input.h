#pragma once

// The rules by which internal loads are entered.

#include "project/hvac/schedule_set.h"
#include "project/loads/internal_loads.h"

/// One kind of load in one room type on one day type.
struct LoadKey {
    DayType dayType = DayType::Workday;
    LoadKind kind = LoadKind::Lighting;
    int roomType = 1;

    ScheduleKey schedule(Season season) const { return {dayType, scheduleKindOf(kind), season, roomType}; }
};

/// The values that the user types: W/m², or persons where those are counted.
auto& enteredValues(auto& loads, const LoadKey& key) {
    auto& day = loads.roomType(key.roomType).day(key.dayType);
    return key.kind == LoadKind::Persons && loads.Lv_PersonAntal ? day.persons : day.kind(key.kind).Lv_Load;
}
