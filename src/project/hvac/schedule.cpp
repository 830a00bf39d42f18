#include "project/hvac/schedule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float dayStart = 8 * 60;
constexpr float dayEnd = 18 * 60;

/// Calls `visit(part, level, minutes)` for each stretch of one level within one day part, in time order.
/// A switch exactly at 08 or 18 leaves no trace of the earlier level in the part that begins there. The walk
/// ends with the last point, wherever it lies, so the means are always divided out.
template <class Visit>
void forEachStretch(const std::vector<SchedulePoint>& points, Visit visit) {
    std::size_t next = 1;
    float time = 0;
    const auto walk = [&](DayPart part, float after, float before) {
        for (; next < points.size() && points[next].time < before; ++next) {
            if (points[next].time > after) visit(part, points[next - 1].level, points[next].time - time);
            time = points[next].time;
        }
    };
    const auto close = [&](DayPart part, float end) {
        visit(part, points.at(next - 1).level, end - time);
        time = end;
    };
    walk(DayPart::Night, -INFINITY, dayStart);
    close(DayPart::Night, dayStart);
    walk(DayPart::Day, dayStart, dayEnd);
    close(DayPart::Day, dayEnd);
    walk(DayPart::Night, dayEnd, INFINITY);
}

template <class Value>
PerDayPart<float> timeMeans(const std::vector<SchedulePoint>& points, Value value) {
    PerDayPart<float> means;
    forEachStretch(points, [&](DayPart part, float level, float minutes) {
        means(part) += value(part, level) * minutes;
    });
    for (DayPart part : dayParts) means(part) /= static_cast<float>(hoursPerDay(part) * 60);
    return means;
}

}  // namespace

PerDayPart<float> Shema::meanLevels() const {
    if (Ntal() == 0) return PerDayPart<float>::filledWith(Mat.front().level);
    return timeMeans(Mat, [](DayPart, float level) { return level; });
}

PerDayPart<float> Shema::meanFlows() const {
    return timeMeans(Mat, [this](DayPart part, float code) {
        if (code == fanFullSpeed) return VagHel;
        if (code == fanHalfSpeed) return VagHalv;
        if (code == fanHygieneFlow) return part == DayPart::Day ? VagHygDag : VagHygNatt;
        return 0.0f;
    });
}

ScheduleExtremes Shema::extremes() const {
    ScheduleExtremes result;
    result.max.fill(-INFINITY);
    result.min.fill(INFINITY);
    forEachStretch(Mat, [&](DayPart part, float level, float) {
        for (DayPart counted : {part, DayPart::WholeDay}) {
            result.max(counted) = std::max(result.max(counted), level);
            result.min(counted) = std::min(result.min(counted), level);
        }
    });
    return result;
}

void Shema::SetMax() {
    if (!MaxEVärdeAuto) return;
    float highest = 0;
    for (const SchedulePoint& point : Mat) highest = std::max(highest, point.level);
    MaxEVärde = 0;
    if (highest <= 0) return;

    // Compared as floats, so that a level of 0.1 or 0.2 is itself the top of the axis.
    const double decade = std::pow(10.0, std::floor(std::log10(static_cast<double>(highest))));
    for (int digit : {1, 2, 5, 10}) {
        ScaleVärde = digit == 10 ? 1.0f : static_cast<float>(digit);
        MaxEVärde = static_cast<float>(decade * digit);
        if (MaxEVärde >= highest) return;
    }
}
