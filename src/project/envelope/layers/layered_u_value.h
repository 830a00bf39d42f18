#pragma once

// The U-value of a construction of layers, and the editing of those layers.

#include <optional>

#include "project/envelope/bridges/thermal_bridges.h"
#include "project/envelope/layers/layer_materials.h"

struct EnvelopeDraft;
struct Material;

inline constexpr float stillAirConductivity = 0.026F;  ///< W/mK

/// In W/m²K, cut to three decimals below 1, two below 10 and otherwise one. Nothing for a construction
/// without resistance, or with a material that the library lacks.
std::optional<float> ComputeUValue(const LayerMaterials& layers, const Material& library,
                                   float airConductivity = stillAirConductivity);

/// The U-value of a construction of `resistance` m²K/W, cut as ComputeUValue cuts; nothing for none.
std::optional<float> uValueOfResistance(float resistance);

/// Opens an empty place at `place`. The innermost place is dropped.
void insertLayer(LayerMaterials& layers, int place);
/// Takes the layer at `place` out and closes the gap.
void removeLayer(LayerMaterials& layers, int place);
void removeAllLayers(LayerMaterials& layers);
/// The layer also gets the material's typical thickness, unless its own is fixed.
void chooseMaterial(LagerMaterialTyp& layer, const Material& library, int index);

/// What takes a computed U-value: the building, or the wall dialog that asked for it.
enum class UValueTaker { Building, WallDialog };
/// Gives the chosen surfaces a U-value, and the facades an input mode that shows it: one value per pair or
/// per facade, and with all four chosen the building's mode as it was, the wall dialog's one for all.
void transferUValue(EnvelopeDraft& envelope, const PerSurface<bool>& chosen, float uValue,
                    UValueTaker taker = UValueTaker::Building);
