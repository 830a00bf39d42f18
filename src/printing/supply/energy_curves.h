#pragma once

// A power of each supply unit against the outdoor-temperature class of the latest run: curves or bars, in a
// chosen unit, over a chosen range of temperatures, with a cross-hair that reads off a point.

#include <QPointF>
#include <optional>

#include "printing/canvas/canvas.h"

struct Run;

/// The choices of the energy-curves window.
struct EnergyCurveChoice {
    int quantity = 3;      ///< 1 need, 2 produced, 3 bought, 4 produced per bought, 5 from the heat source
    int dayPart = 0;       ///< 0 the whole day, 1 day, 2 night
    int consumer = 0;      ///< 0 all, 1 radiators, 2 ventilation, 3 hot water
    int unit = 0;          ///< of the value axis: see energyCurveUnits
    double minTemp = -30;  ///< °C
    double maxTemp = 30;   ///< °C
    bool bars = true;
    bool dampedTemp = false;   ///< classes at their own place; else stretched onto the outdoor temperature
    bool solarCells = false;   ///< solar-cell units get a curve of their own
    float PeakTotalPower = 0;  ///< kW, the top of the supply temperature
    float DimSupplyTemp = 50;  ///< °C
    float TempStretch = 1;
};

/// "W/m²", "kW/m²", "W", "kW", "MW", "GW", then the supply temperature and "kWh/kWh".
inline constexpr int temperatureUnit = 6, ratioUnit = 7;

/// The axes that a drawing has, which the cross-hair and the pointer need.
struct EnergyCurveAxes {
    float MaxClassToDraw = 0, MinClassToDraw = 0;
    float AxisTop = 0.01f, AxisStep = 0.001f;
    QString AxisFormat = "0.000";
    /// The chart's user scale.
    Scale scale() const;
};

/// A unit's power converted to the unit of the value axis.
float GetV(const Run& run, const EnergyCurveChoice& choice, float value);

/// The axes of the chart; steps 1 to 4 of the drawing.
EnergyCurveAxes energyCurveAxes(const Run& run, const EnergyCurveChoice& choice);

/// The whole chart, with the cross-hair at `readout` (classes across, the value's unit up) if there is one.
void DrawCurve(const Canvas& canvas, const Run& run, const EnergyCurveChoice& choice, const QString& unitText,
               std::optional<QPointF> readout = {});

/// Where a class stands on the temperature axis: at itself, or stretched onto the outdoor temperature.
float FMTemp(const EnergyCurveChoice& choice, int c);

/// The cross-hair at `point` of a chart that DrawCurve has just drawn with these axes.
void DrawReadout(const Canvas& chart, const EnergyCurveAxes& axes, const QString& unitText, QPointF point);

/// The highest sum of all units' stored powers in a class of the day part, solar cells included, kW.
float peakTotalPower(const Run& run, const EnergyCurveChoice& choice);

/// A value by one of the axis formats: "0.000" to "0", or "0 000" with a blank before the last three digits.
QString axisText(double value, const QString& format);

/// Where the printed chart stands on a page of this body, in cm: 2 from the paper's left edge and 5 down, or
/// under the form header where that reaches further down; 19.4 × 12.3 at most, and no wider than the body.
QRectF printedChartPlace(const QRectF& body);
