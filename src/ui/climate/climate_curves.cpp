#include "ui/climate/climate_curves.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"

namespace {

const QColor dayColour(0xFF, 0, 0);
const QColor nightColour(0, 0xFF, 0xFF);
const QColor lightGrey(0xE0, 0xE0, 0xE0);
const QColor silver(0xC0, 0xC0, 0xC0);

/// Whole steps of `step` from 0 toward `end`, the end included where a step lands on it; toward an end of the
/// other sign than the step, none.
template <class Do>
void steps(double end, double step, Do each) {
    for (int k = 0; step > 0 ? k * step <= end : k * step >= end; ++k) each(k * step);
}

/// The steps up to the highest temperature, then those down to the lowest.
template <class Do>
void stepsBetween(double lowest, double highest, double step, Do each) {
    steps(highest, step, each);
    steps(lowest, -step, each);
}

/// Share of the hours across, from a little left of 0 to the temperature labels right of 100; the temperature
/// upward, with room under the lowest for the share labels.
Scale durationScale(float lowest, float highest) { return {-5, 107, highest * 1.1, lowest * 1.15}; }

}  // namespace

void drawDurationFrame(const Canvas& whole, float lowest, float highest) {
    const Canvas canvas = whole.scaled(durationScale(lowest, highest));
    canvas.box(QRectF(QPointF(-5, highest * 1.1), QPointF(107, lowest * 1.15)), {Qt::white});
    stepsBetween(lowest, highest, 2, [&](double y) { canvas.line({0, y}, {100, y}, {lightGrey}); });
    stepsBetween(lowest, highest, 10, [&](double y) { canvas.line({0, y}, {100, y}, {silver}); });
    for (int x = 0; x <= 100; x += 10) canvas.line({double(x), lowest}, {double(x), highest}, {silver});
    canvas.line({0, lowest}, {0, highest});
    canvas.line({0, 0}, {100, 0});
    // Each temperature label hangs from a fortieth of the span above its line, so that it stands beside it.
    const double labelRise = (highest - lowest) * 5.0 / 200;
    const TextStyle hanging{.size = 7, .align = Qt::AlignLeft | Qt::AlignTop};
    stepsBetween(lowest, highest, 10, [&](double y) { canvas.line({99, y}, {101, y}); });
    stepsBetween(lowest, highest, 20, [&](double y) {
        canvas.text({102, y + labelRise}, formatNumber(y, u"0"), hanging);
    });
    for (int x = 0; x <= 100; x += 10) {
        canvas.line({double(x), lowest * 1.02}, {double(x), lowest * 0.98});
        canvas.text({x - 2.0, lowest * 1.02}, QString::number(x), hanging);
    }
}

void drawDurationCurves(const Canvas& whole, const MadeClimate& made) {
    const float lowest = -60;
    const float highest = 40;
    drawDurationFrame(whole, lowest, highest);
    const Canvas canvas = whole.scaled(durationScale(lowest, highest)).clipped();
    // Each curve starts where the month chart's temperature axis starts, at 30 °C of frost or below.
    const double start =
        std::min({double(made.lowest(DayPart::Day)), double(made.lowest(DayPart::Night)), -30.0});
    for (DayPart part : dayParts) {
        double total = 0;
        for (int c : tempClasses) total += made.hours(part, 1, c);
        if (total <= 0) continue;
        QPolygonF curve{{0, start}};
        double sum = 0;
        for (int c : tempClasses) {
            sum += made.hours(part, 1, c);
            curve << QPointF(100 * sum / total, classTemperature(c));
        }
        canvas.polyline(curve, {part == DayPart::Day ? dayColour : nightColour, 1.5});
    }
}

void drawMonthChart(const Canvas& whole, const MadeClimate& made, int month) {
    const double low =
        std::min({double(made.lowest(DayPart::Day)), double(made.lowest(DayPart::Night)), -30.0});
    const double high =
        std::max({double(made.highest(DayPart::Day)), double(made.highest(DayPart::Night)), 30.0});
    const Canvas canvas = whole.scaled({low - 5, high + 5, 105, -5});
    canvas.box(QRectF(QPointF(low - 5, 105), QPointF(high + 5, -5)), {lightGrey});
    canvas.line({low, 0}, {high, 0}, {silver});
    for (int t = -50; t <= 50; ++t) {
        if (t < low || t > high) continue;
        canvas.line({double(t), -1}, {double(t), 1}, {silver});
        if (t % 10 == 0) canvas.line({double(t), 2}, {double(t), -2}, {silver});
    }
    canvas.line({0, 0}, {0, 100}, {silver});
    for (int y = 0; y <= 100; y += 10) canvas.line({1, double(y)}, {-1, double(y)}, {silver});
    for (int y = 0; y <= 100; y += 50) canvas.line({2, double(y)}, {-2, double(y)}, {silver});
    for (int shown : months) {
        if (shown != month && month != allMonths) continue;
        for (DayPart part : dayParts) {
            const BumpWeights& weights = made.weights(shown)(part);
            const int from = std::max(roundToInt(2 * made.lowest(part)) - 1, -100);
            const int to = std::min(roundToInt(2 * made.highest(part)) + 1, 100);
            float peak = 0;
            for (int c = from; c <= to; ++c) peak = std::max(peak, weights(c));
            if (peak <= 0) continue;
            QPolygonF curve{{low, 0}};
            for (int c = from; c <= to; ++c) curve << QPointF(classTemperature(c), 100 * weights(c) / peak);
            canvas.polyline(curve, {part == DayPart::Day ? dayColour : nightColour, 1.5});
        }
    }
}
