#pragma once

#include "engine/supply/class_load.h"
#include "results/class_table.h"

struct PrimärEnergiUnits;

/// Runs a heat pump on the load of class `c`, and notes its temperatures and source heat in `result`.
void runHeatPump(const PrimärEnergiUnits& unit, const ClassTable& Kv_ClassTemp, int c, ClassLoad& load,
                 UnitClassResult& result);
