#include "printing/envelope/leakage_chart.h"

#include "core/arithmetic.h"
#include "core/texts.h"
#include "project/envelope/leakage.h"

namespace {

/// From one round value to another, with a line halfway. A flat curve gets a tenth of room around it, and a
/// lower end below a tenth becomes 0. No scale when the two ends meet.
std::optional<AxisScale> scaleAround(const QList<QPointF>& curve) {
    const auto [lowest, highest] = std::ranges::minmax(curve, {}, &QPointF::y);
    double max = std::max(0.0, highest.y());
    double min = std::min(99999.0, lowest.y());
    if (std::abs(max - min) < 1e-6) {
        max *= 1.1;
        min *= 0.9;
    }
    max = RoundToLeadingDigit(max, AxisEnd::Max);
    min = RoundToLeadingDigit(min, AxisEnd::Min);
    if (min < 0.1) min = 0;
    if (0.05 * (max - min) <= 0) return {};
    return AxisScale{.min = min, .max = max, .divisions = 2};
}

}  // namespace

Chart leakageChart(const Leakage& leakage) {
    QList<QPointF> curve;
    for (int temp = -25; temp <= 25; ++temp) curve << QPointF(temp, leakageAt(leakage, temp));
    const std::optional<AxisScale> scale = scaleAround(curve);
    // Without a scale the picture stays empty.
    if (!scale) curve.clear();
    return {.x = {Strings(1004) + " [°C]",
                  AxisScale{.min = -25, .max = 25, .divisions = 2}},          // Outdoor temperature
            .y = {Strings(15030).arg(Strings(7541).trimmed()), scale, true},  // Leakage [ach]
            .lines = {{.points = curve, .stroke = {colours::cooling, 2}}},
            .legend = false};
}
