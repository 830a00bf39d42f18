#pragma once

#include "results/class_table.h"

struct DayTypeTables;

/// The exhaust air after the heat exchanger, °C. A class that has not been balanced has its room temperature.
ClassTable returnAirTemperatures(const DayTypeTables& tables);
