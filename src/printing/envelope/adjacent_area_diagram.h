#pragma once

#include "engine/prepare/adjacent_area_curves.h"
#include "printing/canvas/canvas.h"

/// The adjacent area's temperature, its heating and cooling power and its set-points over the outdoor
/// temperature, night in lighter colours under day; with the building's return air.
void drawAdjacentArea(const Canvas& canvas, const AdjacentCurves& curves);
