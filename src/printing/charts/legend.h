#pragma once

#include <QList>

#include "printing/canvas/canvas.h"

/// A name with a sample of its fill, or of its line when it has no fill.
struct LegendEntry {
    QString name;
    std::optional<Fill> fill;
    Stroke stroke;
};

/// Draws the entries in centred lines from the top of the canvas, and gives the height they took in pixels.
double drawLegend(const Canvas& canvas, const QList<LegendEntry>& entries);
