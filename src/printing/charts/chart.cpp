/*
 * Turns a chart description into numbers to draw with: the scales of its axes and the rectangles
 * of its bars, in chart units and not pixels. valueScale runs over the pieces from barPieces, so
 * stacked bars count with their summed height. Nothing is kept between calls; each scale is worked
 * out afresh from the chart.
 */
#include "printing/charts/chart.h"

#include <QMap>
#include <algorithm>
#include <cmath>

namespace {

AxisScale scaleOf(const Axis& axis, QList<double> values, int most = 8) {
    if (axis.scale && axis.scale->max > axis.scale->min) {
        AxisScale scale = *axis.scale;
        scale.divisions = std::clamp(scale.divisions, 1, 50);
        scale.subdivisions = std::clamp(scale.subdivisions, 1, 20);
        return scale;
    }
    // This must come before minmax, which needs at least one value and an order among them. With
    // nothing left, the single 0 gives an axis from 0 to 1.
    values.removeIf([](double value) { return !std::isfinite(value); });
    if (axis.fromZero || values.isEmpty()) values << 0;
    const auto [low, high] = std::ranges::minmax(values);
    return automaticScale(low, high, most);
}

QList<double> lineValues(const Chart& chart, bool secondAxis) {
    QList<double> values;
    for (const LineSeries& line : chart.lines) {
        if (line.onSecondAxis != secondAxis) continue;
        for (const QPointF& point : line.points + line.base) values << point.y();
        // Such an area is filled down to 0, so the axis has to reach it.
        if (line.area && line.base.isEmpty()) values << 0;
    }
    return values;
}

}  // namespace

QStringList spacedNames(const QStringList& names, double widest, double width, double gap) {
    // Names 50 wide with a gap of 10 over categories of 25 need 2.4 of them, so every third is
    // shown. Blanks keep the list as long as the categories.
    const int every = width > 0 ? std::max(1, static_cast<int>(std::ceil((widest + gap) / width))) : 1;
    QStringList shown;
    for (qsizetype index = 0; index < names.size(); ++index)
        shown << (index % every == 0 ? names[index] : QString());
    return shown;
}

AxisScale horizontalScale(const Chart& chart) {
    // One step per category, with category i centred on x = i: 12 categories run from -0.5 to
    // 11.5.
    if (const auto count = static_cast<int>(chart.categories.size())) return {-0.5, count - 0.5, count};
    QList<double> values;
    for (const LineSeries& line : chart.lines)
        for (const QPointF& point : line.points) values << point.x();
    return scaleOf(chart.x, values, 10);
}

AxisScale valueScale(const Chart& chart) {
    QList<double> values = lineValues(chart, false);
    for (const BarPiece& piece : barPieces(chart)) values << piece.from << piece.to;
    return scaleOf(chart.y, values);
}

AxisScale secondValueScale(const Chart& chart) {
    const QList<double> values = lineValues(chart, true);
    // An axis that nothing is measured against repeats the left one.
    if (values.isEmpty() && !chart.secondY.scale) return valueScale(chart);
    return scaleOf(chart.secondY, values);
}

QList<BarPiece> barPieces(const Chart& chart) {
    // Stacks stand side by side in the order in which the series first name them, not by number.
    QList<int> stacks;
    for (const BarSeries& series : chart.bars)
        if (!stacks.contains(series.stack)) stacks << series.stack;
    const auto stackCount = static_cast<double>(stacks.size());
    // A lone bar should not fill the whole chart.
    const double groupWidth = chart.barWidth.value_or(
        std::min(0.76, 0.3 * stackCount * static_cast<double>(chart.categories.size())));
    const double inset = chart.barWidth ? 0 : 0.04;

    QList<BarPiece> pieces;
    for (int category = 0; category < chart.categories.size(); ++category) {
        // Keyed by stack and sign, so that the two directions grow apart: 3, 2 and -1 give pieces
        // 0 to 3, 3 to 5 and 0 to -1.
        QMap<std::pair<int, bool>, double> reached;
        for (int index = 0; index < chart.bars.size(); ++index) {
            const BarSeries& series = chart.bars[index];
            const double value = series.values.value(category);
            if (value == 0 || !std::isfinite(value)) continue;
            const double width = groupWidth / stackCount;
            const double left =
                category - groupWidth / 2 + width * static_cast<double>(stacks.indexOf(series.stack));
            // A series behind starts from 0 and leaves `reached` alone, so it does not lift the
            // series stacked in front.
            if (series.behind) {
                pieces << BarPiece{
                    index, category, left - chart.behindMargin, left + width + chart.behindMargin, 0, value};
                continue;
            }
            double& end = reached[{series.stack, value > 0}];
            pieces << BarPiece{index, category,   left + inset * width, left + (1 - inset) * width,
                               end,   end + value};
            end += value;
        }
    }
    return pieces;
}
