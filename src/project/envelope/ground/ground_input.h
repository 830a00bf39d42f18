#pragma once

// The rules of the ground dialog.

#include <optional>

#include "project/envelope/ground/ground_constructions.h"

struct EnvelopeDraft;

/// Gives a building that has a base but no ground constructions that base as its slab.
void prepareGroundInput(EnvelopeDraft& envelope);

/// Makes the ground constructions the building's base. With `wallsNeedBasement` (the slab's own layout),
/// walls of a building without a basement get no area, and the basement's own floor its UA. An `activeDepth`
/// typed in the dialog counts as a change of the base when it differs from the one the base holds.
void finishGroundInput(EnvelopeDraft& envelope, bool wallsNeedBasement = true,
                       std::optional<float> activeDepth = {});

/// Gives the slab a calculated U-value, and the base the mean that follows from it.
void setSlabUValue(EnvelopeDraft& envelope, float uValue);

/// Lets day and night share their settings: those of `kept`.
template <class Entry>
void mergeDayParts(TimeEntries<Entry>& settings, DayPart kept) {
    for (DayType day : dayTypes)
        for (DayPart part : dayParts) settings.Value(day, part) = settings.Value(day, kept);
    settings.Different_Day = false;
}

/// Lets working days and weekends share their settings: those of `kept`.
template <class Entry>
void mergeDayTypes(TimeEntries<Entry>& settings, DayType kept) {
    for (DayType day : dayTypes)
        for (DayPart part : dayParts) settings.Value(day, part) = settings.Value(kept, part);
    settings.Different_Week = false;
}
