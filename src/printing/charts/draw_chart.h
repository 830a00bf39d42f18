#pragma once

#include <functional>

#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"

/// How much of the smaller side of its room a pie's disc takes.
inline constexpr double pieShare = 0.96;

/// Draws a chart over the whole canvas. The result is the plot, scaled in the chart's own values and clipped:
/// draw further marks on it, or keep its mapping to tell what lies under the mouse.
Canvas drawChart(const Canvas& canvas, const Chart& chart);

/// Writes each whole bar's sum above it, where the text fits the bar's width. `plot` is what drawChart gave.
void drawBarSums(const Canvas& plot, const Chart& chart, const std::function<QString(double)>& sumText);

/// The piece of a bar at a point given in the chart's own values.
std::optional<BarPiece> barAt(const Chart& chart, QPointF point);
