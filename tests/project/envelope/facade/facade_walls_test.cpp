/*
 * Checks two models that number their items from 1: the list of four facade walls made from a
 * Building, and the set of thermal bridges. facadeWallsOf fills records from the envelope, a
 * record is edited, and PutThisToOldData writes it back to the facade given by its number. The
 * bridge set is resized, compacted and asked about its variables by index. Both tests build their
 * own objects, so no state passes between them.
 */
#include <gmock/gmock.h>

#include "project/envelope/bridges/generic_thermal_bridges.h"
#include "project/envelope/facade/facade_walls.h"

TEST(FacadeWalls, TheListMirrorsTheEnvelope) {
    Building building;
    building.walls.Bv_Wall(Facade::West) = {.area = 77, .heaviness = 0.05F, .uValue = 0.3F};
    building.windows.Bv_Window(Facade::West).glassShare = 80;
    building.windows.Lv_InternalShade = 0.4F;
    building.windows.Bl_Avskuggning(Facade::West) = true;
    building.doors.Bv_PortUVal(Facade::West) = 1.8F;
    XX_Walls_Class walls = facadeWallsOf(building);
    EXPECT_EQ(walls.NrOfWall, 4);
    EXPECT_EQ(walls.Wall(1).Name, "Söderfasad");
    EXPECT_EQ(walls.Wall(4).Name, "Norrfasad");
    const FacadeWallRecord& west = walls.Wall(3).Wall_Simple;
    EXPECT_EQ(walls.Wall(3).Name, "Västerfasad");
    EXPECT_EQ(west.WallArea, 77);
    EXPECT_EQ(west.WallHeavy, 0.05F);
    EXPECT_EQ(west.WallHeavyIndex, 2);  // every heaviness is taken as the medium class
    EXPECT_EQ(west.WindowGlasArea, 80);
    // The shading flag turns into a number here, true giving 1, so the way back has to make a flag
    // of a number again.
    EXPECT_EQ(west.WindowShade, 1);
    EXPECT_EQ(west.PortUVal, 1.8F);
    // The internal shade is one value for the whole building, so it turns up in all four records
    // and not only in the west one.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(walls.Wall(n).Wall_Simple.WindowIndCur, 0.4F);
    EXPECT_THROW(walls.Wall(5), std::out_of_range);

    // Back into the envelope: the shading rounds half to even, the heaviness stays.
    XX_Wall_Class edited = walls.Wall(3);
    edited.Wall_Simple.WallArea = 50;
    // Differs from the index 2 read above, yet the heaviness must come back as 0.05: the index is
    // not turned into a heaviness.
    edited.Wall_Simple.WallHeavyIndex = 3;
    const struct {
        float shade;
        bool shaded;
    } cases[] = {{1.5F, true}, {2.5F, true}, {0.4F, false}, {0.5F, false}};
    for (const auto& c : cases) {
        edited.Wall_Simple.WindowShade = c.shade;
        // A new copy for each case, so that the flag left by one case cannot pass for the result
        // of the next.
        Building after = building;
        PutThisToOldData(edited, after, 3);
        EXPECT_EQ(after.windows.Bl_Avskuggning(Facade::West), c.shaded) << c.shade;
        EXPECT_EQ(after.walls.Bv_Wall(Facade::West).area, 50);
        EXPECT_EQ(after.walls.Bv_Wall(Facade::West).heaviness, 0.05F);
    }
    Building same = building;
    walls.Wall(3).SimpleData = false;  // written back, the wall is described by its figures again
    PutThisToOldData(walls.Wall(3), same, 3);
    EXPECT_EQ(same, building);
    EXPECT_TRUE(walls.Wall(3).SimpleData);
}

TEST(GenericThermalBridges, TheSetGrowsShrinksAndTellsItsVariables) {
    ThermalBridges_Class set;
    EXPECT_EQ(set.NrOfBridge(), 0);
    ASSERT_EQ(set.NrOfBridgeType(), 1);
    EXPECT_EQ(set.BridgeType(1).BridgeName, "Stålregel");
    EXPECT_EQ(set.BridgeType(1).BridgeType, 2);
    EXPECT_EQ(set.BridgeType(1).ThermalRes, 23);
    EXPECT_EQ(set.BridgeType(1).IndataType, 2);

    set.setNrOfBridge(3);
    set.Bridge(1).BridgeName = "Första";
    // The description carries the current upper bound: 1:3 follows from the three bridges just
    // set.
    EXPECT_EQ(set.GetVartype(2), "M:1:3;ThermalBridge_Class");
    EXPECT_EQ(set.GetVar(1).toInt(), 3);
    // Shrinking drops bridges from the end, so the first keeps its name.
    set.setNrOfBridge(1);
    EXPECT_EQ(set.Bridge(1).BridgeName, "Första");
    set.setNrOfBridge(0);
    EXPECT_THROW(set.Bridge(1), std::out_of_range);

    EXPECT_EQ(set.GetVartype(5), "- Not Set -");
    EXPECT_EQ(set.GetVar(5).toString(), " - Not Set - ");
    EXPECT_EQ(set.GetVarname(3), "NrOfBridgeTypes");
    const ThermalBridgePart stud = set.GetClass(4, 1);
    ASSERT_TRUE(std::holds_alternative<ThermalBridgeType_Class*>(stud));
    EXPECT_EQ(std::get<ThermalBridgeType_Class*>(stud)->BridgeName, "Stålregel");
    // Variable 1 is a count and has no object to give, and 9 names no variable; both answer with
    // monostate rather than throw, so callers must test which alternative they hold.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(set.GetClass(1, 1)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(set.GetClass(9, 1)));

    const ThermalBridgeType_Class type;
    EXPECT_EQ(type.GetVarname(5), "UVal");
    EXPECT_EQ(type.GetVarText(7), "False");
    ThermalBridgeType_Class copy;
    copy.CopyOf(set.BridgeType(1));
    EXPECT_EQ(copy.IndataType, 2);

    // Only the bridges in use stay, in their order.
    set.setNrOfBridge(3);
    for (int i = 1; i <= 3; ++i) {
        set.Bridge(i).BridgeName = QString::number(i);
        // Here -1 marks a bridge in use and 0 one that is not.
        set.Bridge(i).Active = i == 2 ? 0 : -1;
    }
    set.removeInactive();
    ASSERT_EQ(set.NrOfBridge(), 2);
    EXPECT_EQ(set.Bridge(1).BridgeName, "1");
    EXPECT_EQ(set.Bridge(2).BridgeName, "3");

    ThermalBridge_Class bridge;
    // CopyOf takes over the name but leaves this length standing.
    bridge.Lenght = 4;
    bridge.CopyOf(set.Bridge(1));
    EXPECT_EQ(bridge.BridgeName, "1");
    EXPECT_EQ(bridge.Lenght, 4);
}
