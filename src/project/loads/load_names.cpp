/*
 * Looks up the display names of load kinds, schedule kinds and fan levels by number in the text
 * table.
 */
#include "project/loads/load_names.h"

#include "core/texts.h"
#include "project/hvac/schedule_editing.h"

QString nameOf(LoadKind kind) {
    constexpr Array<int, LoadKinds> texts{2642, 2643, 2644};  // Lighting, Persons, Machines
    return Strings(texts(kind));
}

QString nameOf(ScheduleKind kind) {
    if (kind == ScheduleKind::Fan) return Strings(16003);        // Fan
    if (kind == ScheduleKind::ExtraLoad) return Strings(16004);  // Local cooling
    // The cast needs the remaining schedule kinds to carry the same numbers as the load kinds.
    return nameOf(static_cast<LoadKind>(kind));
}

QString fanSpeedName(const Shema& schedule, float level) {
    // Levels are compared exactly; one that differs slightly from a constant falls through to
    // FormatLevel.
    if (level == fanHygieneFlow) return Strings(2299);                                // Hygiene flow
    if (level == fanHalfSpeed) return Strings(2300);                                  // Half speed
    if (level == fanFullSpeed) return Strings(hasHalfSpeed(schedule) ? 2301 : 2302);  // Full speed, Running
    return FormatLevel(level);
}
