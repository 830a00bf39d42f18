#pragma once

// The catalogue's built-in lists: units of quantity, kinds of unit, sorts, fuels and heater types as records,
// lists of fresh or empty records, and the standard supply unit of the standard heater. Each list belongs to
// whoever asks for it; none of them fills or replaces a block of the catalogue, which always comes from the
// catalogue file, and none serves as a fallback when that file is missing or damaged.

#include <QString>
#include <QStringList>
#include <array>
#include <map>

#include "project/library/catalogue_line.h"
#include "project/library/energy_catalogue.h"
#include "project/supply/units/fuel.h"
#include "project/supply/units/supply_unit.h"

/// A heater record of the built-in lists.
struct PrimEnergyDataHeater {
    int TypeNr = 0;                      ///< how it is calculated
    int ID = 0;                          ///< heater number
    QString Name = "UNSET HEATER NAME";  ///< as shown in lists
    int FuelNr = 1;                      ///< its usual fuel
    int HeaterChoise = 1;                ///< how its power is described
    int COPNr = 0;                       ///< COP set
    int SysTemp = 0;                     ///< system-temperature set
    float Efficiency = 1;                ///< heat per bought energy, %; COP for a heat pump
    int Limited = 0;                     ///< 1: LimitedPower applies
    float LimitedPower = 1;              ///< kW
    int DoRad = 1;                       ///< can heat radiators
    int DoVent = 1;                      ///< can heat ventilation air
    int DoWater = 1;                     ///< can heat hot water
    int DoEl = 0;                        ///< gives electricity

    /// Back to the fresh record, under a name that shows it has been reset.
    void SetNew();
    /// Of these, only the fuel and the efficiency are kept; the power becomes unlimited.
    void SetAllData(const QString& name, int fuelNr, int choice, int standardType, float efficiency);
    /// Hands the record to a supply unit.
    void SendValueTo(PrimärEnergiUnits& unit) const;

    bool operator==(const PrimEnergyDataHeater&) const = default;
};

/// A sort record of the built-in lists.
struct PrimEnergyDataSort {
    QString Name = "UNSET SORT NAME";
    bool operator==(const PrimEnergyDataSort&) const = default;
};

/// The units of quantity, numbered 0 to 5, that the built-in fuels count their SortNr in.
QStringList builtInUnitsOfQuantity();
/// The kinds of supply unit, numbered 0 to 2.
QStringList builtInKinds();

/// Sorts −1 to 1.
std::map<int, PrimEnergyDataSort> SetSort();
/// Fuels −1 to 16, each at a fixed price of 0.
std::map<int, PrimEnergyDataFuel> SetFuel();
/// Heater types 0 to 13.
std::map<int, PrimEnergyDataHeater> SetHeater();

/// Fresh records numbered first..last; none if last < first.
std::map<int, PrimEnergyDataSort> ReSetSort(int first, int last);
std::map<int, PrimEnergyDataFuel> ReSetFuel(int first, int last);
std::map<int, PrimEnergyDataHeater> ReSetHeater(int first, int last);
std::map<int, PrimEnergyDataHeater> ReSetHeaterTexts(int first, int last);

/// A list numbered first..last with nothing in it yet.
struct EmptyList {
    int first = 0;
    int last = -1;
    bool operator==(const EmptyList&) const = default;
};
EmptyList ReSetCOP(int first, int last);
EmptyList ReSetSysTemp(int first, int last);
EmptyList ReSetOption(int first, int last);
/// Five empty lists numbered −1..12.
std::array<EmptyList, 5> Seta();

/// Reads the two header numbers of a catalogue line, fields 0 and 1, and keeps nothing. Throws an Error if
/// either is not a number.
void ReadDataHeaterTexts(const CatalogueLine& line);

/// The standard supply unit of the catalogue's standard heater. `typesId` is the entry's type number, which
/// entries read from the file hold as 0, so that a unit from the file gets neither a heat pump's power nor a
/// collector's field. Throws an Error if the catalogue has no such heater.
PrimärEnergiUnits Set_Standard(const PrimEnergyData& catalogue, int typesId = 0);
