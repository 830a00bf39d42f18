/*
 * Sets the default surfaces and files the whole construction, both surfaces included, through one
 * template, so that reading and writing cannot differ in field order.
 */
#include "project/envelope/layers/layer_materials.h"

#include "core/binary_filing.h"
#include "core/filing_steps.h"

namespace {

template <class Filer>
void fields(Filer& file, Filed<Filer, LayerMaterials> layers) {
    for (auto& layer : layers.LagerMaterial) {
        // The order of these fields is the file format.
        file(layer.nr, layer.Tjocklek);
        fileFlagsOnAtOne(file, layer.Editerad, layer.Exist);
    }
}

}  // namespace

LayerMaterials::LayerMaterials() {
    LagerMaterial(outerSurface) = {.Tjocklek = 0.04f, .Exist = true};
    LagerMaterial(innerSurface) = {.Tjocklek = 0.13f, .Exist = true};
}

void write(BinaryWriter& file, const LayerMaterials& layers) { fields(file, layers); }
void read(BinaryReader& file, LayerMaterials& layers) { fields(file, layers); }
