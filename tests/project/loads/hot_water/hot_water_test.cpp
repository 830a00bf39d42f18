/*
 * Checks the simple hot water record and the larger model, mostly through their stored form. A
 * test sets fields, turns the object into bytes with blockBytes, looks at single offsets with
 * valueAt and reads the block back with readBlock. Sizes and offsets are asserted as plain
 * numbers, so moving a stored field breaks them. The model's reader also takes a simple record and
 * a number, which supply the figures when an older version has no block of its own.
 */
#include "project/loads/hot_water/hot_water_ben.h"
#include "project/loads/hot_water/hot_water_model.h"
#include "project/loads/hot_water/hot_water_record.h"
#include "project/project.h"
#include "support/records/block_bytes.h"

TEST(HotWaterRecord, ColdWaterFollowsTheSeasons) {
    const QVV_Class record;
    // Month 1 is the coldest at 4 and month 7 the warmest at 16, with the midpoint 10 in month 4.
    // Index 0 equals month 2 because both lie one step from month 1.
    EXPECT_EQ(record.Profile_Temp(1), 4);
    EXPECT_NEAR(record.Profile_Temp(4), 10, 0.001);
    EXPECT_NEAR(record.Profile_Temp(7), 16, 0.001);
    EXPECT_EQ(record.Profile_Temp(0), record.Profile_Temp(2));
}

TEST(HotWaterRecord, EachVersionReadsItsOwnLength) {
    QVV_Class record;
    record.Ene(DayPart::Night) = 14;
    record.TempKallvatten = record.TempKallvatten_s = record.TempKallvatten_v = 8;
    record.sorv = true;
    record.ford = 60;
    record.Name = "VV";
    const QByteArray bytes = blockBytes(record);
    EXPECT_EQ(bytes.size(), 114 + 20 + 6);
    EXPECT_EQ(valueAt<float>(bytes, 20), 14);
    EXPECT_EQ(valueAt<float>(bytes, 90), 8);
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 102), 1);
    EXPECT_EQ(readBlock<QVV_Class>(bytes), record);

    record.Name = "Hotwater";
    // Cut to 118 bytes, the block still gives ford as 60 but the name falls back to "Hotwater".
    // Cut to 114, it loses ford too, which becomes 41.67.
    EXPECT_EQ(readBlock<QVV_Class>(bytes.left(118), 200998), record);
    record.ford = 41.67f;
    EXPECT_EQ(readBlock<QVV_Class>(bytes.left(114), 200100), record);
}

TEST(HotWaterModel, FullBlockHasItsLayout) {
    HotWater_Class model;
    model.Menu = 1;
    model.VolumeAuto = true;
    model.DimEffekt = 12;
    model.Qm(1, HotWaterFigure::NightPower) = 3;
    const QByteArray bytes = blockBytes(model);
    EXPECT_EQ(bytes.size(), 424);
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 0), 2);
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 54), 1);
    EXPECT_EQ(valueAt<float>(bytes, 94), 1);
    EXPECT_EQ(valueAt<float>(bytes, 178), 12);
    // The figure lies five four-byte floats past offset 206, at 226.
    EXPECT_EQ(valueAt<float>(bytes, 206 + 5 * 4), 3);
    EXPECT_EQ(readBlock<HotWater_Class>(bytes, currentBlockVersion, QVV_Class(), 100.0f), model);
}

TEST(HotWaterModel, ShortBlockHoldsTheDayShare) {
    const QByteArray bytes = withValueAt(withValueAt(QByteArray(98, 0), 8, 30.0f), 18, 500.0f);
    const auto model = readBlock<HotWater_Class>(bytes, 201201, QVV_Class(), 100.0f);
    // The stored 30 is the day's share, so the night gets 100 - 30 = 70.
    EXPECT_EQ(model.PartNightTime, 70);
    EXPECT_EQ(model.Volume, 500);
    EXPECT_EQ(model.PartSummerTime, 50);
    EXPECT_EQ(model.SommerTemp, 14);
    EXPECT_EQ(model.Menu, 0);
}

TEST(HotWaterModel, OlderFilesGetItFromTheSimpleRecord) {
    QVV_Class record;
    record.Eff.fill(20);
    record.Ene = {20, 15, 5};
    record.TempVarmvatten = 55;
    record.TempKallvatten = 10;
    const auto model = readBlock<HotWater_Class>({}, 201112, record, 1000.0f);
    // The night's 5 of the whole day's 20 is 25 %. The power is 20 × 1000 = 20 000 W, or 20 kW.
    // Heating water from 10 to 55 degrees with that takes about 0.106 kg/s, near 6.38 a minute.
    EXPECT_EQ(model.PartNightTime, 25);
    EXPECT_EQ(model.DimEffekt, 20);
    EXPECT_NEAR(model.MaxFlow, 6.378, 0.001);

    const HotWater_Class ofNothing = hotWaterModelFrom({}, 1000);
    // Without energy figures the night share is 14 hours of 24, or 58.33 %.
    EXPECT_NEAR(ofNothing.PartNightTime, 58.33, 0.01);
    EXPECT_EQ(ofNothing.MaxFlow, 0);
}

TEST(HotWaterRecord, ColdWaterCurveLeavesTheMonthProfileAlone) {
    Project project;
    const HotWaterOptions before = project.hotWaterOptions;
    BenDraft draft = benDraftOf(project);
    draft.coldSummer = 15;
    draft.coldWinter = 5;
    storeBen(project, draft);
    EXPECT_EQ(project.hotWaterRecord.Profile_Temp(1), 5);
    EXPECT_NEAR(project.hotWaterRecord.Profile_Temp(7), 15, 0.001);
    EXPECT_EQ(project.hotWaterOptions.DedoVEVU_Factors, before.DedoVEVU_Factors);
}
