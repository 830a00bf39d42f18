#pragma once

#include "printing/pages/print_job.h"

struct PrimärEnergiUnits;

/// The input of a heat pump at this `place` (from 1) in the heating system: the unit's data, a sketch of its
/// system temperatures against the outdoor temperature and one of its four rated COPs.
void printHeatPump(PrintJob& job, const QString& title, const PrimärEnergiUnits& unit, int place);

/// The rows of the unit's box: label, value, unit.
QList<QStringList> heatPumpRows(const PrimärEnergiUnits& unit, int place);
/// "Prioritet Radiatorer = 1, …": for each consumer the lowest level whose number in the unit is 1, 0 for
/// none.
QString heatPumpPriorities(const PrimärEnergiUnits& unit);
/// The work-mode option that the unit's circuits choose, 0 to 3.
int workModeOption(const PrimärEnergiUnits& unit);
