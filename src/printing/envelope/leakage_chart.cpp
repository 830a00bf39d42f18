#include "printing/envelope/leakage_chart.h"

#include "core/arithmetic.h"
#include "core/texts.h"
#include "project/envelope/leakage.h"

namespace {

/// From one round value to another, with a line halfway. A nearly flat curve gets room around it, and one
/// that stays below a tenth stands on a scale from 0 to 0.1.
std::optional<AxisScale> scaleAround(const QList<QPointF>& curve) {
    const auto [lowest, highest] = std::ranges::minmax(curve, {}, &QPointF::y);
    double max = std::max(0.0, highest.y());
    double min = lowest.y();
    if (max < 0.1) return AxisScale{.min = 0, .max = 0.1, .divisions = 2};
    if (max - min < 0.1) {
        max *= 1.1;
        min *= 0.9;
    }
    max = RoundToLeadingDigit(max, AxisEnd::Max);
    min = RoundToLeadingDigit(min, AxisEnd::Min);
    if (max <= min) return {};
    return AxisScale{.min = min, .max = max, .divisions = 2};
}

}  // namespace

Chart leakageChart(const Leakage& leakage) {
    QList<QPointF> curve;
    for (int temp = -25; temp <= 25; ++temp) curve << QPointF(temp, leakageAt(leakage, temp));
    return {.x = {Strings(1004) + " [°C]",
                  AxisScale{.min = -25, .max = 25, .divisions = 2}},  // Outdoor temperature
            .y = {Strings(15030).arg(Strings(7541).trimmed()), scaleAround(curve), true},  // Leakage [ach]
            .lines = {{.points = curve, .stroke = {colours::cooling, 2}}},
            .legend = false};
}
