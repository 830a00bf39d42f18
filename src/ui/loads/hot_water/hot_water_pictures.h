#pragma once

// The small pictures of the hot-water windows: the day's use hour by hour and a year month by month.

#include <QColor>

#include "printing/canvas/canvas.h"

/// The day's use hour by hour: the night part in grey, the ten day hours from 08 to 18 in white, and red bars
/// whose larger hourly rate stands 10 high. Shares in %.
void drawDayBars(const Canvas& whole, float dayShare, float nightShare);

/// A canvas of the months 1 to 12 across and the factors −0.1 to 1.4 up, with a line at each month and at 1
/// in `grid` and the axes in `ink`.
Canvas monthFrame(const Canvas& whole, const QColor& grid, const QColor& ink);
