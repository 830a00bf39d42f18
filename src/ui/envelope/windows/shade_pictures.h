#pragma once

#include "printing/canvas/canvas.h"
#include "project/envelope/standard_shades.h"

/// A section through a window with one kind of solar protection.
void drawShadeStandard(const Canvas& canvas, ShadeStandard standard);

/// How the shares let through change with the outdoor temperature, drawn schematically: direct radiation in
/// red, diffuse in blue, between one switching temperature in the middle or two limits.
void drawShadeSchematic(const Canvas& canvas, const MovableShade& shade);

/// The shares of every surface against the outdoor temperature from -50 to +50 °C, with `highlighted` drawn
/// boldly on top and its two limits marked; the table beside it names the surface.
void drawShadeOverview(const Canvas& canvas, const QList<MovableShade>& surfaces, int highlighted);
