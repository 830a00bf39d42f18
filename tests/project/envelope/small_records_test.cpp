#include "project/envelope/adjacent_area.h"
#include "project/envelope/layer_materials.h"
#include "project/envelope/solar_load_table.h"
#include "project/library/standard_materials.h"
#include "support/common/recorded_messages.h"
#include "support/records/block_bytes.h"

TEST(AdjacentArea, BlockHasItsLayout) {
    ExternalBuildingPart area;
    area.Area(AdjacentSide::South) = 12;
    area.operation(Season::Summer, DayPart::Day).Flow = 50;
    const QByteArray bytes = blockBytes(area);
    EXPECT_EQ(bytes.size(), 2108);
    EXPECT_EQ(valueAt<float>(bytes, 12), 0.5f);
    EXPECT_EQ(valueAt<float>(bytes, 36), 12);
    EXPECT_EQ(valueAt<float>(bytes, 40), 12);
    EXPECT_EQ(valueAt<float>(bytes, 2108 - 80 + 8), 50);
    EXPECT_EQ(readBlock<ExternalBuildingPart>(bytes), area);
}

TEST(LayerMaterials, BlockStartsWithTheOuterSurface) {
    LayerMaterials layers;
    layers.LagerMaterial(0) = {7, 120, true, true};
    const QByteArray bytes = blockBytes(layers);
    EXPECT_EQ(bytes.size(), 140);
    EXPECT_EQ(valueAt<float>(bytes, 2), 0.04f);
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 16), 1);
    EXPECT_EQ(readBlock<LayerMaterials>(bytes), layers);
}

TEST(StandardMaterials, FieldsAreSeparatedByTwoOrMoreSpaces) {
    RecordedMessages messages;
    const StdMaterial_Class list =
        readStandardMaterials({"Name  Nr  Favourite", "Lätt betong     3  1  1800  840  0,6  120  255  2  0",
                               "  short   ", "Okänt ämne  4"},
                              messages);
    ASSERT_EQ(list.Material.size(), 2);
    EXPECT_EQ(list.Material[0],
              (StdMaterialPart_Class{"Lätt betong", 3, 1, 1800, 840, 0.6f, 120, 255, 2, 0}));
    EXPECT_EQ(messages.told, QStringList{"Lambda för Okänt ämne är noll!"});
}

TEST(SolarLoadTable, BuiltInRowsLeaveTheUnusedSurfaceAloneAndSetTheStorageFactors) {
    SolarLoadTable table;
    EXPECT_EQ(table.Pv_SolLastFlyttningFacLat(Radiation::Direct, SolarSurface::Unused, Season::Summer,
                                              StorageClass::Normal, 5),
              0);
    // Cells that differ between the two kinds of radiation, and the winter of a light building.
    EXPECT_EQ(table.Pv_SolLastFlyttningFacLat(Radiation::Direct, SolarSurface::South, Season::Summer,
                                              StorageClass::Heavy, 6),
              63);
    EXPECT_EQ(table.Pv_SolLastFlyttningFacLat(Radiation::Diffuse, SolarSurface::South, Season::Summer,
                                              StorageClass::Heavy, 6),
              57);
    EXPECT_EQ(table.Pv_SolLastFlyttningFacLat(Radiation::Direct, SolarSurface::North, Season::Summer,
                                              StorageClass::Light, 4),
              35);
    EXPECT_EQ(table.Pv_SolLastFlyttningFacLat(Radiation::Diffuse, SolarSurface::West, Season::Winter,
                                              StorageClass::Light, 9),
              100);
    EXPECT_EQ(table.Pv_SolLastFlyttningFacLat(Radiation::Direct, SolarSurface::Horizontal, Season::Winter,
                                              StorageClass::Light, 6),
              96);

    for (int column : LatitudeColumns{})
        table.Pv_SolLastFlyttningFacLat(Radiation::Diffuse, SolarSurface::Unused, Season::Winter,
                                        StorageClass::Heavy, column) = 7;
    table.Pv_SolLastFlyttningFacLat(Radiation::Direct, SolarSurface::East, Season::Summer, StorageClass::None,
                                    0) = 1;
    table.Kv_SolarStorageFactor(StorageClass::Heavy, SolarSurface::West) = 0.9F;
    SolarLoadTable edited = table;
    InitSolarLoadTable(table);
    EXPECT_EQ(table.Pv_SolLastFlyttningFacLat(Radiation::Diffuse, SolarSurface::Unused, Season::Winter,
                                              StorageClass::Heavy, 3),
              7);
    EXPECT_EQ(table.Pv_SolLastFlyttningFacLat(Radiation::Direct, SolarSurface::East, Season::Summer,
                                              StorageClass::None, 0),
              76);
    for (SolarSurface surface : SolarSurfaces{}) {
        EXPECT_EQ(table.Kv_SolarStorageFactor(StorageClass::None, surface), 0);
        EXPECT_EQ(table.Kv_SolarStorageFactor(StorageClass::Light, surface), 0);
        EXPECT_FLOAT_EQ(table.Kv_SolarStorageFactor(StorageClass::Normal, surface), 0.1F);
        EXPECT_FLOAT_EQ(table.Kv_SolarStorageFactor(StorageClass::Heavy, surface), 0.5F);
    }
    InitSolarLoadTable(edited);
    InitSolarLoadTable(edited);
    EXPECT_EQ(edited, table);
}
