#include "project/defaults/quick_start.h"

#include <gtest/gtest.h>

#include "project/project.h"

namespace {

using enum Facade;

/// 600 m² on three storeys of 2.7 m, 24.07 m along the south and 13.33 m along the east.
Project construction() {
    Project project;
    Building& building = project.building;
    building.Bv_Totalyta = 600;
    building.Bv_VOLYM = 1620;
    building.Bv_Floor.areaPerStorey = 200;
    building.Bv_Floor.aboveGround = 3;
    building.walls.Bv_Wall = {{.area = 195}, {.area = 108}, {.area = 110}, {.area = 190}};
    building.windows.Bv_Window = {{.area = 40.3F}, {.area = 5.04F}, {.area = 9}, {.area = 30}};
    building.doors.Bv_PortArea = {2, 1, 0, 4};
    building.Bv_Roof.area = 237;
    building.Bv_Base.area = 210;
    return project;
}

TEST(QuickStart, GivesTheConstructionTheMainDimensionsFacadeByFacade) {
    Project project = construction();
    const Project before = project;
    RescaleEnvelope(project, {.length = 40, .width = 20, .storeys = 3});
    const Building& building = project.building;

    // 40 × 20 m on three storeys of 2.7 m.
    EXPECT_FLOAT_EQ(building.Bv_Totalyta, 2400);
    EXPECT_FLOAT_EQ(building.Bv_VOLYM, 6480);
    EXPECT_FLOAT_EQ(building.Bv_Floor.areaPerStorey, 800);
    EXPECT_FLOAT_EQ(building.Bv_Floor.aboveGround, 3);
    // South and north take the length, east and west the width, each pair from its south or east facade.
    const struct {
        Facade facade;
        float wall, window, door;
    } cases[] = {
        {South, 324, 66.96F, 3.323F},  // 324 × 40.3 / 195; 40 × 2 / (195 / 8.1)
        {North, 324, 66.96F, 3.323F},
        {East, 162, 7.56F, 1.5F},  // 162 × 5.04 / 108; 20 × 1 / (108 / 8.1)
        {West, 162, 7.56F, 1.5F},
    };
    for (const auto& row : cases) {
        EXPECT_FLOAT_EQ(building.walls.Bv_Wall(row.facade).area, row.wall) << static_cast<int>(row.facade);
        EXPECT_FLOAT_EQ(building.windows.Bv_Window(row.facade).area, row.window)
            << static_cast<int>(row.facade);
        EXPECT_FLOAT_EQ(building.doors.Bv_PortArea(row.facade), row.door) << static_cast<int>(row.facade);
    }
    // Roof and base follow the floor: 800 / 200 of what they were.
    EXPECT_FLOAT_EQ(building.Bv_Roof.area, 948);
    EXPECT_FLOAT_EQ(building.Bv_Base.area, 840);
    // The rest of the construction stays.
    EXPECT_EQ(building.walls.Bv_Wall(South).uValue, before.building.walls.Bv_Wall(South).uValue);
    EXPECT_EQ(project.loads, before.loads);
}

TEST(QuickStart, ASurfaceWithoutAreaGivesNothingToScale) {
    Project project = construction();
    project.building.walls.Bv_Wall(East).area = 0;
    project.building.Bv_Floor.areaPerStorey = 0;
    RescaleEnvelope(project, {.length = 10, .width = 10, .storeys = 1.5F});
    const Building& building = project.building;
    EXPECT_FLOAT_EQ(building.walls.Bv_Wall(West).area, 40.5F);  // 2.7 × 1.5 × 10
    EXPECT_EQ(building.windows.Bv_Window(West).area, 0);
    EXPECT_EQ(building.doors.Bv_PortArea(East), 0);
    EXPECT_FLOAT_EQ(building.Bv_Roof.area, 100);  // the footprint, with no floor to scale by
    EXPECT_FLOAT_EQ(building.Bv_Totalyta, 150);
}

}  // namespace
