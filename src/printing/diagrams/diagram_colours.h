#pragma once

#include "core/settings/presentation_settings.h"
#include "printing/canvas/style.h"

namespace colours {
inline const QColor previousRun(160, 166, 174);
inline const QColor violet(134, 84, 176);
inline const QColor teal(20, 150, 160);
inline const QColor cyan(40, 190, 230);
inline const QColor brown(150, 100, 50);
}  // namespace colours

/// A colour that the user has chosen for a curve, darkened as far as it takes to be seen on white.
inline QColor curveColour(const DiagramSettings& settings, int diagram, int curve) {
    QColor colour = colourFromNumber(settings.LineColor(diagram, curve));
    if (colour.lightness() > 240)
        return colours::sun.darker(110);  // A darker white would be taken for black.
    while (0.3 * colour.red() + 0.59 * colour.green() + 0.11 * colour.blue() > 105)
        colour = colour.darker(125);
    return colour;
}
