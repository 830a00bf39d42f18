#pragma once

// Two sketches of a solar panel. Angles are degrees.

#include "printing/canvas/canvas.h"

/// The nearest of the eight compass points, with 0 for south and 90 for west.
QString compassPointOf(double direction);

/// The panel from above, with north up. Its narrow side is the one that it faces.
void DrawCompassDirection(const Canvas& canvas, double direction);

/// The panel from the side, facing left.
void DrawTiltSketch(const Canvas& canvas, double tilt, double direction);
