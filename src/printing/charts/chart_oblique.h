#pragma once

#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"
#include "printing/charts/chart_frame.h"

/// Draws the plot in an oblique projection, the bars as blocks and the lines as ribbons, and gives its front
/// plane, which holds the axes' values.
QRectF drawOblique(const Canvas& pixels, const Chart& chart, const Scales& scales, const QRectF& area);
