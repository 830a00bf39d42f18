#pragma once

#include "engine/supply/supply_site.h"
#include "results/supply_results.h"

struct PrimärEnergiUnits;

/// What one unit makes of a need (kW) in class `c`. It depends on nothing but its arguments, so it also
/// serves for trying a unit out. The need of a consumer that the unit cannot serve is left as it is.
UnitClassResult CalcForTemp(const PrimärEnergiUnits& unit, const SupplySite& site, int c,
                            const ConsumerPowers& need);

/// Day, night and the three consumers added up, kW.
float totalOf(const ConsumerPowers& powers);

/// More is left of a need than rounding explains.
bool isShortfall(const ConsumerPowers& left);
