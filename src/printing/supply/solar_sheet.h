#pragma once

#include <QList>

#include "printing/pages/print_job.h"
#include "results/solar_unit_yield.h"

struct PrimEnergyData;
struct PrimärEnergiUnits;

/// One figure of a solar unit's yield.
struct YieldRow {
    QString title;
    QString value;
    QString unit;
    bool applies = true;  ///< solar cells have neither heat losses nor heat for the building
};

inline constexpr int yieldRowCount = 10;
QList<YieldRow> SolarCollectorSummaryTexts(const PrimärEnergiUnits& unit, const SolarUnitYield& yield);

/// The label and unit of one of a collector's six parameters, as the catalogue words them.
struct SolarParameter {
    QString label;
    QString unit;
    QString field;        ///< the unit as the catalogue words it, brackets or none
    bool locked = false;  ///< the user may not change it
};
inline constexpr int solarParameterCount = 6;
/// `number` counts from 1.
SolarParameter solarParameter(const PrimEnergyData& catalogue, int number);
float& solarParameterValue(PrimärEnergiUnits& unit, int number);
/// Solar cells have the two efficiencies only.
bool hasSolarParameter(const PrimärEnergiUnits& unit, int number);

/// The sheet of a solar unit that has this `place` in the heating system, one box from `top` cm down the
/// page under `head`. `project` gives the horizons.
void printSolarUnit(PrintJob& job, const PageHead& head, PrimärEnergiUnits unit, int place,
                    const SolarUnitYield& yield, const Project& project, const PrimEnergyData& catalogue,
                    double top = 4.5);

/// Whether the unit's efficiency is given as that of solar cells, and not of a collector.
bool hasCellModel(const PrimärEnergiUnits& unit);
