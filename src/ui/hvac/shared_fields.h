#pragma once

// What the windows of this folder share.

#include <functional>

#include "printing/charts/chart.h"
#include "project/hvac/climate_control.h"
#include "ui/kit/form.h"

class Prompts;

inline const NumberOptions celsius{.unit = "°C"};
inline const NumberOptions percent{.unit = "%"};
inline const QString sfpUnit = "kW/(m³/s)";
inline const QString flowUnit = "l/s m²";

Options airFlowUnitOptions();

/// A flow as it is typed, with the choice of its unit and what it comes to in l/s·m². The choice is named
/// `name` + "Unit".
Row addFlowRow(Form form, LiveText label, const Bound<double>& typed, const Bound<int>& unit,
               const std::function<double()>& flow, const QString& name);

/// A line through `value(x)` from `from` to `to`.
LineSeries sampledLine(const QString& name, const QColor& colour, double from, double to,
                       const std::function<double(double)>& value);
/// A thin dashed line outside the legend.
LineSeries guideLine(QPointF from, QPointF to, const QColor& colour = colours::axis);
Axis outdoorTempAxis(double from = -20, double to = 30);

/// Asks how to correct each disorder among the indoor temperatures. False when the user declines.
/// `dayName`, if any, says in the question which day type it is about.
bool CheckTemperatureInputs(SetPoints& setPoints, const QString& dayName, Prompts prompts);
