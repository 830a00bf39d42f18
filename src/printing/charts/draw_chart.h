#pragma once

#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"

/// Draws a chart over the whole canvas. The result is the plot, scaled in the chart's own values and clipped:
/// draw further marks on it, or keep its mapping to tell what lies under the mouse.
Canvas drawChart(const Canvas& canvas, const Chart& chart);

/// The piece of a bar at a point given in the chart's own values.
std::optional<BarPiece> barAt(const Chart& chart, QPointF point);
