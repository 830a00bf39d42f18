#pragma once

// The terms that are made of other terms, for a year or a month.

#include "results/result_set.h"

struct Project;
struct Run;

/// Which kinds of heating and cooling the climate control has on at least one day type.
struct PlantParts {
    bool heatingCoil = false;
    bool cooling = false;
    bool districtCooling = false;
    bool coolingMachine = false;
    bool waterBorneCooling = false;
};

PlantParts plantPartsOf(const Project& project);

/// The cooling that the machines make per electricity used, over the whole week. Needs the day types'
/// results.
float CoolFactorUsed(const Project& project, const Run& run);

/// The year's extra electricity: the connected power, and the energy split by the hours of day and night.
FysikalClass yearlyExtraElectricity(const Project& project);
FysikalClass yearlyHotWater(const Project& project);

/// Clears the terms of what the plant lacks, and forms the totals of heat, cooling and electricity, the drain
/// loss and all whole-day values. The powers of the radiators must be set.
void formCompositeTerms(ResultatClass& set, const Project& project, float coolFactor);

/// Only the energies of the radiators and the three totals, after their parts have changed.
void sumCompositeEnergies(ResultatClass& set);
