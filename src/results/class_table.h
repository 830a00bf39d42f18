#pragma once

#include "core/indices.h"

/// A value for each outdoor-temperature class, by day and by night: `table(part, c)`.
using ClassTable = Array<float, DayParts, TempClasses>;
/// The same for a record.
template <class T>
using PerPartAndClass = Array<T, DayParts, TempClasses>;
/// The same with a row for the whole day.
using WholeDayClassTable = Array<float, DayPartsAndWhole, TempClasses>;

/// A stretch of classes that can be walked: `for (int c : range)`.
struct ClassRange {
    int low = 0;
    int high = -1;

    constexpr TempClasses::Iterator begin() const { return {low}; }
    constexpr TempClasses::Iterator end() const { return {std::max(low, high + 1)}; }
    constexpr bool contains(int c) const { return c >= low && c <= high; }
};

/// Gives the classes outside `range` the values of its nearest end.
inline void repeatEdgeClasses(ClassTable& table, ClassRange range) {
    for (DayPart part : dayParts)
        for (int c : tempClasses)
            if (!range.contains(c)) table(part, c) = table(part, c < range.low ? range.low : range.high);
}
