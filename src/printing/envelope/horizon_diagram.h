#pragma once

#include "core/indices.h"
#include "printing/canvas/canvas.h"

struct ShadingFactor;
struct ShadingFactorData;

/// The open sky in grey levels over azimuth and elevation, with nine sun paths for a latitude in degrees.
/// `coarse` draws the sky in cells of ten degrees. A horizon with hand-typed factors shows no sky.
void drawHorizonDiagram(const Canvas& canvas, const ShadingFactor& horizon, float latitude, bool coarse);

/// Ten small diagrams of the shading factors from winter to summer: direct above diffuse, for each direction.
void drawShadingFactors(const Canvas& canvas, const ShadingFactor& horizon);

/// A part's sector from above, and its two edges from the side.
void drawHorizonPart(const Canvas& canvas, const ShadingFactorData& part);
