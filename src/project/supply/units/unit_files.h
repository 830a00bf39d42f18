#pragma once

// Supply units in files of their own. Files are written in the current layout and read in the one that they
// name. What a file does not hold (the consumers a heater serves, a collector's pump, an old file's CO2
// factor) is filled in from the catalogue; what it holds is taken as it stands. Failures throw a FileError.

#include "project/supply/heating_system.h"

struct PrimEnergyData;

enum class SystemFile {
    HeatingSystem,  ///< ".qhh": the block alone, which begins with its version code
    Combination,    ///< ".hsu": a version code and the block
};

enum class UnitFile {
    Part,       ///< ".qhp": the block alone, always in the current layout
    Unit,       ///< ".huu": a version code and the block
    HeatPlant,  ///< ".qh5heatp": the heat-plant editor's record of the unit, from the first byte
};

QString suffixOf(SystemFile kind);
QString suffixOf(UnitFile kind);

void saveSystemFile(const QString& path, SystemFile kind, const Primärenergi& system);
Primärenergi loadSystemFile(const QString& path, SystemFile kind, const PrimEnergyData& catalogue);

void saveUnitFile(const QString& path, UnitFile kind, const PrimärEnergiUnits& unit);
PrimärEnergiUnits loadUnitFile(const QString& path, UnitFile kind, const PrimEnergyData& catalogue);
