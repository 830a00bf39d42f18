#pragma once

#include "printing/diagrams/diagram_content.h"
#include "results/run.h"

/// Reads a run's tables along the duration axis of one day type and day part.
class ClassWalk {
public:
    /// A quantity by day or by night in a class. A ClassTable is one.
    using Quantity = std::function<double(DayPart, int)>;
    using Filter = std::function<bool(int)>;

    ClassWalk(const Run& run, DayType dayType, DayPart part);

    /// Over every class of the day part that passes `keep`.
    Trace trace(const Quantity& quantity, const Filter& keep = {}) const;
    /// For the whole day the mean over the class's day and night hours.
    double at(const Quantity& quantity, int c) const;

    /// A mark at the value of the coldest class (left edge) or the warmest (right edge).
    EdgeMark mark(Qt::Edge edge, const Quantity& quantity, const QColor& colour, bool labelled = false) const;

    const ClassStatistics& statistics;
    const DayTypeTables& day;
    const DayPart part;
};

/// A quantity that is the same by day and by night.
inline ClassWalk::Quantity allDay(const PerClass<float>& values) {
    return [&values](DayPart, int c) { return values(c); };
}

inline ClassWalk::Quantity constant(double value) {
    return [value](DayPart, int) { return value; };
}
