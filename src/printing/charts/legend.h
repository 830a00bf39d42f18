#pragma once

#include <QList>

#include "printing/canvas/canvas.h"

/// A name with a sample of its fill, or of its line when it has no fill.
struct LegendEntry {
    QString name;
    std::optional<Fill> fill;
    Stroke stroke;
};

/// Draws the entries in centred lines from the top of the canvas, at `textSize` pt or the usual size, and
/// gives the height they took in pixels.
double drawLegend(const Canvas& canvas, const QList<LegendEntry>& entries, double textSize = 0);

/// How a legend from a template looks.
struct LegendLook {
    TextStyle style;  ///< its font, and the alignment of the entries in the legend's box
    bool column = false;
    bool wrap = false;
    std::optional<QColor> ground;
};

/// The room that the entries need, at most `width` wide.
QSizeF legendSize(const Canvas& pixels, const QList<LegendEntry>& entries, const LegendLook& look,
                  double width);
/// Draws the entries in a box, on the backdrop when there is one.
void drawLegendIn(const Canvas& pixels, const QRectF& box, const QList<LegendEntry>& entries,
                  const LegendLook& look);
