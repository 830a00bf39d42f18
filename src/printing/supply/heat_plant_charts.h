#pragma once

// Charts of the older heat-plant editor and of the heat-pump editor.

#include "printing/charts/chart.h"
#include "project/supply/circuit_temperatures.h"
#include "project/supply/units/heat_pump_ratings.h"
#include "project/supply/units/unit_curves.h"

/// The COP of each heat-carrier temperature in use, against the brine temperatures in use.
/// The colour of the curve of one heat-carrier row of the COP table.
QColor copCurveColour(int row);
Chart copCurveChart(const CopFactorTable& table);

/// A unit's power curve, its x by the power type: outdoor or flow temperature, °C, or solar radiation, W/m².
Chart powerCurveChart(const UnitCurves& curves);
/// Its efficiency curve, against outdoor or flow temperature, °C, or the unit's own power, kW.
Chart efficiencyCurveChart(const UnitCurves& curves);

/// Flow temperatures, and return temperatures where the curve shows them, against the outdoor temperature.
Chart flowCurveChart(const FlowCurve& curve);

/// What the x of each point of a power curve means, by the editor's power type 0 to 4.
QString powerCurveQuantity(int powerType);
QString efficiencyCurveQuantity(int effiType);
