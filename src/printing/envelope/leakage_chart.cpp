#include "printing/envelope/leakage_chart.h"

#include "core/arithmetic.h"
#include "core/texts.h"
#include "project/envelope/leakage.h"

namespace {

/// From one round value to another, with a line halfway.
std::optional<AxisScale> scaleAround(const QList<QPointF>& curve) {
    const auto [lowest, highest] = std::ranges::minmax(curve, {}, &QPointF::y);
    const double margin = highest.y() - lowest.y() < 1e-6 ? 0.1 : 0;
    const double max = RoundToLeadingDigit(highest.y() * (1 + margin), AxisEnd::Max);
    const double min = RoundToLeadingDigit(lowest.y() * (1 - margin), AxisEnd::Min);
    if (max <= min) return {};
    return AxisScale{.min = min < 0.1 ? 0 : min, .max = max, .divisions = 2};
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
