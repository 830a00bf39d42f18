#include "project/defaults/quick_start.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/files.h"
#include "project/project.h"
#include "support/common/sandbox.h"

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

namespace {

TEST(TypicalLibrary, NamesStayInTheirFolderAndAreNotUsedTwice) {
    for (const char* name : {"", " ", "..", "../Kontor", "a/b", "a\\b", "C:x"})
        EXPECT_THROW(checkedLibraryName(name), Error) << name;
    EXPECT_EQ(checkedLibraryName(" Kontor "), "Kontor");

    const QString library = freshFolder();
    writeFile(library + "/Skolor", "");  // a plain file already has the name
    EXPECT_THROW(makeType(library, "Skolor"), Error);
    const QString type = makeType(library, "Kontor");
    EXPECT_THROW(makeType(library, "kontor"), Error);
    EXPECT_EQ(libraryTypes(library), QStringList({"Kontor", "Skolor"}));

    // Any file of the product's endings takes the name, a description alone too.
    writeFile(type + "/Gammal.qhi", "");
    EXPECT_THROW(makeConstruction(type, "Gammal", Project(), ""), Error);
    const QString base = makeConstruction(type, "Ny", Project(), "Tre våningar\nbetong");
    EXPECT_EQ(constructionsOf(type), QStringList({"Ny"}));
    EXPECT_EQ(constructionDescription(base), "Tre våningar\nbetong");
    // A description read and written again stays as it was.
    writeDescription(base, constructionDescription(base));
    EXPECT_EQ(constructionDescription(base), "Tre våningar\nbetong");

    // A name is compared as it stands, not as a pattern: brackets hold letters of the name.
    Project small, large;
    small.building.Bv_Totalyta = 111;
    large.building.Bv_Totalyta = 222;
    const QString villa = makeConstruction(type, "Villa [1970]", small, "");
    const QByteArray first = readFile(constructionFile(villa));
    EXPECT_THROW(makeConstruction(type, "Villa [1970]", large, ""), Error);
    EXPECT_THROW(renameConstruction(base, "villa [1970]"), Error);
    EXPECT_TRUE(readFile(constructionFile(villa)) == first) << "the first stays as it was";
    removeConstruction(villa);

    const QString renamed = renameConstruction(base, "Ny B");
    EXPECT_EQ(constructionsOf(type), QStringList({"Ny B"}));
    EXPECT_EQ(constructionDescription(renamed), "Tre våningar\nbetong");
    removeConstruction(renamed);
    EXPECT_TRUE(constructionsOf(type).isEmpty());
    EXPECT_THROW(renameType(type, "Skolor"), Error);
    const QString renamedType = renameType(type, "Kontor B");
    EXPECT_EQ(filesOfType(renamedType), QStringList({"Gammal.qhi"}));
    EXPECT_THROW(removeType(renamedType), Error);  // a type goes only when its files have gone
    removeFile(renamedType + "/Gammal.qhi");
    removeType(renamedType);
    EXPECT_EQ(libraryTypes(library), QStringList({"Skolor"}));
}

}  // namespace
