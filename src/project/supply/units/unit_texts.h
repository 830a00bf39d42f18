#pragma once

// A supply unit in words.

#include "project/supply/units/supply_unit.h"

QString nameOf(HeatConsumer consumer);

/// What the unit serves, in its order: "Varmvatten > Radiatorer, Ventilation".
QString describeService(const PrimärEnergiUnits& unit);

/// How large it is: "20 kW", "10 m²" or that it has no limit.
QString describeSize(const PrimärEnergiUnits& unit);

/// A heat pump's heat and compressor power at its best COP, and the heat power that its source allows where
/// that is less. One line for each.
QString DescribePower(const PrimärEnergiUnits& unit);
