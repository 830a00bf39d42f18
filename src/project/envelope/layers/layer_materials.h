#pragma once

#include <cstdint>

#include "core/array.h"

class BinaryReader;
class BinaryWriter;

/// One layer of a layered construction, or one of its two surfaces.
struct LagerMaterialTyp {
    std::int16_t nr = 0;    ///< the layer's material, as its index in the material library
    float Tjocklek = 0;     ///< a layer's thickness in mm; a surface's resistance in m²K/W
    bool Editerad = false;  ///< the user has fixed the thickness
    bool Exist = false;     ///< the layer or the surface resistance is included
    bool operator==(const LagerMaterialTyp&) const = default;
};

/// The construction that the U-value calculator works on: twelve layer places between two surfaces.
struct LayerMaterials {
    static constexpr int outerSurface = -1;
    static constexpr int innerSurface = 12;
    static constexpr Range<0, 11> layerPlaces{};

    /// No layers, and the usual surface resistances of a wall.
    LayerMaterials();

    Array<LagerMaterialTyp, Range<outerSurface, innerSurface>> LagerMaterial;  ///< from the outside in

    bool operator==(const LayerMaterials&) const = default;
};

/// The layers as the project file holds them: the two flags 1 for true. (The older fixed-width settings files
/// held them too, with -1 for true; those files are refused whole, so the layers come only from the project,
/// and a user with such a file keeps the default layers.)
void write(BinaryWriter& file, const LayerMaterials& layers);
void read(BinaryReader& file, LayerMaterials& layers);
