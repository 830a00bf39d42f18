/*
 * Turns a run's class statistics into traces and edge marks along the duration axis. The walk
 * holds the run's tables by reference, so the run must outlive it. Both trace and mark take their
 * values through at, which blends night and day for the whole day.
 */
#include "printing/diagrams/class_walk.h"

#include "core/rounding.h"

ClassWalk::ClassWalk(const Run& run, DayType dayType, DayPart dayPart)
    : statistics(run.statistics), day(run.day(dayType)), part(dayPart) {}

Trace ClassWalk::trace(const Quantity& quantity, const Filter& keep) const {
    // A class without hours stands where the class before it ends, and the shares are taken as they are.
    Trace points;
    std::optional<TracePoint> last;
    for (int c : ClassRange{statistics.Kl_LowClass(part), statistics.Kl_HighClass(part)}) {
        const double value = at(quantity, c), share = statistics.Kv_FikPartOfYear(part, c) / 100.0;
        // Classes that are filtered out still move `last` on. With cumulative shares of 10, 30 and
        // 60 % and the second left out, the third still runs from 0.3 to 0.6.
        last = TracePoint{last ? last->to : 0, share, last ? last->value : value, value};
        if (!keep || keep(c)) points << *last;
    }
    return points;
}

double ClassWalk::at(const Quantity& quantity, int c) const {
    if (part != DayPart::WholeDay) return quantity(part, c);
    const double dayHours = statistics.Kv_ClassHours(DayPart::Day, c);
    // With 6 day hours and 2 night hours the share is 0.75, so 18 by night and 22 by day give 21.
    const double dayShare = divideOr(dayHours, dayHours + statistics.Kv_ClassHours(DayPart::Night, c));
    return std::lerp(quantity(DayPart::Night, c), quantity(DayPart::Day, c), dayShare);
}

EdgeMark ClassWalk::mark(Qt::Edge edge, const Quantity& quantity, const QColor& colour, bool labelled) const {
    const int c = edge == Qt::LeftEdge ? statistics.Kl_LowClass(part) : statistics.Kl_HighClass(part);
    return {edge, at(quantity, c), colour, labelled};
}
