#pragma once

#include <QString>
#include <vector>

#include "core/indices.h"

class BinaryReader;
class BinaryWriter;

/// One of the six surfaces that enclose the building. The facades lie in the order of Facade.
enum class EnvelopeSurface : std::int16_t { Roof = 0, South = 1, East = 2, West = 3, North = 4, Base = 5 };
using EnvelopeSurfaces = Range<EnvelopeSurface::Roof, EnvelopeSurface::Base>;
inline constexpr EnvelopeSurfaces envelopeSurfaces;
template <class T>
using PerSurface = Array<T, EnvelopeSurfaces>;

constexpr EnvelopeSurface surfaceOf(Facade facade) {
    return static_cast<EnvelopeSurface>(static_cast<int>(facade) + 1);
}

/// The areas and U-values of one surface, before thermal bridges.
struct SurfaceParts {
    float area = 0;        ///< gross, windows and doors included, m²
    float uValue = 0;      ///< of the opaque part, W/m²K
    float windowArea = 0;  ///< m²
    float windowU = 0;     ///< W/m²K
    float doorArea = 0;    ///< m²
    float doorU = 0;       ///< W/m²K

    /// The area without windows and doors, m². Not limited: oversized openings make it negative.
    float opaqueArea() const { return area - windowArea - doorArea; }
};

enum class BridgeKind : std::int16_t { Point, Linear, Area };
using BridgeKinds = Range<BridgeKind::Point, BridgeKind::Area>;
inline constexpr BridgeKinds bridgeKinds;

/// What the six numbers of a group count.
enum class BridgeMeasure : std::int16_t { Count = 0, PerSquareMetre = 1 };

/// How the editor spreads the six numbers of a group.
enum class BridgeSpread : std::int16_t {
    SameOnAll = 0,
    SameOnWalls = 1,
    SameOnOppositeWalls = 2,
    AllDifferent = 3
};

/// A group of equal thermal bridges.
struct BridgeGroup {
    QString Name;
    float Uvalue = 0;  ///< W/K for a point bridge, W/mK for a linear one, W/m²K for one with area
    float size = 0;    ///< length in m or area in m² of one bridge; a point bridge has none
    BridgeMeasure Meas = BridgeMeasure::Count;
    BridgeSpread Detalj = BridgeSpread::SameOnAll;
    PerSurface<float> NumberPerDirection;  ///< bridges, or bridges per m² of opaque area

    /// The number of bridges on a surface that has `opaqueArea` m² besides windows and doors.
    float NumberPerDirectionC(EnvelopeSurface surface, float opaqueArea) const {
        return NumberPerDirection(surface) * (Meas == BridgeMeasure::PerSquareMetre ? opaqueArea : 1);
    }

    bool operator==(const BridgeGroup&) const = default;
};

/// The building's thermal bridges. IntegratedCalc gives what they lose.
struct UmClass {
    Array<std::vector<BridgeGroup>, BridgeKinds> groups;
    bool BridgesIncluded = true;  ///< the envelope's U-values include the bridges, so the editor is hidden

    int TotalNrBridge() const;

    /// Appends a group with the starting values of its kind.
    BridgeGroup& addGroup(BridgeKind kind);

    /// Without groups, the bridges can only be in the U-values.
    void CheckData();

    bool operator==(const UmClass&) const = default;
};

/// The block has no place for a group's measure, so numbers per m² are written as the numbers of bridges that
/// they give on `surfaces`. The heat loss is then the same when the file is opened.
void write(BinaryWriter& file, const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces);
void read(BinaryReader& file, UmClass& bridges);
