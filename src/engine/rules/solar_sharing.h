#pragma once

// The rules count solar electricity only as far as the building uses it when it is made.

#include <optional>

#include "project/supply/units/solar_unit.h"
#include "results/rules/rule_check.h"
#include "results/rules/solar_cell_sharing.h"

struct Run;

/// The priority at which a field of solar cells serves a use; 1 is first. A heat use counts for all heaters.
int priorityOf(const SolarCellUse& cells, SolarUse use);

/// Whether the field serves `use` (1..12) at `priority`; a heat use by the priority it has for the heater at
/// `heater`, or by that for all heaters when it is set to serve them all.
bool GETPRI(const SolarCellUse& cells, int priority, int use, int heater);

/// Serves the open `demand` of one class and day part from `production`, priority by priority, and adds what
/// each use gets to `delivered`. Uses of one priority share in proportion to their demand. Gives what is
/// left.
double CheckPrior(const SolarCellUse& cells, double production, PerSolarUse& demand, PerSolarUse& delivered);

/// Serves `Consumer` (1..12) alone at `PriorSC` from what is left in class `c` and day part `part` of the
/// sharing's tables, as far as the field serves it there, and adds what it gets to the check's sum of the
/// use. Gives what is left then, or 0 for a use that is none of the twelve.
double GetSolar(RuleCheck& check, const SolarCellUse& cells, int Consumer, int PriorSC, int HeatUnit,
                DayPart part, int c);

/// The sharing by the outdoor temperatures of day and night has no settled rule and no priorities of its own,
/// so it shares nothing and gives nothing.
inline std::optional<double> GetSolarFtemp(const SolarCellUse&, int /*Consumer*/, int /*PriorSC*/,
                                           int /*HeatUnit*/) {
    return std::nullopt;
}

/// Sets the solar figures of a check that has the yearly electricity of every use.
void shareSolarElectricity(RuleCheck& check, const Run& run);
