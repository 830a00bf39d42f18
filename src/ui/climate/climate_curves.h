#pragma once

// The pictures of the climate editor: duration curves of the outdoor temperature, and the spread of one
// month's hours.

#include "climate/own_climate.h"
#include "printing/canvas/canvas.h"

/// The frame of the duration chart: share of the hours across, temperature upward.
void drawDurationFrame(const Canvas& canvas, float lowest, float highest);

/// Duration curves of the day part (red) and the night part (cyan) of series 1.
void drawDurationCurves(const Canvas& canvas, const MadeClimate& made);

/// Draws every month.
inline constexpr int allMonths = -1;

/// The bumps of `month` (0: none) over temperature, as shares of their peaks.
void drawMonthChart(const Canvas& canvas, const MadeClimate& made, int month);
