#pragma once

// The short summary of a run on one sheet: heat need, energy bought per supply unit with its cost, power and
// fuel, solar heat, district cooling and the electricity.

#include "exchange/workbook.h"

struct PrimEnergyData;
struct Project;
struct Run;

/// `unitText` is shown in brackets on the second line, as "kWh/År".
Sheet energySummarySheet(const Run& run, const Project& project, const PrimEnergyData& catalogue,
                         const QString& projectPath, const QString& unitText);

/// The top of the summary, A1 to B27, for pasting into a workbook of one's own.
QString energySummaryBlock(const Sheet& summary);
