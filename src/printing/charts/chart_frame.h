#pragma once

// The frame of a chart around its plot: the title and legend above it, the values and names along its axes,
// and the room that they leave for the plot; and what the flat and the oblique plot share.

#include "printing/canvas/canvas.h"
#include "printing/charts/axis_scale.h"
#include "printing/charts/chart.h"

/// The scales of a chart's axes.
struct Scales {
    explicit Scales(const Chart& chart)
        : x(horizontalScale(chart)), y(valueScale(chart)), secondY(secondValueScale(chart)) {}
    AxisScale x, y, secondY;
};

/// The room kept free along the edges of a chart.
inline constexpr double margin = 8;
/// The room between a plot or pie and the texts beside it.
inline constexpr double labelGap = 5;

/// The style of the value and category labels.
TextStyle labelStyle(const Chart& chart, Qt::Alignment align);
bool usesSecondAxis(const Chart& chart);
/// Draws title and legend, and gives the room that is left.
QRectF drawHead(const Canvas& pixels, const Chart& chart);
/// The plot's area within `room`, leaving space for the axes' values, names and titles.
QRectF plotArea(const Canvas& pixels, const Chart& chart, const Scales& scales, QRectF room);
/// The values and title of a value axis, at the plot's left or right.
void drawValueTexts(const Canvas& pixels, const Chart& chart, const Axis& axis, const AxisScale& scale,
                    const QRectF& plot, const QRectF& room, bool atRight);
/// The category names or values under the plot, and the horizontal axis' title.
void drawHorizontalTexts(const Canvas& pixels, const Chart& chart, const AxisScale& scale, const QRectF& plot,
                         const QRectF& room);
/// The line as it is drawn: a step line holds each value over its category, or until the next point's x.
LineSeries drawnLine(const LineSeries& line, bool categories);
