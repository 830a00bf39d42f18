#pragma once

#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"
#include "project/envelope/standard_shades.h"

/// A section through a window with one kind of solar protection.
void drawShadeStandard(const Canvas& canvas, ShadeStandard standard);

/// The shares let through against the outdoor temperature, with `others` faintly behind.
Chart shadeChart(const MovableShade& shade, const QList<MovableShade>& others = {});
