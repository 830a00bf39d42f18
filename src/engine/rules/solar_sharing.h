#pragma once

// The rules count solar electricity only as far as the building uses it when it is made.

#include "project/supply/solar_unit.h"
#include "results/rules/rule_check.h"

struct Run;

enum class SolarUse {
    PropertyLighting = 1,
    PropertyEquipment,
    PropertyExtra,
    AirCooling,
    WaterCooling,
    Fans,
    TenantLighting,
    TenantEquipment,
    TenantExtra,
    Radiators,
    Ventilation,
    HotWater,
};
using SolarUses = Range<SolarUse::PropertyLighting, SolarUse::HotWater>;
inline constexpr SolarUses solarUses;
/// An energy for each use, kWh/m².
using PerSolarUse = Array<double, SolarUses>;

/// The priority at which a field of solar cells serves a use; 1 is first. A heat use counts for all heaters.
int priorityOf(const SolarCellUse& cells, SolarUse use);

/// Whether the field serves `use` (1..12) at `priority`; a heat use by the priority it has for the heater at
/// `heater`, or by that for all heaters when it is set to serve them all.
bool GETPRI(const SolarCellUse& cells, int priority, int use, int heater);

/// Serves the open `demand` of one class and day part from `production`, priority by priority, and adds what
/// each use gets to `delivered`. Uses of one priority share in proportion to their demand.
void CheckPrior(const SolarCellUse& cells, double production, PerSolarUse& demand, PerSolarUse& delivered);

/// Sets the solar figures of a check that has the yearly electricity of every use.
void shareSolarElectricity(RuleCheck& check, const Run& run);
