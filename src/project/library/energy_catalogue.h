#pragma once

// The energy catalogue: the heater types, fuels and parameter sets that supply units start from.

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "project/supply/units/supply_unit.h"

/// A kind of unit, or a unit of quantity.
struct CatalogueName {
    QString Name;  ///< as shown in lists
    /// The file numbers its entries by their place, not by a field of their own.
    int SortsId() const { return 0; }
    int TypesId() const { return 0; }
    bool operator==(const CatalogueName&) const = default;
};

struct CatalogueFuel {
    QString Name;              ///< as shown in lists
    QString FuelsShortName;    ///< as shown after an amount
    int FuelsMenyNr = 0;       ///< 0 is no fuel; up to 1 is in the short list, up to 2 in the complete one
    int FuelsSortNr = 0;       ///< unit of quantity, in Sorts
    float FuelsEnergy = 0;     ///< energy content, kWh per unit of quantity
    float FuelsPrice = 0;      ///< kr per unit of quantity
    float FuelsCO2 = 0;        ///< kg/kWh
    float FuelsEnergiLog = 0;  ///< the use-energy field; nothing is calculated with it
    int FuelsId() const { return 0; }  ///< as CatalogueName::SortsId
    bool operator==(const CatalogueFuel&) const = default;
};

// An entry holds its fields as the file gave them, already read as numbers.
struct CatalogueHeater {
    QString Name;                              ///< as shown in lists
    int HeatersFuelNr = 0;                     ///< its usual fuel, in Fuels
    UnitKind HeatersChoise = UnitKind::Plain;  ///< how it is calculated, in Types
    int HeatersCOP = 0;                        ///< its parameters, in COPs
    int HeatersSysTemp = 0;                    ///< its system temperatures, in SysTemps
    int HeatersOption = 0;                     ///< its options, in Options
    float HeatersEfficiency = 0;               ///< heat per bought energy; 1 for a heat pump
    bool HeatersLimited = false;               ///< its power is limited
    float HeatersPower = 0;                    ///< to this, kW
    bool DoRad = true;                         ///< can heat radiators
    bool DoVent = true;                        ///< can heat ventilation air
    bool DoWater = true;                       ///< can heat hot water
    bool DoEl = false;                         ///< gives electricity
    /// The list level of the heater: the same field as its kind.
    int HeatersMenyNr() const { return static_cast<int>(HeatersChoise); }
    int HeatersId() const { return 0; }  ///< as CatalogueName::SortsId
    bool operator==(const CatalogueHeater&) const = default;
};

struct CatalogueParameter {
    QString PreText;            ///< label
    QString ShortPreText;       ///< the key that it is looked up by
    std::optional<float> Data;  ///< value
    QString sort;               ///< unit of measure
    bool Disabled = false;      ///< the user may not change it
    bool operator==(const CatalogueParameter&) const = default;
};

/// Named values that belong together, such as the COP table of one type of heat pump. A set holds only the
/// slots that its lines fill, with no placeholder in a slot they leave out: nothing would ever show one,
/// and a missing key would list it among the set's own.
struct ParameterSet {
    QString Name;                                  ///< as shown in lists
    int VTypeNr = -1;                              ///< a type number
    QString Version;                               ///< of the data
    std::map<int, CatalogueParameter> parameters;  ///< by slot, 0 to 50

    /// The value of the first parameter with this key. Throws an Error if there is none.
    float ReadParam(const QString& key) const;
    /// Makes it a set of one placeholder parameter.
    void SetNew();

    bool operator==(const ParameterSet&) const = default;
};

[[noreturn]] void throwNoCatalogueEntry(int number);

/// Entries of one kind, numbered without gaps. The numbers come with the entries, so a block keeps no range,
/// count or name of its own. A block that no header names keeps what it held before, and one never read
/// holds no entries: a placeholder would be offered in the lists as if it were a fuel or a heater, and a
/// unit made from it, such as a new project's first, would have an efficiency and an energy content of 0
/// to divide its heat by.
template <class Entry>
struct CatalogueBlock {
    std::map<int, Entry> entries;  ///< by number
    int StandardNr = 0;            ///< the entry to start from

    bool contains(int number) const { return entries.contains(number); }

    /// Throws an Error if there is no such entry.
    const Entry& Unit(int number) const {
        const auto found = entries.find(number);
        if (found == entries.end()) throwNoCatalogueEntry(number);
        return found->second;
    }

    bool operator==(const CatalogueBlock&) const = default;
};

/// The catalogue. See energy_catalogue_file.h for loading it and standard_units.h for using it. It holds no
/// supply unit of its own: a new heating system starts from the standard heater (standardHeatingSystem).
struct PrimEnergyData {
    CatalogueBlock<CatalogueName> Types;      ///< kinds of unit
    CatalogueBlock<CatalogueName> Sorts;      ///< units of quantity
    CatalogueBlock<CatalogueFuel> Fuels;      ///< energy carriers
    CatalogueBlock<CatalogueHeater> Heaters;  ///< heater types
    CatalogueBlock<ParameterSet> COPs;        ///< COP tables and solar parameters
    CatalogueBlock<ParameterSet> SysTemps;    ///< system temperatures
    CatalogueBlock<ParameterSet> Options;     ///< further parameters

    /// The numbers of the fuels to choose from: the common ones, or all.
    std::vector<int> Lista_Fuel(bool complete) const;

    bool operator==(const PrimEnergyData&) const = default;
};
