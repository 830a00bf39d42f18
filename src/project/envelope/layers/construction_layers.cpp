/*
 * Keeps a construction as facade areas, each with a stack of drawn layers, and fills those layers
 * with standard values, from a library material or from another construction. Storage is made at
 * full size from the start, so the counts tell which areas and layers are in use but do not limit
 * access. Access goes through areaAt and layer, which throw an Error for an index outside the
 * fixed limits.
 */
#include "project/envelope/layers/construction_layers.h"

#include "platform/error.h"
#include "project/library/material_library.h"

UValue_Class::UValue_Class() {
    setPartName(0, "FasadDel 1");
    setNrOfLayer(0, 4);
    for (int index = 0; index < 4; ++index) SetStdWall(0, index);
}

const UValue_Class::Area& UValue_Class::areaAt(int area) const {
    if (area < 0 || area >= maxAreas)
        throw Error(QString("Facade area %1 is beyond the limit").arg(area + 1));
    return areas_[static_cast<std::size_t>(area)];
}

// Borrows the const overload so that the limit check exists once. Casting const away is allowed
// because this object is not const.
UValue_Class::Area& UValue_Class::areaAt(int area) {
    return const_cast<Area&>(static_cast<const UValue_Class*>(this)->areaAt(area));
}

const DrawnLayer& UValue_Class::layer(int area, int index) const {
    // The layer index is checked before the area. Messages count from one, so index 256 is
    // reported as layer 257.
    if (index < 0 || index >= maxLayers) throw Error(QString("Layer %1 is beyond the limit").arg(index + 1));
    return areaAt(area).layers[static_cast<std::size_t>(index)];
}

DrawnLayer& UValue_Class::layer(int area, int index) {
    return const_cast<DrawnLayer&>(static_cast<const UValue_Class*>(this)->layer(area, index));
}

void UValue_Class::SetStdWall(int area, int index) {
    layer(area, index) = {.LayerName = "Skickt " + QString::number(index),
                          .LayerPattern = static_cast<std::int16_t>(LayerPattern::Vertical),
                          .LayerBaseColor = 65535,
                          .LayerFrontColor = 0,
                          .LayerThickness = 100,
                          .LayerLambda = 1,
                          .LayerStdNr = noMaterial};
}

// Copies the values, so a later change in the library does not reach the layer; only the number
// still points back.
DrawnLayer materialLayer(const Material& library, int nr) {
    const MaterialSpec& material = library.Lists(nr);
    return {.LayerName = material.Name,
            .LayerPattern = material.Pattern,
            .LayerBaseColor = material.BaseColor,
            .LayerFrontColor = material.FrontColor,
            .LayerThickness = material.Thickness,
            .LayerLambda = material.Lambda,
            .LayerStdNr = static_cast<std::int16_t>(nr)};
}

void UValue_Class::SetMaterial(int area, int index, const Material& library, int nr) {
    layer(area, index) = materialLayer(library, nr);
}

void UValue_Class::CopyOf(const UValue_Class& source) {
    // The count goes first because the loop runs on it, as the inner loop does on the layer count.
    NrOfPart = source.NrOfPart;
    for (int area = 0; area < NrOfPart; ++area) {
        setPartName(area, source.PartName(area));
        setNrOfLayer(area, source.NrOfLayer(area));
        for (int index = 0; index < NrOfLayer(area); ++index) {
            // Assigning the layer replaces every field, so the target's own number is saved and
            // put back: a layer marked noMaterial stays so even if the source has material 5.
            const std::int16_t from = layer(area, index).LayerStdNr;
            layer(area, index) = source.layer(area, index);
            layer(area, index).LayerStdNr = from;
        }
    }
}

// The 1000 turns mm into m: λ 1 at 100 mm gives 10. The tiny addend vanishes beside any ordinary
// thickness, but at zero it makes the result 1e28 for λ 1.
double layerConductance(float lambda, float thicknessMm) { return 1000.0 * lambda / (thicknessMm + 1e-25); }
