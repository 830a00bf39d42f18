#pragma once

#include "core/indices.h"
#include "printing/charts/chart.h"

struct Run;

enum class SupplyPowerAxis { Duration = 1, OutdoorTemp = 2 };

/// The daytime power that each heat source gives each consumer, stacked. A heat pump that comes first also
/// shows its COP.
Chart supplyPowerChart(const Run& run, DayType dayType, SupplyPowerAxis axis);
