#pragma once

// How the rules shared the solar cells' electricity among the building's uses.

#include "core/array.h"
#include "core/indices.h"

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

/// The class and day-part tables of the sharing, kWh/m². They are filled when the year is shared class by
/// class; a year followed hour by hour leaves them empty.
struct SolarCellSharing {
    /// Places of the heating system's units, from 1 in its order; 0 holds the sum over them.
    using UnitRows = Range<0, 25>;

    /// `Solceller_Behov(use)(part, c)`: what each use still had open when every field had served it.
    Array<Array<float, DayParts, TempClasses>, SolarUses> Solceller_Behov;
    /// `Solceller_Klass(part, c)`: what the last field had left.
    Array<float, DayParts, TempClasses> Solceller_Klass;
    /// `Solceller_Levererat(use)(part, unit)`: what the field at `unit` gave each use.
    Array<Array<float, DayParts, UnitRows>, SolarUses> Solceller_Levererat;

    bool operator==(const SolarCellSharing&) const = default;
};
