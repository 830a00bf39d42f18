#include "printing/diagrams/class_walk.h"

#include "core/rounding.h"

ClassWalk::ClassWalk(const Run& run, DayType dayType, DayPart dayPart)
    : statistics(run.statistics), day(run.day(dayType)), part(dayPart) {}

Trace ClassWalk::trace(const Quantity& quantity, const Filter& keep) const {
    Trace points;
    std::optional<TracePoint> last;
    for (int c : ClassRange{statistics.Kl_LowClass(part), statistics.Kl_HighClass(part)}) {
        if (statistics.Kv_ClassHours(part, c) <= 0) continue;
        const double value = at(quantity, c);
        const double share = std::min(statistics.Kv_FikPartOfYear(part, c) / 100.0, 1.0);
        last = TracePoint{last ? last->to : 0, share, last ? last->value : value, value};
        if (!keep || keep(c)) points << *last;
    }
    return points;
}

Trace ClassWalk::everyClass(const Quantity& quantity) const {
    Trace points;
    for (int c : ClassRange{statistics.Kl_LowClass(part), statistics.Kl_HighClass(part)}) {
        const double value = at(quantity, c), share = statistics.Kv_FikPartOfYear(part, c) / 100.0;
        points << (points.isEmpty() ? TracePoint{0, share, value, value}
                                    : TracePoint{points.last().to, share, points.last().value, value});
    }
    return points;
}

double ClassWalk::at(const Quantity& quantity, int c) const {
    if (part != DayPart::WholeDay) return quantity(part, c);
    const double dayHours = statistics.Kv_ClassHours(DayPart::Day, c);
    const double dayShare = divideOr(dayHours, dayHours + statistics.Kv_ClassHours(DayPart::Night, c));
    return std::lerp(quantity(DayPart::Night, c), quantity(DayPart::Day, c), dayShare);
}

EdgeMark ClassWalk::mark(Qt::Edge edge, const Quantity& quantity, const QColor& colour, bool labelled) const {
    const int c = edge == Qt::LeftEdge ? statistics.Kl_LowClass(part) : statistics.Kl_HighClass(part);
    return {edge, at(quantity, c), colour, labelled};
}
