#pragma once

// Older ways of settling the heat supply's year, beside SumEnergy.

#include <cstddef>
#include <optional>

#include "results/supply_results.h"

struct Primärenergi;

/// The last heat pump with an accumulator tank, by its place in the system's units; none if there is none.
std::optional<std::size_t> SumSolarEnergy(const Primärenergi& system);

/// Where the units together produced less hot water than they were offered, by day or by night, the last
/// heat pump's offered hot water is lowered by the shortfall. Nothing changes without a heat pump.
void SumSolarEnergy2(SupplyResults& results, const Primärenergi& system);

/// The need, production and bought amount of all units added up, for each day part and consumer; the other
/// steps 0. SumEnergy has summed the units already, so nothing else is done again.
EnergyTable SumEnergyOld(const SupplyResults& results, float unused = 0);

/// Entries of an older plant that give an empty value and change nothing.
std::optional<float> OrdSystem(float, float, float, float, float, float, float);
std::optional<float> LP(float, float, float, float, float, float, float, float);
std::optional<float> Solarcollector(float, float, float, float, float, float, float, float);
