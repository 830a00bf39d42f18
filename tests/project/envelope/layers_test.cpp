/*
 * Computes the U-value of small constructions and takes constructions to bytes and back, both
 * against one four-material library. The enumerators double as indices into that library, so its
 * order matters to every case. Layers refer to materials by index in memory, while the file names
 * them, which is why reading back needs a library too and can report materials it does not find.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "project/envelope/layers/construction_file.h"
#include "project/envelope/layers/layered_u_value.h"
#include "project/library/material_library.h"

namespace {

// The values follow the order of the materials in library(): board is 0 and broken is 3. unknown
// is 4, one past the last entry, and -1 selects the separate built-in gap.
enum : std::int16_t { builtInGap = -1, board, gap, mat, broken, unknown };

Material library() {
    return {.airGap = {.Name = "Gap", .Types = MaterialKind::BuiltInAirGap},
            .materials = {{.Name = "Board", .Lambda = 0.1F},
                          {.Name = "Own gap", .Types = MaterialKind::AirGap},
                          {.Name = "Mat", .Lambda = 0.83F, .Types = MaterialKind::FixedResistance},
                          {.Name = "Broken"}}};
}

LayerMaterials construction(const std::vector<LagerMaterialTyp>& layers) {
    LayerMaterials result;
    int place = 0;
    // Layers take places 0, 1, 2 and so on; the two surfaces have places of their own and keep
    // their defaults.
    for (const LagerMaterialTyp& layer : layers)
        result.LagerMaterial(place++) = {layer.nr, layer.Tjocklek, false, true};
    return result;
}

}  // namespace

TEST(LayeredUValue, CountsLayersAndClosedAirGaps) {
    const LagerMaterialTyp solid{board, 100};  // 1 m²K/W, and the surfaces add 0.17
    const struct {
        std::vector<LagerMaterialTyp> layers;
        std::optional<float> uValue;
    } cases[] = {
        {{}, 5.88F},
        {{solid, {mat, 999}}, 0.5F},
        {{solid, {builtInGap, 10}, solid}, 0.391F},            // 1 / (2.17 + 10 / 26)
        {{solid, {gap, 20.1F}, solid}, 0.339F},                // 1 / (2.17 + 20.1 / 26)
        {{solid, {gap, 15}, {gap, 10}, solid}, 0.34F},         // one gap, counted as 20.008 mm
        {{solid, {gap, 10}, {builtInGap, 5}, solid}, 0.391F},  // the second adds nothing
        {{{gap, 10}, solid, {gap, 10}}, 0.854F},               // open gaps
        {{{broken, 10}, solid}, 0},
        {{{unknown, 10}, solid}, std::nullopt},  // a material the library lacks gives no value, not 0
    };
    // Mat has a fixed resistance, so its 999 mm do not count: 1 / (0.17 + 1 + 0.83) = 0.5.
    // Expected values are cut, not rounded: 1 / 1.17 = 0.8547 stands as 0.854.
    for (const auto& [layers, uValue] : cases)
        EXPECT_EQ(ComputeUValue(construction(layers), library()), uValue);
}

TEST(ConstructionFile, BringsBackEveryLayerAndBothSurfaces) {
    EXPECT_EQ(constructionBytes({}, library()).size(), 206);
    LayerMaterials layers = construction({{mat, 30}, {builtInGap, 10}, {board, 120}});
    layers.LagerMaterial(LayerMaterials::outerSurface).Tjocklek = 0.08F;
    layers.LagerMaterial(LayerMaterials::innerSurface).Exist = false;
    const QByteArray bytes = constructionBytes(layers, library());
    EXPECT_EQ(parseConstruction(bytes, library()).layers, layers);
    EXPECT_THROW(parseConstruction(bytes.left(100), library()), FileError);
    LayerMaterials surfacesOnly;
    surfacesOnly.LagerMaterial(LayerMaterials::outerSurface) =
        layers.LagerMaterial(LayerMaterials::outerSurface);
    surfacesOnly.LagerMaterial(LayerMaterials::innerSurface) =
        layers.LagerMaterial(LayerMaterials::innerSurface);
    // The first 12 bytes already hold what differs in the surfaces; the two 0xFF bytes after them
    // read as a count of -1.
    EXPECT_EQ(parseConstruction(bytes.left(12) + QByteArray("\xff\xff", 2), library()).layers, surfacesOnly)
        << "a negative count reads no record";

    Material edited = library();
    edited.materials.swapItemsAt(board, gap);
    edited.materials[mat].Name = "Other";
    const LoadedConstruction loaded = parseConstruction(bytes, edited);
    // Renaming makes Mat impossible to find, while Board is still found by name at its new index
    // 1, the value of gap.
    EXPECT_EQ(loaded.missingMaterials, QStringList{"Mat"});
    EXPECT_EQ(loaded.layers.LagerMaterial(2).nr, gap);
}

// Two materials alike in their first 22 letters: the file names the layer's material in full, so that the
// right one is found again after the library's order changed.
TEST(ConstructionFile, NamesEachMaterialInFullSoTwoAlikeAreToldApart) {
    Material alike = library();
    alike.materials = {{.Name = "Mineralull, äldre lösfyllnad", .Lambda = 0.05F},
                       {.Name = "Mineralull, äldre lösfyllnad tät", .Lambda = 0.04F}};
    const QByteArray bytes = constructionBytes(construction({{0, 50}, {1, 100}}), alike);
    alike.materials.swapItemsAt(0, 1);
    EXPECT_EQ(parseConstruction(bytes, alike).layers.LagerMaterial(1).nr, 0);
}
