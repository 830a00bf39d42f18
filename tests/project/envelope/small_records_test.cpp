/*
 * Fixes the byte layout of small project records and the rules for reading them, and checks the
 * material list and the solar load table beside them. Records are written to a block, looked at by
 * byte offset and read back, so a moved field fails even when writing and reading agree with each
 * other. The flags differ by record: one kind keeps a strange value as stored, the other turns it
 * into 0.
 */
#include "project/envelope/ground/adjacent_area.h"
#include "project/envelope/layers/layer_materials.h"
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
    // 0.5 is never set here, so it also holds the default of a new record in its place.
    EXPECT_EQ(valueAt<float>(bytes, 12), 0.5f);
    // One area set on the south side must appear in two floats, at 36 and at 40.
    EXPECT_EQ(valueAt<float>(bytes, 36), 12);
    EXPECT_EQ(valueAt<float>(bytes, 40), 12);
    // The operation is found from the end of the block: 2108 - 80 + 8 = byte 2036.
    EXPECT_EQ(valueAt<float>(bytes, 2108 - 80 + 8), 50);
    EXPECT_EQ(readBlock<ExternalBuildingPart>(bytes), area);
}

TEST(AdjacentArea, KeepsItsSpareTableAndTakesOnlyAOneForTheProjectsTemperatures) {
    ExternalBuildingPart area;
    area.SpareTable(-2) = 3;
    area.SpareTable(3) = 4;
    const QByteArray bytes = blockBytes(area);
    // The flags start at byte 256. Two 16-bit flags and two tables of 201 floats follow, 4 + 1608
    // bytes, so the columns start at 1868.
    const qsizetype flags = 7 * 36 + 4, columns = flags + 4 + 2 * 201 * 4;
    EXPECT_EQ(valueAt<float>(bytes, columns), 3);
    // The index starts at -2, so 3 is five steps of 40 bytes further on, at byte 2068.
    EXPECT_EQ(valueAt<float>(bytes, columns + 5 * 40), 4);
    EXPECT_EQ(readBlock<ExternalBuildingPart>(bytes), area);
    EXPECT_EQ(valueAt<std::int16_t>(bytes, flags), 1);
    // A flag is on only at 1; whatever the file holds is written back as it was read.
    for (const auto& [place, stored] : {std::pair{flags, 2}, {flags, 0}, {flags + 2, -1}, {flags + 2, 1}}) {
        const QByteArray changed = withValueAt<std::int16_t>(bytes, place, static_cast<std::int16_t>(stored));
        const auto read = readBlock<ExternalBuildingPart>(changed);
        // The fields hold the stored number and not a bool; a bool would turn 2 or -1 into 1 and
        // the block written again would differ from the one read.
        EXPECT_EQ(place == flags ? read.BuildingTempLogic : read.FlowTempLogic, stored);
        EXPECT_EQ(blockBytes(read), changed) << stored;
    }
}

TEST(LayerMaterials, BlockStartsWithTheOuterSurface) {
    LayerMaterials layers;
    layers.LagerMaterial(0) = {7, 120, true, true};
    const QByteArray bytes = blockBytes(layers);
    EXPECT_EQ(bytes.size(), 140);
    EXPECT_EQ(valueAt<float>(bytes, 2), 0.04f);
    // A record takes 10 bytes: number, thickness as a float and two flags. The outer surface comes
    // first, so layer 0 starts at byte 10 and its first flag stands at 16.
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 16), 1);
    EXPECT_EQ(readBlock<LayerMaterials>(bytes), layers);
}

TEST(LayerMaterials, AFixedThicknessAndALayerInUseAreOnOnlyAtOne) {
    // The outer surface's two flags stand at bytes 6 and 8: a 2 or a -1 there reads as off and is written 0.
    const QByteArray bytes = blockBytes(LayerMaterials{});
    for (const std::int16_t stored : {2, -1, 1})
        for (const qsizetype place : {6, 8}) {
            const auto read = readBlock<LayerMaterials>(withValueAt<std::int16_t>(bytes, place, stored));
            const LagerMaterialTyp& outer = read.LagerMaterial(-1);
            EXPECT_EQ(place == 6 ? outer.Editerad : outer.Exist, stored == 1) << place << " " << stored;
            // Unlike the flags of the adjacent area, these are bools in memory, so the stored
            // number is lost on purpose and only 0 or 1 is written.
            EXPECT_EQ(valueAt<std::int16_t>(blockBytes(read), place), stored == 1 ? 1 : 0)
                << place << " " << stored;
        }
}

TEST(StandardMaterials, FieldsAreSeparatedByTwoOrMoreSpaces) {
    RecordedMessages messages;
    // The single space in "Lätt betong" belongs to the name, and "0,6" is read with its decimal
    // comma. The heading and the line with a single field give no material.
    const StdMaterial_Class list =
        readStandardMaterials({"Name  Nr  Favourite", "Lätt betong     3  1  1800  840  0,6  120  255  2  0",
                               "  short   ", "Okänt ämne  4"},
                              messages);
    ASSERT_EQ(list.Material.size(), 2);
    EXPECT_EQ(list.Material[0],
              (StdMaterialPart_Class{"Lätt betong", 3, 1, 1800, 840, 0.6f, 120, 255, 2, 0}));
    // A row with missing fields is still taken; its lambda stays zero, and that is what the
    // message tells.
    EXPECT_EQ(messages.told, QStringList{"Lambda för Okänt ämne är noll!"});
}

TEST(SolarLoadTable, BuiltInRowsLeaveTheUnusedSurfaceAloneAndSetTheStorageFactors) {
    struct Cell {
        Radiation kind;
        SolarSurface surface;
        Season season;
        StorageClass storage;
        int column;
        std::int16_t share;
    };
    using enum SolarSurface;
    using enum StorageClass;
    // Cells where the two kinds of radiation differ, the winter of a light building, and the unused surface.
    const Cell builtIn[] = {{Radiation::Direct, South, Season::Summer, Heavy, 6, 63},
                            {Radiation::Diffuse, South, Season::Summer, Heavy, 6, 57},
                            {Radiation::Direct, North, Season::Summer, Light, 4, 35},
                            {Radiation::Diffuse, West, Season::Winter, Light, 9, 100},
                            {Radiation::Direct, Horizontal, Season::Winter, Light, 6, 96},
                            {Radiation::Direct, Unused, Season::Summer, Normal, 5, 0}};
    const auto share = [](const SolarLoadTable& table, const Cell& c) {
        return table.Pv_SolLastFlyttningFacLat(c.kind, c.surface, c.season, c.storage, c.column);
    };
    SolarLoadTable table;
    for (const Cell& c : builtIn) EXPECT_EQ(share(table, c), c.share) << c.column;

    const Cell unused{Radiation::Diffuse, Unused, Season::Winter, Heavy, 3, 7};
    const Cell edited{Radiation::Direct, East, Season::Summer, None, 0, 76};
    // The 7 goes into a cell that the built-in rows do not cover and must survive; the 1 replaces
    // a built-in 76 and must not.
    table.Pv_SolLastFlyttningFacLat(unused.kind, unused.surface, unused.season, unused.storage,
                                    unused.column) = 7;
    table.Pv_SolLastFlyttningFacLat(edited.kind, edited.surface, edited.season, edited.storage,
                                    edited.column) = 1;
    table.Kv_SolarStorageFactor(Heavy, West) = 0.9F;
    // Taken after the edits but before the first reset, so both tables start alike. Resetting this
    // one twice must then give the same as resetting the other once.
    SolarLoadTable copy = table;
    InitSolarLoadTable(table);
    EXPECT_EQ(share(table, unused), 7);
    EXPECT_EQ(share(table, edited), 76);
    for (SolarSurface surface : SolarSurfaces{})
        for (auto [storage, factor] : {std::pair{None, 0.0F}, {Light, 0.0F}, {Normal, 0.1F}, {Heavy, 0.5F}})
            EXPECT_FLOAT_EQ(table.Kv_SolarStorageFactor(storage, surface), factor);
    InitSolarLoadTable(copy);
    InitSolarLoadTable(copy);
    EXPECT_EQ(copy, table);
}
