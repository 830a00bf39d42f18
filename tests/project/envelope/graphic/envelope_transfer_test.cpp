/*
 * Checks the way from a drawn model's result record to the Building. SplitFasade shares one
 * whole-facade wall over sides 1 to 4 of a record and takes out the part that the windows account
 * for, so the windows must be in the record before it runs. SetQH5_Data then writes a record into
 * a Building, replacing some values, rounding others and keeping those the record has nothing for.
 * Tests of the second step start from a Building with values unlike the expected ones where it
 * matters whether a value is written or kept.
 */
#include "project/envelope/graphic/envelope_transfer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "project/envelope/building.h"

namespace {

using enum Facade;

// The wall as a whole, windows included, before it is shared out: its U-value and heaviness are
// averages over the full area.
GraphResultClass wholeFacade(float area, float uValue, float heaviness) {
    GraphResultClass source;
    source.WallArea = area;
    source.WallUval = uValue;
    source.WallHeavy = heaviness;
    return source;
}

/// Record sides 1 south, 2 east, 3 west, 4 north.
void setWindows(GraphResultClass& record, std::array<float, 4> areas, float uValue) {
    for (int side = 1; side <= 4; ++side) {
        // Sides count from 1 and the array from 0, hence the shift.
        record.Fasade(side).WindowArea = areas[static_cast<std::size_t>(side - 1)];
        record.Fasade(side).WindowUval = uValue;
    }
}

TEST(SplitFasade, SharesTheAreaByThePlansExtents) {
    struct Case {
        FacadeShares shares;
        float area;
        std::array<float, 4> bySide;  ///< south, east, west, north
    };
    // Each side gets its own length over the perimeter: for 20 by 10, south gets 20/60 of 300,
    // which is 100, and east 10/60, which is 50. Extents of 0 have no perimeter to divide by, and
    // the area is then shared equally, 75 to a side.
    const Case cases[] = {
        {facadeShares(20, 10), 300, {100, 50, 50, 100}},  // the long sides face south and north
        {facadeShares(0, 0), 300, {75, 75, 75, 75}},
        {facadeShares(40, 20), 972, {324, 162, 162, 324}},
        {facadeShares(3, 7), 1000, {150, 350, 350, 150}},
    };
    for (const Case& c : cases) {
        GraphResultClass record;
        SplitFasade(record, c.shares, wholeFacade(c.area, 0.3F, 0.02F));
        for (int side = 1; side <= 4; ++side)
            EXPECT_FLOAT_EQ(record.Fasade(side).WallArea, c.bySide[static_cast<std::size_t>(side - 1)])
                << c.area << " side " << side;
        // Sides 0 and 5 exist in the record but are no compass facades, so no area may land there.
        EXPECT_FLOAT_EQ(record.Fasade(0).WallArea, 0);
        EXPECT_FLOAT_EQ(record.Fasade(5).WallArea, 0);
    }
}

TEST(SplitFasade, GivesEveryFacadeTheOpaqueWallsUValueAndHeaviness) {
    // 100 m² at 1.0 W/m²K of which 20 m² windows at 3.0: (100 − 60) / 80 = 0.5.
    GraphResultClass record;
    // Four windows of 5 m² make up the 20 m²; the calculation uses their sum over all sides, and
    // so every side gets the same U-value.
    setWindows(record, {5, 5, 5, 5}, 3);
    SplitFasade(record, {}, wholeFacade(100, 1, 0.02F));
    for (int side = 1; side <= 4; ++side) EXPECT_FLOAT_EQ(record.Fasade(side).WallUval, 0.5F);
    // With 16 m² of windows, (0.02 × 100 − 0.05 × 16) / 84 = 0.01429, to two digits 0.014.
    GraphResultClass fewer;
    setWindows(fewer, {4, 4, 4, 4}, 3);
    SplitFasade(fewer, {}, wholeFacade(100, 1, 0.02F));
    for (int side = 1; side <= 4; ++side) EXPECT_FLOAT_EQ(fewer.Fasade(side).WallHeavy, 0.014F);
    // 52 / 84 is 0.61905, which is stored rounded to 0.619.
    EXPECT_FLOAT_EQ(fewer.Fasade(1).WallUval, 0.619F);  // (100 − 48) / 84
    // The split only reads the windows; their areas stay as they were set.
    EXPECT_FLOAT_EQ(record.Fasade(1).WindowArea, 5);

    // Windows over the whole facade: the windows' UA stands for the U-value, the heaviness is the windows'.
    GraphResultClass glazed;
    setWindows(glazed, {25, 25, 25, 25}, 2);
    // No opaque area is left to divide by: 100 − 4 × 25 = 0. The U-value field then holds 100 × 2
    // = 200, a heat loss in W/K and not per square metre.
    SplitFasade(glazed, {}, wholeFacade(100, 1, 0.02F));
    EXPECT_FLOAT_EQ(glazed.Fasade(3).WallUval, 200);
    EXPECT_FLOAT_EQ(glazed.Fasade(3).WallHeavy, 0.05F);
}

// Takes the building by value, so a caller's `before` stays unchanged and can be used for a second
// transfer or compared with the result.
Building transferred(const GraphResultClass& record, Building building = {}) {
    SetQH5_Data(record, building);
    return building;
}

TEST(SetQH5_Data, WritesTheFacadesAndTheirWindowsPerFacade) {
    GraphResultClass record;
    XX_WallSimple_Class& east = record.Fasade(2);
    east = {.WallArea = 162,
            .WallHeavy = 0.02F,
            .WallUval = 0.2F,
            .WindowArea = 10,
            .WindowProp = 80,
            .WindowSolarfactor = 0.5F,
            .WindowUval = 1.2F,
            .WindowShade = 0.5F};
    record.Fasade(3).WindowShade = 0.49F;
    const float shade[] = {0.9F, 0.8F, 0.7F, 0.6F, 12, 22};
    // Six values in the order of ShadeParameter: the first four alternate between direct and
    // diffuse factors for two points, the last two are the temperatures of those points.
    for (int k = 0; k < 6; ++k) record.WindowOutshadeP(2, static_cast<ShadeParameter>(k)) = shade[k];

    Building before;
    // Filled with 3 so that the zeros expected at the end show that the areas are cleared, not
    // merely left alone.
    before.doors.Bv_PortArea.fill(3);
    const Building building = transferred(record, before);

    // The record has no value for `spare`, so the one the building already had must survive the
    // transfer.
    EXPECT_EQ(building.walls.Bv_Wall(East), (Wall{162, 0.02F, 0.2F, before.walls.Bv_Wall(East).spare}));
    EXPECT_EQ(building.walls.Bl_Wall.area, FacadeInputMode::PerFacade);
    EXPECT_EQ(building.windows.Bv_Window(East), (Window{10, 0.5F, 1.2F, 80}));
    EXPECT_EQ(building.windows.Bl_Window.uValue, FacadeInputMode::PerFacade);
    // A shade of 0.5 counts as shaded and 0.49 does not, so the half goes upwards here.
    EXPECT_TRUE(building.windows.Bl_Avskuggning(East));
    EXPECT_FALSE(building.windows.Bl_Avskuggning(West));
    const MovableShade& protection = building.shading.facade(East);
    EXPECT_EQ(protection.Bv_ShadeFaktorDir, (ShadePoints{0.9F, 0.7F}));
    EXPECT_EQ(protection.Bv_ShadeFaktorDiff, (ShadePoints{0.8F, 0.6F}));
    EXPECT_EQ(protection.Bv_ShadeOnTemp, (ShadePoints{12, 22}));
    // The drawing has no doors.
    for (Facade facade : facades) EXPECT_EQ(building.doors.Bv_PortArea(facade), 0);
}

TEST(SetQH5_Data, WritesRoofStoreysBaseAndLeakage) {
    GraphResultClass record;
    // Areas, volume and the roof's U-value are rounded to three significant digits: 800.4 becomes
    // 800 and 0.1234 becomes 0.123.
    record.RoofArea = 800.4F;
    record.RoofUVal = 0.1234F;
    record.RoofHeavy = 0.02F;
    record.FloorArea = 123.456F;
    record.NrFloor = 3;
    record.UserArea = 370.368F;
    record.Volume = 1000.2F;
    record.BaseUval = 0.15F;
    record.BaseTemp = 8;
    record.BaseArea = 50;  // not the slab's area: the slab lies under the whole storey
    record.WallLeakage1 = 0.2F;
    record.WallLeakage2 = 0.3F;
    record.IndoorHeavy = 800000;

    Building before;
    before.Bv_Roof.windows.solarFactor = 0.4F;
    // A turned building, to show that the transfer sets the angle back to 0.
    before.Omgivning.ByggnadsVinkel = 30;
    const Building building = transferred(record, before);
    EXPECT_FLOAT_EQ(building.Bv_Roof.area, 800);
    EXPECT_FLOAT_EQ(building.Bv_Roof.uValue, 0.123F);
    EXPECT_FLOAT_EQ(building.Bv_Roof.windows.area, 0);
    EXPECT_FLOAT_EQ(building.Bv_Roof.windows.solarFactor, 0.4F);  // no roof windows: kept
    EXPECT_FLOAT_EQ(building.Bv_Floor.areaPerStorey, 123);
    EXPECT_FLOAT_EQ(building.Bv_Base.area, 123);
    EXPECT_FLOAT_EQ(building.Bv_Floor.aboveGround, 3);
    EXPECT_FLOAT_EQ(building.Bv_Totalyta, 370);
    EXPECT_FLOAT_EQ(building.Bv_VOLYM, 1000);
    EXPECT_FLOAT_EQ(building.Bv_Base.uValue, 0.15F);
    EXPECT_FLOAT_EQ(building.Bv_Base.groundTemp, 8);
    EXPECT_FLOAT_EQ(building.Omgivning.ByggnadsVinkel, 0);
    // The two wall leakages are added, 0.2 + 0.3, before the conversion. The result is not cut to
    // three digits, which would give 11.2.
    EXPECT_NEAR(building.leakage.Bv_Leakfakt, 0.5 / std::sqrt(20.0) * 100, 1e-4);  // about 11.18
    EXPECT_FLOAT_EQ(building.Lv_MaxStoreEffekt, 800000);

    // Three significant digits, not three decimals: 0.012345 becomes 0.0123 and not 0.012.
    record.FloorArea = 0.012345F;
    record.WallLeakage1 = 0.01F;
    EXPECT_FLOAT_EQ(transferred(record).Bv_Floor.areaPerStorey, 0.0123F);
    // With the first leakage at 0.01 the factor is 0, even though the second is still 0.3.
    EXPECT_EQ(transferred(record).leakage.Bv_Leakfakt, 0);
}

TEST(SetQH5_Data, TakesRoofWindowsAboveAHundredthOfASquareMetre) {
    GraphResultClass record;
    record.RoofWindowArea = 0.011F;
    record.RoofWindowProp = 70;
    record.RoofWindowSolarfactor = 0.45F;
    record.RoofWindowUval = 1.1F;
    record.RoofWindowShade = 0.3F;
    Building before;
    // Starts unshaded, so that a true afterwards must come from the transfer.
    before.Bv_Roof.windowsShaded = false;
    const Roof roof = transferred(record, before).Bv_Roof;
    EXPECT_EQ(roof.windows, (Window{0.011F, 0.45F, 1.1F, 70}));
    // A shade of 0.3 is enough to set the roof's flag, unlike the facades, where 0.49 leaves it
    // false; the value itself is kept as the curtain figure.
    EXPECT_TRUE(roof.windowsShaded);
    EXPECT_FLOAT_EQ(roof.windowCurtains, 0.3F);

    // Exactly 0.01 is not above the limit: the area becomes 0, while the U-value and the shading
    // flag stay as the building had them.
    record.RoofWindowArea = 0.01F;
    const Roof small = transferred(record, before).Bv_Roof;
    EXPECT_EQ(small.windows.area, 0);
    EXPECT_EQ(small.windows.uValue, before.Bv_Roof.windows.uValue);
    EXPECT_FALSE(small.windowsShaded);
}

}  // namespace
