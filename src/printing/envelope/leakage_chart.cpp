#include "printing/envelope/leakage_chart.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/texts.h"
#include "project/envelope/building.h"
#include "project/envelope/leakage/leakage.h"

namespace {

/// How the two leakage charts set their scales apart. The ventilation window's chart draws a curve that stays
/// below a tenth on 0 to 0.1, where its own rounded ends would give labels of many decimals, and gives ends
/// closer than a tenth a tenth of room around them. The building window's chart widens only a flat curve and
/// starts its scale at 0 when the rounded bottom is under a tenth.
struct ScaleRule {
    bool smallCurveOnATenth;
    double widenCloserThan;
    bool bottomUnderATenthIsZero;
};
constexpr ScaleRule ventilationScale{
    .smallCurveOnATenth = true, .widenCloserThan = 0.1, .bottomUnderATenthIsZero = false};
constexpr ScaleRule buildingScale{
    .smallCurveOnATenth = false, .widenCloserThan = 1e-6, .bottomUnderATenthIsZero = true};

/// From one round value to another, with a line halfway. No scale when the ends meet.
std::optional<AxisScale> scaleAround(const QList<QPointF>& curve, const ScaleRule& rule) {
    double max = 0, min = 99999;
    for (QPointF point : curve) max = std::max(max, point.y()), min = std::min(min, point.y());
    if (rule.smallCurveOnATenth && max < 0.1) {
        max = 0.1;
        min = 0;
    } else {
        if (std::abs(max - min) < rule.widenCloserThan) {
            max *= 1.1;
            min *= 0.9;
        }
        max = RoundToLeadingDigit(max, AxisEnd::Max);
        min = RoundToLeadingDigit(min, AxisEnd::Min);
        if (rule.bottomUnderATenthIsZero && min < 0.1) min = 0;
    }
    if (0.05 * (max - min) <= 0) return {};
    return AxisScale{.min = min, .max = max, .divisions = 2};
}

Chart chartOf(QList<QPointF> curve, const ScaleRule& rule) {
    const std::optional<AxisScale> scale = scaleAround(curve, rule);
    // Without a scale the picture stays empty.
    if (!scale) curve.clear();
    const LineSeries line{.points = curve, .stroke = {colours::text, 1}};
    // The pictures are bare: no axis titles, the ends marked "-25°C" and "+25°C". Being a chart's, the
    // labels stand by its axes, under and left of the curve, not inside the plot.
    Chart chart{.x = {{}, AxisScale{.min = -25, .max = 25, .divisions = 1, .suffix = "°C", .plusSign = true}},
                .y = {{}, scale, true},
                .legend = false};
    if (scale) {
        // Grey lines at the bottom, the middle and the top, one at 0 °C and short ticks at either end, under
        // the curve.
        const Stroke grey{QColor(192, 192, 192), 1};
        const double min = scale->min, max = scale->max, mid = (min + max) / 2, tick = 0.04 * (max - min);
        for (double y : {max, mid, min})
            chart.lines << LineSeries{.points = {{-25, y}, {25, y}}, .stroke = grey};
        chart.lines << LineSeries{.points = {{0, max}, {0, min}}, .stroke = grey};
        for (double x : {-25, 25})
            chart.lines << LineSeries{.points = {{x, min}, {x, min + tick}}, .stroke = grey};
    }
    chart.lines << line;
    return chart;
}

}  // namespace

Chart leakageChart(const Leakage& leakage) {
    QList<QPointF> curve;
    for (int temp = -25; temp <= 25; ++temp) curve << QPointF(temp, leakageAt(leakage, temp));
    // Each leakage label has about four digits followed by its unit, a blank between so that "1/h" is not
    // read as more figures.
    Chart chart = chartOf(curve, ventilationScale);
    if (chart.y.scale) {
        chart.y.scale->printDigits = true;
        chart.y.scale->suffix = ' ' + Strings(7541);
    }
    return chart;
}

Chart buildingLeakageChart(const Leakage& leakage) {
    // The growth per root kelvin from the two air changes, with a ten-thousandth in place of a smaller first
    // one; the first itself stays as entered, so that none gives a curve at 0.
    const double base = leakage.Bv_Leaking, cold = leakage.Bv_Leaking2;
    const double growth = (cold / (std::abs(base) > 0.0001 ? base : 0.0001) - 1) / std::sqrt(20.0);
    QList<QPointF> curve;
    for (int temp = -25; temp <= 25; ++temp)
        curve << QPointF(temp, std::abs(base * (1 + growth * std::sqrt(std::abs(20.0 - temp)))));
    // The leakage labels are followed by their unit.
    Chart chart = chartOf(curve, buildingScale);
    if (chart.y.scale) chart.y.scale->suffix = ' ' + Strings(7541);
    return chart;
}
