#pragma once

// The monthly bars of the heat-production windows: one bar a month, split into its consumers by hatching
// (radiators plain, ventilation heating rising lines, hot water falling lines) and, for all units, stacked by
// unit in the units' colours. Heights are shares of the highest month; the picture carries no text.

#include <QColor>

#include "printing/canvas/canvas.h"
#include "results/heat_production.h"

/// How a picture is to be drawn.
struct HeatPictureOptions {
    int units = 0;     ///< supply units in the system
    int unit = 0;      ///< chosen: 0 all, else its place
    int consumer = 0;  ///< chosen: 0 all, else 1..3
    /// The colours of the tabbed window, fill and hatch for units 1..4; empty for the fixed ones.
    QList<QColor> fills;
    QList<QColor> hatches;
    bool weekSplit = false;  ///< the tabbed window splits a single unit's bars by week part
    bool daySplit = false;   ///< and by day part
};

/// The fill of unit `place` (from 1) in the all-units view of the distribution window.
QColor unitBarColour(int place);
/// The colour of its key beside the picture, for the first four units.
QColor unitKeyColour(int place);

/// The highest monthly bar of the view, kWh; the picture is drawn only when it is above 0.
double heatPictureScale(const HeatValueTable& values, const HeatPictureOptions& options);

void drawHeatPicture(const Canvas& canvas, const HeatValueTable& values, const HeatPictureOptions& options);

/// A box from `bottom` up by `height` and from `left` across `width`, filled, framed in black and, for
/// pattern 4, hatched with rising lines, for 5 with falling ones, `step` units of the vertical axis apart.
void DrawPatternBox(const Canvas& canvas, int pattern, double bottom, double height, double left,
                    double width, double step, const QColor& fill, const QColor& line);

/// A shade of a colour: its strongest channel moved by 32 × `n`, up where there is room, else down.
int V_Color(int colour, int n);
