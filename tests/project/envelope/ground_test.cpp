#include "project/envelope/building.h"
#include "project/envelope/envelope_draft.h"
#include "project/envelope/ground/basement_temperature.h"
#include "project/envelope/ground/ground_constructions.h"
#include "project/envelope/ground/ground_input.h"
#include "project/envelope/ground/ground_sums.h"
#include "support/records/block_bytes.h"

TEST(GroundConstructions, BlockHasItsLayout) {
    BuildingSheild_Class ground;
    ground.Base.Basement.Ground.SetValue(30, 0.5f);
    ground.Base.FloorHeat.Different_Day = true;
    ground.Base.FloorHeat.Value(DayType::Weekend, DayPart::Night).FloorTemp_HighAuto = true;
    ground.Base.GroundSlab.GroundTemp = 8;
    const QByteArray bytes = blockBytes(ground);
    EXPECT_EQ(bytes.size(), 1070);
    EXPECT_EQ(valueAt<float>(bytes, 34), 15);
    EXPECT_EQ(valueAt<float>(bytes, 58), 16);
    EXPECT_EQ(valueAt<float>(bytes, 186 + 46 + 18), 1);  // The working day's night serves the weekend too.
    EXPECT_EQ(valueAt<float>(bytes, 314), 8);
    EXPECT_EQ(readBlock<BuildingSheild_Class>(bytes), ground);
    EXPECT_THROW(readBlock<BuildingSheild_Class>(withValueAt<std::int16_t>(bytes, 318, 5)), FileError);
}

// The choice of the basement's own slab is written back as the file holds it.
TEST(GroundConstructions, TheBasementsChoiceOfSlabIsKeptAsStored) {
    const QByteArray bytes = blockBytes(BuildingSheild_Class{});
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 50), 1);
    for (const std::int16_t stored : {1, 2, -1, 0}) {
        const QByteArray changed = withValueAt<std::int16_t>(bytes, 50, stored);
        const auto held = readBlock<BuildingSheild_Class>(changed);
        EXPECT_EQ(held.Base.Basement.GroundSlabAuto, stored);
        EXPECT_EQ(blockBytes(held), changed) << stored;
    }
}

TEST(GroundConstructions, FewerWallPartsAreWrittenBackAsStoredAndOnlyAOneTurnsTheFloorHeatingOn) {
    BuildingSheild_Class ground;
    ground.Wall(1).values(1) = 7;
    QByteArray bytes = withValueAt<std::int16_t>(blockBytes(ground), 318, 1);
    bytes.remove(320 + 150, 3 * 150);  // a file with one wall part
    const auto read = readBlock<BuildingSheild_Class>(withValueAt<std::int16_t>(bytes, 186, 2));
    EXPECT_EQ(read.NrOfWall, 1);
    EXPECT_EQ(read.Wall(1).values(1), 7);
    EXPECT_EQ(read.Wall(2), XX_WallPart_Class{});
    EXPECT_EQ(blockBytes(read).size(), 1070 - 3 * 150);
    // The floor heating is on only at 1; whatever the file holds is written back as it was read.
    for (const std::int16_t stored : {2, -1, 0, 1}) {
        const QByteArray changed = withValueAt<std::int16_t>(bytes, 186, stored);
        const auto held = readBlock<BuildingSheild_Class>(changed);
        EXPECT_EQ(held.Base.FloorHeat.Enabled, stored);
        EXPECT_EQ(blockBytes(held), changed) << stored;
        // 100 m² of slab heated through 1 W/m²K when on, nothing otherwise
        BaseOfBuilding_Class base = held.Base;
        base.Basement.GroundSlab.Area = base.GroundSlab.Area = 100;
        EXPECT_EQ(basementConductances(base, DayType::Workday, DayPart::Day).floorHeat,
                  stored == 1 ? 100 : 0);
    }
    QByteArray none = withValueAt<std::int16_t>(bytes, 318, 0);
    none.remove(320, 150);
    EXPECT_EQ(readBlock<BuildingSheild_Class>(none).Wall(1), XX_WallPart_Class{});
}

TEST(GroundConstructions, CurvesRunBetweenTheirTwoOutdoorTemperatures) {
    const Floorheat_Value_Class floor;
    EXPECT_EQ(floor.MediaTemp(-41), 22);
    EXPECT_FLOAT_EQ(floor.MediaTemp(0), 27.405405f);
    EXPECT_EQ(floor.MediaTemp(34), 32);

    const Basement_Value_Class step{.BasementTemp_High = 18, .OutDoorTemp_High = 5, .OutDoorTemp_Low = 5};
    EXPECT_EQ(step.SetTemp(9), 16);
    EXPECT_EQ(step.SetTemp(10), 18);

    // A project read with its own floor temperatures has their curve, not that of the defaults (27.4 °C).
    BuildingSheild_Class ground;
    ground.Base.FloorHeat.Value(DayType::Workday, DayPart::Day) = {.FloorTemp_High = 40, .FloorTemp_Low = 25};
    const auto read = readBlock<BuildingSheild_Class>(blockBytes(ground));
    EXPECT_NEAR(read.Base.FloorHeat.Value(DayType::Workday, DayPart::Day).MediaTemp(0), 25 + 15 * 20 / 37.0,
                1e-4);
}

TEST(GroundConstructions, WallsAboveGroundLoseToOutdoorAir) {
    BuildingSheild_Class ground;
    Building building;
    applyGroundConstructions(ground, building);
    EXPECT_FLOAT_EQ(building.Bv_Base.uValue, 0.01f);  // 1E-11 W over 1E-9 m²
    EXPECT_EQ(building.Bv_BaseFloor_AirInfluence, 0);
    EXPECT_EQ(building.Bv_Base.area, 0);
    // A slab of 100 m² at 0.2 W/m²K: its U-value, and a share of 1 when all of it goes to the outdoor air.
    ground.Base.GroundSlab = {.AirInfluence = 1, .Area = 100, .Uval = 0.2f, .GroundTemp = 6};
    applyGroundConstructions(ground, building);
    EXPECT_FLOAT_EQ(building.Bv_Base.uValue, 0.2f);
    EXPECT_FLOAT_EQ(building.Bv_BaseFloor_AirInfluence, 1);

    ground.Base.GroundSlab = {.AirInfluence = 0.25f, .Area = 100, .Uval = 0.2f, .GroundTemp = 6};
    ground.Base.Basement.Ground.SetValue(20, 1);
    ground.Base.Basement.Outdoor.SetValue(80, 0.125f);
    applyGroundConstructions(ground, building);
    EXPECT_EQ(building.Bv_BasementWall, (BasementWall{20, 80, 1, 0.125f}));
    EXPECT_FLOAT_EQ(building.Bv_Base.area, 200);
    EXPECT_FLOAT_EQ(building.Bv_Base.uValue, 50.0f / 200);
    EXPECT_FLOAT_EQ(building.Bv_BaseFloor_AirInfluence, (5.0f + 20) / 50);
}

TEST(GroundConstructions, TheStandardMarkGoesWithAChangeOfMoreThanACentOrWithBasementWalls) {
    EnvelopeDraft envelope;
    envelope.groundConstructions.Base.GroundSlab = {.Area = 100, .Uval = 0.2f, .GroundTemp = 6};
    applyGroundConstructions(envelope.groundConstructions, envelope.building);
    envelope.building.Pl_stdkomp(StandardPart::Base) = true;
    envelope.groundConstructions.Base.GroundSlab.Uval = 0.205f;  // within 0.01
    finishGroundInput(envelope);
    EXPECT_TRUE(envelope.building.Pl_stdkomp(StandardPart::Base));
    // The active depth typed beside them, against the base's, which holds the mean U-value of 0.2
    finishGroundInput(envelope, true, 0.205f);
    EXPECT_TRUE(envelope.building.Pl_stdkomp(StandardPart::Base));
    finishGroundInput(envelope, true, 0.3f);
    EXPECT_FALSE(envelope.building.Pl_stdkomp(StandardPart::Base));
    envelope.building.Pl_stdkomp(StandardPart::Base) = true;
    // With walls the typed slab never matches the whole base, so every commit takes it as changed.
    envelope.groundConstructions.Base.Basement.Enabled = true;
    envelope.groundConstructions.Base.Basement.Ground.SetValue(20, 0.5f);
    finishGroundInput(envelope);
    EXPECT_FALSE(envelope.building.Pl_stdkomp(StandardPart::Base));
    envelope.building.Pl_stdkomp(StandardPart::Base) = true;
    finishGroundInput(envelope);
    EXPECT_FALSE(envelope.building.Pl_stdkomp(StandardPart::Base));
}

TEST(GroundConstructions, ASplitAfterTheDialogStartsFromTheSharedValues) {
    EnvelopeDraft envelope;
    Basement_Class& basement = envelope.groundConstructions.Base.Basement;
    basement.entries(DayType::Weekend, DayPart::Night).BasementTemp_Low = 5;  // an older weekend night
    basement.Value(DayType::Weekend, DayPart::Night).BasementTemp_Low = 10;   // all periods share one entry
    FloorheatClass& floor = envelope.groundConstructions.Base.FloorHeat;
    floor.Different_Day = true;
    floor.Value(DayType::Workday, DayPart::Night).FloorTemp_High = 28;
    finishGroundInput(envelope);

    basement.Different_Week = basement.Different_Day = true;
    for (DayType day : dayTypes)
        for (DayPart part : dayParts) EXPECT_EQ(basement.Value(day, part).BasementTemp_Low, 10);
    floor.Different_Week = true;
    EXPECT_EQ(floor.Value(DayType::Weekend, DayPart::Night).FloorTemp_High, 28);
    EXPECT_EQ(floor.Value(DayType::Weekend, DayPart::Day).FloorTemp_High, 32);
}

// The basement's own floor of 10 m² at 0.5 W/m²K loses 5 W/K: the slab's own layout, which edits that floor,
// works its UA out; the construction's layout, which does not show it, leaves the UA as it was.
TEST(GroundConstructions, OnlyTheSlabsLayoutWorksOutTheBasementFloorsUa) {
    for (const bool slabLayout : {true, false}) {
        EnvelopeDraft envelope;
        envelope.groundConstructions.Base.Basement.GroundSlab = {.Area = 10, .Uval = 0.5f, .UA = 0};
        finishGroundInput(envelope, slabLayout);
        EXPECT_FLOAT_EQ(envelope.groundConstructions.Base.Basement.GroundSlab.UA, slabLayout ? 5 : 0)
            << slabLayout;
    }
}
