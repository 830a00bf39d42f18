/*
 * Builds the points and strokes of common chart lines and steps.
 */
#include "printing/charts/lines.h"

#include <cmath>

LineSeries sampledLine(const QString& name, const QColor& colour, double from, double to,
                       const std::function<double(double)>& value) {
    constexpr int steps = 200;
    LineSeries line{.name = name, .stroke = {colour, 2}};
    for (int step = 0; step <= steps; ++step) {
        const double x = from + (to - from) * step / steps;
        // Values that are not finite are left out, so fewer than 201 points may come back.
        if (const double y = value(x); std::isfinite(y)) line.points << QPointF(x, y);
    }
    return line;
}

LineSeries guideLine(QPointF from, QPointF to, const QColor& colour) {
    return {.points = {from, to}, .stroke = {colour, 1, Qt::DashLine}};
}

QList<QPointF> dayAndNightSteps(double night, double day) {
    // Hours 8 and 18 come twice, which makes the level jump upright there.
    return {{0, night}, {8, night}, {8, day}, {18, day}, {18, night}, {24, night}};
}
