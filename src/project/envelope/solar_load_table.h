#pragma once

#include <cstdint>

#include "core/indices.h"

/// The surfaces of the solar-load tables: the facades in their stored order, then the horizontal.
enum class SolarSurface : std::int16_t { Unused = 0, South, East, West, North, Horizontal };
using SolarSurfaces = Range<SolarSurface::Unused, SolarSurface::Horizontal>;

constexpr SolarSurface solarSurfaceOf(Facade facade) {
    return static_cast<SolarSurface>(static_cast<int>(facade) + 1);
}

constexpr SolarSurface solarSurfaceOf(Direction direction) {
    switch (direction) {
        case Direction::South: return SolarSurface::South;
        case Direction::East: return SolarSurface::East;
        case Direction::West: return SolarSurface::West;
        case Direction::North: return SolarSurface::North;
        case Direction::Horizontal: break;
    }
    return SolarSurface::Horizontal;
}

/// How much heat a building stores. None is for the radiation that curtains catch.
enum class StorageClass : std::int16_t { None = 0, Light, Normal, Heavy };
using StorageClasses = Range<StorageClass::None, StorageClass::Heavy>;

/// Column k is the latitude 10·k degrees.
using LatitudeColumns = Range<0, 9>;

/// How the sun's heat is spread between day and night, and between days. A new value has the built-in rows.
struct SolarLoadTable {
    SolarLoadTable();

    /// Share of the convective solar heating that falls in the day part, %.
    Array<std::int16_t, RadiationKinds, SolarSurfaces, Seasons, StorageClasses, LatitudeColumns>
        Pv_SolLastFlyttningFacLat;
    /// Storage between days: 0 none, 1 every day gets the mean gain. Not in the file.
    Array<float, StorageClasses, SolarSurfaces> Kv_SolarStorageFactor;

    // What the latest run derived for the site's latitude.
    Array<float, SolarSurfaces> Pv_SolLastFlyttning{0, 0.83F, 0.57F, 0.81F, 0.72F, 0.8F};  ///< utilisation
    Array<float, RadiationKinds, SolarSurfaces, Seasons, StorageClasses>
        Pv_SolLastFlyttningFac;                                                        ///< day share
    Array<float, RadiationKinds, SolarSurfaces, Range<0, 2>> Pv_SolLastFlyttningFacN;  ///< this building's

    bool operator==(const SolarLoadTable&) const = default;
};

/// Puts the built-in day shares and storage factors back.
void InitSolarLoadTable(SolarLoadTable& table);
