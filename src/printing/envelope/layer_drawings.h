#pragma once

// The drawings of the wall editors: a sketch of a wall's layers and parts, a section through the layers of
// one facade area, and a day of sun in tenths of an hour.

#include "printing/canvas/canvas.h"

struct DayTable;
struct WallSketch;
class UValue_Class;

/// The fill of a numbered fill style (0 solid, 1 none, then lines and crosses) in a colour, over a
/// background.
Fill fillOfStyle(int style, const QColor& colour, const QColor& background = Qt::transparent);

/// The sketch on x −10..110 and y 0..100 from the top; `marked` is the layer and part under the mouse.
void drawWallSketch(const Canvas& canvas, const WallSketch& sketch, double count,
                    std::optional<std::pair<int, int>> marked);
/// The scale of the sketch on a canvas.
Scale wallSketchScale();

/// The layers of an area side by side, as thick as they are, over a band that numbers them in equal cells.
/// The band takes 15 hundredths of the height at `grown` 1; a window grown to `grown` times its first height
/// keeps the band as high as it was (up to the whole height).
void drawWallSection(const Canvas& canvas, const UValue_Class& layers, int area, double grown = 1);
/// The scale of the section: millimetres across with a tenth of margin, 0..100 up.
Scale wallSectionScale(const UValue_Class& layers, int area);

/// The day's altitude, beam and markers over 24 hours.
void drawDayTable(const Canvas& canvas, const DayTable& table);
