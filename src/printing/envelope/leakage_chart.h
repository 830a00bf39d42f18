#pragma once

#include "printing/charts/chart.h"

struct Leakage;

/// The air change against the outdoor temperature, from -25 to 25 °C.
Chart leakageChart(const Leakage& leakage);

/// The same as the building window draws it: the magnitude of the air change, on a scale of its own however
/// small, and nothing at all without an air change at equal temperatures.
Chart buildingLeakageChart(const Leakage& leakage);
