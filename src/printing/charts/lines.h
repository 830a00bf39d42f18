#pragma once

// Lines that many charts have.

#include <functional>

#include "printing/charts/chart.h"

/// A line through `value(x)` from `from` to `to`.
LineSeries sampledLine(const QString& name, const QColor& colour, double from, double to,
                       const std::function<double(double)>& value);
/// A thin dashed line outside the legend.
LineSeries guideLine(QPointF from, QPointF to, const QColor& colour = colours::axis);

/// One level by day and another at night, over the hours 0 to 24.
QList<QPointF> dayAndNightSteps(double night, double day);
