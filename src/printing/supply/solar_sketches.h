#pragma once

// Two sketches of a solar panel. Angles are degrees.

#include <utility>

#include "printing/canvas/canvas.h"

/// The names of the way a collector at `direction` faces and of the way behind it (0 south, 90 west), by
/// eight sectors of 45°.
std::pair<QString, QString> sideNamesOf(double direction);

/// The panel from above, with north up. Its narrow side is the one that it faces. The title under it is the
/// editor's own words, unless a printout gives its translated ones.
void DrawCompassDirection(const Canvas& canvas, double direction, const QString& title = "vy från ovan");

/// The panel from the side, facing left.
void DrawTiltSketch(const Canvas& canvas, double tilt, double direction,
                    const QString& title = "vy från sidan");
