#pragma once

#include <QSizeF>

#include "printing/canvas/canvas.h"
#include "project/supply/circuit_temperatures.h"

/// What the building-data sheet of the heat-plant editor shows: above, the curve of the circuit last opened
/// in the editor; below, the ventilation circuit; at the foot, the hot water's flow temperature.
struct CircuitSheet {
    FlowCurve upper;
    int upperHeading = 0;  ///< the text number of the upper circuit's name
    FlowCurve FrVentCurv;
    float FrWaterFram = 60;  ///< °C
};

/// The sheet's own size, in twips.
inline constexpr QSizeF circuitSheetSize{10455, 12975};

/// The sheet, as large as it fits on the canvas.
void drawCircuitSheet(const Canvas& canvas, const CircuitSheet& sheet);

/// The sheet's break-point rows of one panel: the first break points of a curve, as many as there are rows.
inline constexpr int sheetBreakRows = 8;
