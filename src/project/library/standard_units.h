#pragma once

// Supply units from the energy catalogue. A number that the catalogue lacks throws an Error, unless otherwise
// stated. Every unit and list that a project uses comes from the catalogue file that ships with the program;
// the built-in lists of built_in_lists.h stand beside it and fill none of it.

#include "project/library/energy_catalogue.h"
#include "project/supply/heating_system.h"

/// A new unit of a heater type.
PrimärEnergiUnits standardUnit(const PrimEnergyData& catalogue, int heaterNr);

/// The heating system of a new project: one unit of the catalogue's standard heater. A new project is made
/// whole, so its first unit is a heater that the user can pick again, never a unit of bare defaults.
Primärenergi standardHeatingSystem(const PrimEnergyData& catalogue);

/// Turns a unit into the standard one of a heater type. Its priorities, work mode, investment and tariff
/// stay.
void SetStandardValues(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, int heaterNr);

/// Names a unit as the standard one of a heater type on its own line: "Standard enhet nr ", the unit's
/// number and the heater's name. Throws an Error if the catalogue has no such heater.
void StndValue(const PrimEnergyData& catalogue, int heaterNr, PrimärEnergiUnits& unit);

/// Gives a unit a fuel, with its names, unit of quantity, energy content, fixed price and CO2 factor. Whether
/// the unit buys fuel at all stays as it was.
void setFuel(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue, int fuelNr);

/// Fills in what files do not hold: the consumers that a heater type can serve, a collector's pump, and the
/// CO2 factor of an old file. Call it after reading. Whatever the catalogue does not know is left as it is.
void restoreFromCatalogue(Primärenergi& system, const PrimEnergyData& catalogue);
void restoreFromCatalogue(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue);
