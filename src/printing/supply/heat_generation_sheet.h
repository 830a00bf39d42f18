#pragma once

#include "printing/pages/print_job.h"

struct PrimEnergyData;
struct ProgramSettings;
struct Run;

/// The name of the catalogue's measure of the units that buy no fuel; empty when it has none.
QString noMeasureSort(const PrimEnergyData& catalogue);

/// How the heat of the latest run was made: the heat of each unit, the fuel it bought and what that cost,
/// each with its total, and the chart of the results window below. With `chartOption` 1 a single boiler of
/// the ordinary kind goes without the chart. A unit whose measure is named `noMeasure` buys no fuel of its
/// own.
void printHeatGeneration(PrintJob& job, const PageHead& head, const Run& run, const ProgramSettings& settings,
                         const QString& noMeasure, int chartOption = 0);

/// The results window's chart of the heat supply (the kind its options choose) on `page`, from `top` down to
/// 27 cm. Nothing is drawn while no kind is chosen.
void printHeatProductionChart(const Page& page, double top, const Run& run, const ProgramSettings& settings);

/// The cells of the sheet's three blocks, for the units and the total row.
struct HeatGenerationBlock {
    QString heading;
    QList<QStringList> units;  ///< name, then radiators, ventilation, tap water, total
    QStringList total;         ///< label, then the same four; empty texts where they cannot be added
};
QList<HeatGenerationBlock> heatGenerationBlocks(const Run& run, const QString& noMeasure);
