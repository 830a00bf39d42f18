/*
 * Draws a single chart over the outdoor temperature: background, a diagonal where both axes read
 * the same, the two axes, then the curves. Temperatures and powers share one vertical scale of 0
 * to 50. Night is drawn before day, so day lies on top where they meet.
 */
#include "printing/envelope/adjacent_area_diagram.h"

#include "core/number_format.h"

void drawAdjacentArea(const Canvas& whole, const AdjacentCurves& curves) {
    const Canvas canvas = whole.scaled({.left = -25, .right = 45, .top = 60, .bottom = -10}).clipped();
    canvas.box({QPointF(-25, 60), QPointF(45, -10)}, {Qt::white});
    canvas.line({0, 0}, {60, 60}, {QColor(192, 192, 192), 1});
    const QColor axis = Qt::black;
    const TextStyle label{.size = 7, .align = Qt::AlignLeft | Qt::AlignTop};
    for (int t = -20; t <= 40; ++t) canvas.line({double(t), 0}, {double(t), -1}, {axis, 1});
    for (int t = -20; t <= 40; t += 10) {
        canvas.line({double(t), 0}, {double(t), -2}, {axis, 1});
        // The label starts one unit left of its tick, so the text for 20 begins at 19.
        canvas.text({t - 1.0, -2.5}, formatFixed(t, 0), label);
    }
    canvas.line({-20, 0}, {40, 0}, {axis, 1});
    for (int t = 0; t <= 50; ++t) canvas.line({-0.5, double(t)}, {0.5, double(t)}, {axis, 1});
    for (int t = 0; t <= 50; t += 10) {
        canvas.line({-1, double(t)}, {1, double(t)}, {axis, 1});
        canvas.text({1.5, t + 3.0}, formatFixed(t, 0), label);
    }
    canvas.line({0, 0}, {0, 50}, {axis, 1});

    for (DayPart part : {DayPart::Night, DayPart::Day}) {
        const bool night = part == DayPart::Night;
        const std::vector<AdjacentPoint>& points = curves.points(part);
        const QColor setPoints = night ? QColor(224, 224, 224) : QColor(192, 192, 192);
        // Segments join each point to the one before it, so the loop starts at 1; a list with no
        // points or one point draws nothing.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const AdjacentPoint& from = points[i - 1];
            const AdjacentPoint& to = points[i];
            const auto segment = [&](float a, float b, const Stroke& stroke) {
                canvas.line({from.outdoorTemp, a}, {to.outdoorTemp, b}, stroke);
            };
            // Only a segment's end is tested, with both limits excluded: a power going from 0 to
            // 12 is drawn, one going from 12 to 0 is not, and a power that stays at 0 leaves no
            // line along the axis.
            const auto inside = [](float value) { return value > 0 && value < 50; };
            if (inside(to.state.Heat)) segment(from.state.Heat, to.state.Heat, {QColor(0, 255, 0), 1});
            if (inside(to.state.Cool)) segment(from.state.Cool, to.state.Cool, {QColor(0, 0, 255), 1});
            for (float AdjacentOperation::*value :
                 {&AdjacentOperation::LowTemp, &AdjacentOperation::StartAirtempcooltemp,
                  &AdjacentOperation::StopAirtempcooltemp, &AdjacentOperation::MaxTemp})
                segment(from.state.working.*value, to.state.working.*value, {setPoints, 1});
            segment(from.state.temperature, to.state.temperature,
                    {night ? QColor(128, 128, 128) : Qt::black, 2});
            segment(from.returnTemp, to.returnTemp, {night ? QColor(255, 0, 0) : QColor(128, 0, 0), 2});
        }
    }
}
