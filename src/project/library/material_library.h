#pragma once

#include <QList>
#include <QStringList>
#include <cstdint>

enum class MaterialKind : std::int16_t {
    BuiltInAirGap = -1,
    Conducting = 0,
    AirGap = 1,
    FixedResistance = 2,
};

/// Colours are numbers: red + 256 × green + 65536 × blue.
struct MaterialSpec {
    QString Name;
    float Lambda = 0;  ///< conductivity in W/mK, or for a fixed resistance that resistance in m²K/W
    MaterialKind Types = MaterialKind::Conducting;
    float Thickness = 0;       ///< typical thickness, mm
    std::int16_t Pattern = 0;  ///< fill pattern of a drawn layer
    int BaseColor = 0;         ///< its background
    int FrontColor = 0;        ///< the colour of its pattern

    bool isAirGap() const { return Types == MaterialKind::AirGap || Types == MaterialKind::BuiltInAirGap; }
    bool operator==(const MaterialSpec&) const = default;
};

/// The materials that layered constructions are made of. Layers name them by index: -1 is the air gap, and
/// the ordinary materials count from 0.
struct Material {
    static constexpr int airGapIndex = -1;
    static constexpr int maxMaterials = 251;

    MaterialSpec airGap;
    QList<MaterialSpec> materials;

    int NrOfMaterial() const { return static_cast<int>(materials.size()); }
    bool contains(int index) const { return index >= airGapIndex && index < NrOfMaterial(); }
    /// Throws a RangeError for an index that the library lacks.
    const MaterialSpec& Lists(int index) const;
    MaterialSpec& Lists(int index);
    bool operator==(const Material&) const = default;
};

/// The built-in list, named in the chosen language.
Material builtInMaterials();

/// The lines of a library file.
QStringList materialLines(const Material& library);

/// Older files part their items by commas. Those of 2002 have no colours.
enum class CommaLayout { Of2012, Of2002 };

/// `library` with the records of a file laid over it; of a longer list, the first `maxMaterials` after the
/// air gap. Throws a FileError for a count that is no number.
Material parseMaterials(const QStringList& lines, Material library, CommaLayout layout = CommaLayout::Of2012);

/// The colour number of a name such as "Red"; black for an unknown one.
int LongOfColorName(const QString& name);
