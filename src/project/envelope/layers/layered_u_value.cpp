/*
 * Computes the U-value of a construction and hands it on to the building. ComputeUValue gathers
 * the layers in use from the outside in, resistanceOf adds up their resistances with neighbouring
 * air gaps merged, and uValueOfResistance inverts and cuts the sum. The editing functions shift or
 * clear the layer places and leave the two surfaces alone, provided that the place they get is one
 * of 0 to 11. transferUValue writes a finished value to the chosen surfaces and then settles how
 * the facades show it.
 */
#include "project/envelope/layers/layered_u_value.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/rounding.h"
#include "project/envelope/building_input.h"
#include "project/envelope/envelope_draft.h"
#include "project/envelope/facade/facade_input.h"
#include "project/envelope/ground/ground_input.h"
#include "project/library/material_library.h"

namespace {

constexpr int innermostPlace = LayerMaterials::innerSurface - 1;
// Large enough that the U-value is cut to 0, where dividing by the missing value would fail.
constexpr float endlessResistance = 1e20F;  ///< of a material without a value, m²K/W

struct Layer {
    MaterialKind kind;
    float value;      ///< conductivity or fixed resistance
    float thickness;  ///< mm
};

/// Beyond about 20 mm the air begins to move, and a wider gap insulates no better.
float effectiveGap(float gap) {
    // The limit takes hold above 21 mm: 22 mm counts as 20.125 and 50 mm as barely over 20. The
    // first branch also keeps a gap of exactly 20 away from a division by zero.
    return gap <= 20 ? gap : std::min(gap, 20 + 1 / ((gap - 20) * (gap - 20) * (gap - 20)));
}

/// The effective thickness in mm of the air gap that begins at `index`, which is moved to its last layer.
/// Only a gap that is closed on both sides counts.
float takeAirGap(const std::vector<Layer>& layers, std::size_t& index) {
    // An AirGap layer outermost returns without moving the index, so the second test then drops
    // the AirGap layers that follow it one at a time.
    if (index == 0 || layers[index - 1].kind == MaterialKind::AirGap) return 0;
    float gap = layers[index].thickness;
    // Gaps of 10 and 15 mm between two solid layers count as one of 25 mm, effectively 20.008 mm,
    // and not as two separate gaps.
    while (index + 1 < layers.size() && layers[index + 1].kind == MaterialKind::AirGap)
        gap += layers[++index].thickness;
    return index + 1 < layers.size() ? effectiveGap(gap) : 0;
}

/// m²K/W.
float resistanceOf(const std::vector<Layer>& layers, float airConductivity) {
    float sum = 0;
    // takeAirGap moves this index past the layers it has merged; without that they would be
    // counted again.
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const auto [kind, value, thickness] = layers[index];
        const bool hasValue = value > 1e-25F;
        switch (kind) {
            case MaterialKind::Conducting:
                sum += hasValue ? thickness / value / 1000 : endlessResistance;
                break;
            case MaterialKind::FixedResistance: sum += hasValue ? value : endlessResistance; break;
            case MaterialKind::AirGap:
            case MaterialKind::BuiltInAirGap:
                sum += divideOr(takeAirGap(layers, index), airConductivity) / 1000;
                break;
        }
    }
    return sum;
}

void transferToFacades(Building& building, const PerSurface<bool>& chosen, float uValue, UValueTaker taker) {
    const auto isChosen = [&](Facade facade) { return chosen(surfaceOf(facade)); };
    const auto valueOf = [&](Facade facade) -> float& { return building.walls.Bv_Wall(facade).uValue; };
    for (Facade facade : facades)
        if (isChosen(facade)) valueOf(facade) = uValue;
    // The values are already written here, but with no facade chosen the input mode must stay as
    // it was.
    if (!anyFacade(isChosen)) return;
    // All four alike: the building keeps its way of entry, the wall dialog shows the one value for all.
    if (!anyFacade(std::not_fn(isChosen))) {
        if (taker == UValueTaker::WallDialog) building.walls.Bl_Wall.uValue = FacadeInputMode::SameForAll;
        return;
    }

    using enum Facade;
    // Compares what the facades hold after the transfer, chosen or not. If South and North get 0.2
    // while East and West both have 0.3, the mode is SameOpposite; if East and West differ, it is
    // PerFacade.
    const auto alike = [&](Facade a, Facade b) { return std::abs(valueOf(a) - valueOf(b)) < 0.0001F; };
    const bool pairChosen = (isChosen(South) && isChosen(North)) || (isChosen(East) && isChosen(West));
    building.walls.Bl_Wall.uValue = pairChosen && alike(South, North) && alike(East, West)
                                        ? FacadeInputMode::SameOpposite
                                        : FacadeInputMode::PerFacade;
}

}  // namespace

std::optional<float> ComputeUValue(const LayerMaterials& layers, const Material& library,
                                   float airConductivity) {
    std::vector<Layer> present;
    for (int place : LayerMaterials::layerPlaces) {
        const LagerMaterialTyp& layer = layers.LagerMaterial(place);
        // Unused places are left out before the air gaps are merged, so two gaps with only an
        // unused place between them are neighbours. Their material need not exist in the library
        // either.
        if (!layer.Exist) continue;
        if (!library.contains(layer.nr)) return std::nullopt;
        const MaterialSpec& material = library.Lists(layer.nr);
        present.push_back({material.Types, material.Lambda, layer.Tjocklek});
    }
    float resistance = resistanceOf(present, airConductivity);
    for (int surface : {LayerMaterials::outerSurface, LayerMaterials::innerSurface})
        if (layers.LagerMaterial(surface).Exist) resistance += layers.LagerMaterial(surface).Tjocklek;
    return uValueOfResistance(resistance);
}

std::optional<float> uValueOfResistance(float resistance) {
    if (resistance <= 0) return std::nullopt;
    const float uValue = 1 / resistance;
    // Cut, not rounded: 3 m²K/W gives 0.333 and 0.17 gives 5.88.
    const float scale = uValue < 1 ? 1000 : uValue < 10 ? 100 : 10;
    return std::floor(uValue * scale) / scale;
}

void insertLayer(LayerMaterials& layers, int place) {
    if (place >= innermostPlace) return;
    // Runs from the inside outwards so that each layer is copied before its place is overwritten.
    for (int to = innermostPlace; to > place; --to) layers.LagerMaterial(to) = layers.LagerMaterial(to - 1);
    layers.LagerMaterial(place) = {};
}

void removeLayer(LayerMaterials& layers, int place) {
    for (int to = place; to < innermostPlace; ++to) layers.LagerMaterial(to) = layers.LagerMaterial(to + 1);
    layers.LagerMaterial(innermostPlace) = {};
}

void removeAllLayers(LayerMaterials& layers) {
    for (int place : LayerMaterials::layerPlaces) layers.LagerMaterial(place) = {};
}

void chooseMaterial(LagerMaterialTyp& layer, const Material& library, int index) {
    layer.Exist = true;
    layer.nr = static_cast<std::int16_t>(index);
    // A thickness that the user has fixed survives a change of material.
    if (!layer.Editerad) layer.Tjocklek = library.Lists(index).Thickness;
}

void transferUValue(EnvelopeDraft& envelope, const PerSurface<bool>& chosen, float uValue,
                    UValueTaker taker) {
    // Only U-values change hands: the marks of the standard constructions stay as the building dialog set
    // them.
    Building& building = envelope.building;
    if (chosen(EnvelopeSurface::Roof)) building.Bv_Roof.uValue = uValue;
    if (chosen(EnvelopeSurface::Base)) {
        // The mark is copied before setSlabUValue and put back after it, so the order of these
        // three lines matters.
        const StoredTruth standard = building.Pl_stdkomp(StandardPart::Base);
        setSlabUValue(envelope, uValue);
        building.Pl_stdkomp(StandardPart::Base) = standard;
    }
    transferToFacades(building, chosen, uValue, taker);
}
