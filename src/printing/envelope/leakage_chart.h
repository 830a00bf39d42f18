#pragma once

#include "printing/charts/chart.h"

struct Leakage;

/// The air change against the outdoor temperature, from -25 to 25 °C.
Chart leakageChart(const Leakage& leakage);
