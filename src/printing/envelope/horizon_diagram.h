#pragma once

#include "core/indices.h"
#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"

#include <QColor>

struct ShadingFactor;
struct ShadingFactorData;

/// The colour of a sky cell that is open by the share `open`: white for 1, black for 0, grey between, and
/// yellow above 1 and red below 0, which only a map that was not taken into 0..1 can hold.
QColor GColor(float open);

/// The nine sun paths for a latitude in degrees, from the highest to the lowest. The sun is drawn at an
/// azimuth equal to its hour angle, as the shading factors take it, and at the horizon while it is below it.
/// Each path runs in tenths of an hour from one o'clock, its first step from midnight.
QList<LineSeries> sunPaths(float latitude);

/// The open sky in grey levels over azimuth and elevation, with the axes and, for a horizon worked out by the
/// outside method (`DLL`), nine sun paths for a latitude in degrees. `coarse` draws the sky in cells of ten
/// degrees, as it stands; the fine cells of one degree are first taken into 0..1 in the horizon's own map,
/// which keeps them so. A horizon whose factors are typed by hand has no sky drawn, only the axes and sun
/// paths. The picture holds no text.
void drawHorizonDiagram(const Canvas& canvas, ShadingFactor& horizon, float latitude, bool coarse);

/// Ten small diagrams of the shading factors from winter to summer: direct above diffuse, for each direction.
void drawShadingFactors(const Canvas& canvas, const ShadingFactor& horizon);

/// A part's sector from above, and its two edges from the side.
void drawHorizonPart(const Canvas& canvas, const ShadingFactorData& part);
