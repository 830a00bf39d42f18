/*
 * Adds up heat losses through walls, windows, doors and thermal bridges for one known facade, then
 * takes the bridges through their stored block. Bridges can be counted per square metre, so both
 * the sums and the writing need the surface areas as well as the bridges. The later cases damage
 * chosen bytes of the block: a wrong version copy stops the reading, while a wrong end mark only
 * leaves a notice.
 */
#include "project/envelope/bridges/integrated_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/envelope/building.h"
#include "support/records/block_bytes.h"

using enum EnvelopeSurface;

namespace {

/// The east facade has 100 m², of which 20 are windows and 4 doors.
PerSurface<SurfaceParts> surfaces() {
    Building building;
    building.walls.Bv_Wall(Facade::East) = {.area = 100, .uValue = 0.2f};
    building.windows.Bv_Window(Facade::East) = {.area = 20, .uValue = 1.2f};
    building.doors.Bv_PortArea(Facade::East) = 4;
    building.doors.Bv_PortUVal(Facade::East) = 1;
    // The opaque area of the facade is 100 - 20 - 4 = 76 m², the number that most sums below rest
    // on.
    return surfacePartsOf(building);
}

}  // namespace

TEST(ThermalBridges, FacadeSumsWallWindowsDoorsAndBridges) {
    UmClass bridges;
    BridgeGroup& joints = bridges.addGroup(BridgeKind::Linear);
    joints.Uvalue = 0.05f;
    joints.size = 10;
    joints.NumberPerDirection(East) = 2;
    // Each joint loses 0.05 · 10 = 0.5 W/K. The two on the east wall go to one sum, 1 W/K, and the
    // six at the base to the sum towards the ground, 3 W/K.
    joints.NumberPerDirection(Base) = 6;

    const IntegratedUValues result = IntegratedCalc(bridges, surfaces());
    EXPECT_FLOAT_EQ(result.NetArea(East), 76);
    // Wall, windows and doors give 76 · 0.2 + 20 · 1.2 + 4 · 1 = 43.2 W/K. The net sum leaves
    // windows and doors out but has the bridges: 15.2 + 1 = 16.2. The total is (43.2 + 1) / 100 =
    // 0.442.
    EXPECT_FLOAT_EQ(result.All_NoCoolBridge_Direction_UA(East), 43.2f);
    EXPECT_FLOAT_EQ(result.Net_Direction_UA(East), 16.2f);
    EXPECT_FLOAT_EQ(result.Total_Uvalue(East), 0.442f);
    EXPECT_FLOAT_EQ(result.AllCoolBridge_ToFTemp_UA, 1);
    EXPECT_FLOAT_EQ(result.AllCoolBridge_ToUnderBuildingTemp_UA, 3);
}

TEST(ThermalBridges, BridgesPerSquareMetreFollowTheOpaqueAreaAndReplaceWall) {
    UmClass bridges;
    BridgeGroup& columns = bridges.addGroup(BridgeKind::Area);
    columns = {.Uvalue = 1, .size = 0.1f, .Meas = BridgeMeasure::PerSquareMetre};
    columns.NumberPerDirection(East) = 0.5f;

    const IntegratedUValues result = IntegratedCalc(bridges, surfaces());
    // Half a column per m² of 76 m², each 0.1 m², makes 3.8 m². That area is taken from the wall,
    // which keeps 72.2 m²; otherwise it would be counted twice.
    EXPECT_FLOAT_EQ(result.Area_Bridge_Direction_Area(East), 3.8f);
    EXPECT_FLOAT_EQ(result.Net_Direction_UA(East), 3.8f + 72.2f * 0.2f);
}

TEST(ThermalBridges, HeatLossSurvivesSavingWhateverTheMeasure) {
    UmClass bridges;
    bridges.addGroup(BridgeKind::Point).Uvalue = 0.01f;
    bridges.addGroup(BridgeKind::Linear) = {"Balkong", 0.3f, 4, {}, {}, {0, 2, 2, 2, 2, 0}};
    bridges.addGroup(BridgeKind::Area) = {"Pelare", 0.9f, 1.5f, {}, {}, {0, 3, 1, 1, 3, 0}};
    // The block holds no measure: numbers per m² of opaque area go into it as the bridges they give.
    bridges.addGroup(BridgeKind::Area) = {"Kramlor",         0.002f, 0.01f, BridgeMeasure::PerSquareMetre, {},
                                          {0, 4, 4, 4, 4, 0}};
    const QByteArray bytes = blockBytes(bridges, surfaces());

    const auto opened = readBlock<UmClass>(bytes);
    // 0.01 W/K · 76 = 0.76 W/K, though no number was set for this group.
    EXPECT_FLOAT_EQ(IntegratedCalc(opened, surfaces()).Point_Bridge_Direction_UA(East), 0.76f);
    EXPECT_EQ(IntegratedCalc(opened, surfaces()), IntegratedCalc(bridges, surfaces()));
    EXPECT_EQ(blockBytes(opened, surfaces()), bytes);
    EXPECT_FALSE(opened.BridgesIncluded);
    // Both groups were made with the same empty spread, so what is read here follows from the
    // numbers: 2, 2, 2, 2 is the same on all walls, and 3, 1, 1, 3 is the same on opposite ones.
    EXPECT_EQ(opened.groups(BridgeKind::Linear).at(0).Detalj, BridgeSpread::SameOnWalls);
    EXPECT_EQ(opened.groups(BridgeKind::Area).at(0).Detalj, BridgeSpread::SameOnOppositeWalls);
    const BridgeGroup& perSquareMetre = opened.groups(BridgeKind::Area).at(1);
    EXPECT_EQ(perSquareMetre.Meas, BridgeMeasure::Count);
    EXPECT_FLOAT_EQ(perSquareMetre.NumberPerDirection(East), 304);  // 4 per m² of 100 − 20 − 4 m²
}

TEST(ThermalBridges, EmptyBlockInEveryLayout) {
    const QByteArray bytes = blockBytes(UmClass(), surfaces());
    EXPECT_EQ(bytes.size(), 74);
    // The version code is repeated through the block, which lets the reader notice when it has
    // fallen out of step.
    for (int offset : {0, 4, 12, 24, 34, 44, 70}) EXPECT_EQ(valueAt<float>(bytes, offset), 201621);
    EXPECT_THROW(readBlock<UmClass>(withValueAt<std::int16_t>(bytes, 32, 30000)), FileError);
    EXPECT_THROW(readBlock<UmClass>(withValueAt<float>(bytes, 44, 0)), FileError);

    // Earlier versions have shorter blocks. Writer and reader must be given the same version,
    // since the size depends on it.
    for (const auto& [version, size] : {std::pair{200999, 46}, {201010, 50}, {201112, 50}, {201200, 54}}) {
        BinaryWriter file(version);
        write(file, UmClass(), surfaces());
        EXPECT_EQ(file.bytes().size(), size);
        EXPECT_EQ(readBlock<UmClass>(file.bytes(), version), UmClass());
    }
}

// A version copy out of step stops the reading, told by its place in the block; a wrong end mark is told and
// read past, the copy after it still checked.
TEST(ThermalBridges, ADamagedBlockIsToldByItsPlace) {
    const QByteArray bytes = blockBytes(UmClass(), surfaces());
    for (const auto& [offset, place] : {std::pair{4, 1}, {12, 2}, {24, 3}, {34, 4}, {44, 5}, {70, 6}}) {
        try {
            readBlock<UmClass>(withValueAt<float>(bytes, offset, 0));
            // Without this a block that is read without complaint would pass unnoticed.
            ADD_FAILURE() << "read at " << offset;
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), QString("Error in loading umclass! pos %1").arg(place));
        }
    }
    // Makes sure that byte 68 is the last letter of the mark, so that the change below touches
    // nothing else.
    ASSERT_EQ(bytes.mid(62, 7), "BreakUm");
    QByteArray marked = bytes;
    marked[68] = 'X';
    BinaryReader file(marked, currentBlockVersion);
    UmClass read;
    ::read(file, read);
    EXPECT_EQ(file.notices(), QStringList{"Error in loading umclass!"});
    EXPECT_TRUE(file.atEnd());
}

TEST(ThermalBridges, NewGroupsAreNamedByTheirKindsTextAndNumberRunTogether) {
    UmClass bridges;
    const std::pair<BridgeKind, QString> names[] = {
        {BridgeKind::Point, "Ny punktformig köldbrygga som nr2"},
        {BridgeKind::Linear, "Värmegenomgångskoefficient per brygga2"},
        {BridgeKind::Area, "Ny ytformad köldbrygga som nr2"}};
    for (const auto& [kind, name] : names) {
        // The first group only raises the count; the name of the second shows the number 2.
        bridges.addGroup(kind);
        EXPECT_EQ(bridges.addGroup(kind).Name, name);
    }
}
