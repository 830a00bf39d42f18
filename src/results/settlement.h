#pragma once

// What is done to a day type's result set when its heat balance has gone through all classes.

#include "project/supply/prices/tariff.h"
#include "results/class_statistics.h"
#include "results/result_set.h"

/// Records the day and night powers of heating, recovery, fans and cooling as their peaks, and prices the
/// power of the cooling machines and of district cooling by `electricityPrices` (per Wh).
void Sum1(ResultatClass& set, const Array<float, DayParts, TariffSeasons>& electricityPrices);

/// Brings the energies to a year of 3650 day hours and 5110 night hours. A system that does not treat its
/// supply air (exhaust air only, natural draught) loses its coil, recovery and cooling-machine terms.
void Sum2(ResultatClass& set, const ClassStatistics& statistics, bool treatsSupplyAir);
