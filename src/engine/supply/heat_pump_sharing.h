#pragma once

#include "engine/supply/class_load.h"

struct PrimärEnergiUnits;

/// Shares a heat pump's compressor power (kW) among the consumers, by its work mode, priorities and tanks.
void DistrubHeatPump(const PrimärEnergiUnits& unit, const ConsumerPowers& COPResAll,
                     const PerDayPart<float>& compressorLimit, ClassLoad& load);
