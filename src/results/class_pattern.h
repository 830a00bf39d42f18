#pragma once

#include <cstdint>

#include "core/indices.h"

/// A stretch of the day in which the climate control stays in one state and the room temperature follows one
/// exponential course.
struct ClassPatternEntry {
    int state = 0;  ///< the state's number; -1 for an unused entry, 0 where the class was not calculated
    float startHour = 0;   ///< counted from 08:00
    float duration = 0;    ///< h
    float startTemp = 0;   ///< °C
    float targetTemp = 0;  ///< what the course tends to, °C
    float stopTemp = 0;    ///< at the end of the stretch, °C
    float meanTemp = 0;    ///< °C
    float rate = 0;        ///< k in 1 - exp(-k·t), 1/h
    bool isStep = false;   ///< the temperature jumps from start to target at the start hour
    bool operator==(const ClassPatternEntry&) const = default;
};

/// The course of the room temperature through the day of one class.
struct ClassPattern {
    Array<ClassPatternEntry, Range<1, 4>> entries;  ///< 1 and 2 by day, 3 and 4 by night
    bool nightCooling = false;                      ///< forced night cooling runs
    /// The entry number each stretch was stored under, negative for some stretches of the night; nothing
    /// reads it.
    Array<std::int16_t, Range<1, 8>> Kl_ClassStateMarks{};
    bool operator==(const ClassPattern&) const = default;
};
