#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "project/supply/circuit_temperatures.h"
#include "project/supply/units/supply_unit.h"

/// The building's heating system. A new project's is standardHeatingSystem. Its heater type is the
/// catalogue's standard heater, Heaters.StandardNr, which no system holds a copy of: nothing asks a system
/// for it. A system is copied as a value, so a copy never meets a place without a unit.
struct Primärenergi {
    static constexpr int maxUnits = 25;

    /// In order of service: each unit is offered the need that those before it have left.
    std::vector<PrimärEnergiUnits> units;
    CircuitTemperatures circuits;  ///< flow and return temperatures; not stored
    std::int16_t MaxType = 9;      ///< only stored
    std::int16_t Advanced = 0;     ///< 1: any number of primary heat sources, 0: two; only stored
    /// The older heat-plant editor counts every unit in the first one's kind of fuel. Not stored, so it stays
    /// through New and Open, as the circuits do.
    bool SamePrimEnergi = false;

    int UnitNr() const { return static_cast<int>(units.size()); }
    bool SolarcellExist() const;
    bool ElectricHeatExist() const;
    /// A surplus of solar electricity is sold. The first field of solar cells decides for all.
    bool Solceller_Export() const;

    // Places count from 1, as the user sees them. Each of these gives false, and changes nothing, when there
    // is no such place or no room.
    bool Add_SpecItem(PrimärEnergiUnits unit, int place);
    bool Replace_SpecItem(PrimärEnergiUnits unit, int place);
    bool Remove_SpecItem(int place);
    bool SwitchUnit(int place, int otherPlace);

    bool operator==(const Primärenergi&) const = default;
};

/// The fixed names of the kinds of heating system, the same in every language: the kinds as a list, the kinds
/// as the heat-supply editor numbers them, and the unit each kind's fuel is counted in. -1 gives the highest
/// index, "15"; an index outside -1..15 gives its own number between "<GetHeatSystemText:" (or
/// "<GetHeatSystemSortText:") and ">".
QString GetHeatSystemText(double index);
QString GetHeatSystemTextX(double index);
QString GetHeatSystemSortText(double index);

/// Forgets the files that the units' tariffs were loaded from, as a copy of the system does: the copy carries
/// each tariff's charges, but not the file they came from.
void forgetTariffFiles(Primärenergi& system);

/// The block of a project file, with its own leading and trailing version codes. Version 201010 comes with
/// and without the leading one, and reading takes both. After reading, call restoreFromCatalogue.
void write(BinaryWriter& file, const Primärenergi& system);
void read(BinaryReader& file, Primärenergi& system);

/// One unit of that block.
void write(BinaryWriter& file, const PrimärEnergiUnits& unit);
void read(BinaryReader& file, PrimärEnergiUnits& unit);

/// The same blocks in a file of their own. Such a file holds tariffs and the use of solar cells also where it
/// gives its version as 201602; an older one is read as of its own version, since it holds neither.
Primärenergi readSeparateHeatingSystem(BinaryReader& file);
PrimärEnergiUnits readSeparateUnit(BinaryReader& file);

/// The older heat-plant editor's record of one unit, in the file's current layout from its first byte. The
/// still older layouts of a whole heating system, with its curve section, are neither written nor offered for
/// reading: no file that the program opens holds one.
void writeHeatPlantRecord(BinaryWriter& file, const PrimärEnergiUnits& unit);
PrimärEnergiUnits readHeatPlantRecord(BinaryReader& file);
