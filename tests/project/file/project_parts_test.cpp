/*
 * Checks which values withPartOf takes from one project into another for a chosen ProjectPart, and
 * which stay as the open project had them. Two tests merge an altered School building into a
 * General one, part by part and then whole, and compare the result with both sources. The last
 * reads the other project from laid-out file bytes instead, in one layout without ground
 * constructions and one with them, and follows the merged base into the envelope draft where
 * prepareGroundInput turns it into a slab.
 */
#include <gmock/gmock.h>

#include "laid_out_file.h"
#include "project/defaults/new_project.h"
#include "project/envelope/envelope_draft.h"
#include "project/envelope/ground/ground_input.h"
#include "project/file/project_file.h"
#include "project/file/project_parts.h"

namespace {

using enum ProjectPart;

/// A project in which every envelope value differs from the general building's.
Project otherProject() {
    Project other = NewProject(DefaultBuilding::School, catalogue());
    Building& building = other.building;
    for (Facade facade : facades) {
        // The spare value is set as well because the tests expect it to stay behind when the rest
        // of the wall is taken.
        building.walls.Bv_Wall(facade) = {.area = 300, .heaviness = 0.05F, .uValue = 0.4F, .spare = 9};
        building.windows.Bv_Window(facade) = {
            .area = 33, .solarFactor = 0.4F, .uValue = 1.1F, .glassShare = 55};
        building.windows.Bl_Avskuggning(facade) = true;
        building.shading.facade(facade).Bv_ShadeOnTemp = {1, 2};
    }
    building.walls.Bv_Wallalfa = 9;
    building.walls.Pv_SimpVal = 2;
    building.windows.Lv_InternalShade = 0.3F;
    building.shading.Bv_ShadeSame = false;
    building.shading.roof.Bv_ShadeStandard = 3;
    building.Bv_Roof.uValue = 0.5F;
    building.Bv_Floor.spare = 7;
    building.Bv_BasementWall.areaAboveGround = 12;
    building.Bv_Totalyta = 4321;
    building.Omgivning.ByggnadsVinkel = 30;
    building.leakage.Bv_Leakfakt = 4;
    other.groundConstructions.Base.Basement.Value(DayType::Workday, DayPart::Day).BasementTemp_Low = 12;
    // Written straight into the slot, past Value. The weekend night is served by the shared entry
    // that now holds 12, so this 5 is a leftover that must not reach the merged project.
    other.groundConstructions.Base.Basement.entries(DayType::Weekend, DayPart::Night).BasementTemp_Low = 5;
    // An empty set has to replace the open project's bridges too, not be passed over as nothing to
    // take.
    other.thermalBridges = {};
    return other;
}

TEST(ProjectParts, EachPartTakesItsOwnValuesAndNoOthers) {
    const Project open = NewProject(DefaultBuilding::General, catalogue());
    const Project other = otherProject();
    const Building& from = other.building;

    const Project facadesTaken = withPartOf(open, other, Facades);
    const Building& withFacades = facadesTaken.building;
    EXPECT_EQ(withFacades.walls.Bv_Wall(Facade::West).area, 300);
    EXPECT_EQ(withFacades.walls.Bv_Wall(Facade::West).spare, open.building.walls.Bv_Wall(Facade::West).spare);
    EXPECT_EQ(withFacades.walls.Bv_Wallalfa, 9);
    EXPECT_EQ(withFacades.walls.Pv_SimpVal, 2);
    // Once the walls are put back, the whole project must equal the open one. This catches a stray
    // copy anywhere without listing the members.
    Project rest = facadesTaken;
    rest.building.walls = open.building.walls;
    EXPECT_TRUE(rest == open);

    const Building& withWindows = withPartOf(open, other, Windows).building;
    EXPECT_EQ(withWindows.windows.Bv_Window(Facade::North).uValue, 1.1F);
    EXPECT_EQ(withWindows.windows.Bv_Window(Facade::North).glassShare,
              open.building.windows.Bv_Window(Facade::North).glassShare);
    EXPECT_EQ(withWindows.windows.Lv_InternalShade, 0.3F);
    // The shading flags are stored with the windows but belong to Solarshadings, so taking Windows
    // leaves them and taking Solarshadings brings them.
    EXPECT_EQ(withWindows.windows.Bl_Avskuggning, open.building.windows.Bl_Avskuggning);
    EXPECT_EQ(withWindows.walls, open.building.walls);

    const Building& withShading = withPartOf(open, other, Solarshadings).building;
    EXPECT_EQ(withShading.windows.Bl_Avskuggning, from.windows.Bl_Avskuggning);
    EXPECT_EQ(withShading.shading.facade, from.shading.facade);
    EXPECT_EQ(withShading.shading.roof.Bv_ShadeStandard, 3);
    EXPECT_EQ(withShading.shading.Bv_ShadeSame, open.building.shading.Bv_ShadeSame);
    EXPECT_EQ(withShading.windows.Bv_Window, open.building.windows.Bv_Window);

    EXPECT_EQ(withPartOf(open, other, Thermalbridge).thermalBridges, other.thermalBridges);
    // The bridges lie outside the building, which therefore has to come through unchanged.
    EXPECT_EQ(withPartOf(open, other, Thermalbridge).building, open.building);
}

TEST(ProjectParts, TheWholeConstructionLeavesUseAndSystemsAlone) {
    const Project open = NewProject(DefaultBuilding::General, catalogue());
    const Project other = otherProject();
    const Project taken = withPartOf(open, other, All);
    const Building& building = taken.building;
    EXPECT_EQ(building.Bv_Roof, other.building.Bv_Roof);
    EXPECT_EQ(building.Bv_Totalyta, 4321);
    EXPECT_EQ(building.Omgivning.ByggnadsVinkel, 30);
    EXPECT_EQ(building.Bv_Floor.spare, open.building.Bv_Floor.spare);
    // Neither project's basement wall is kept: the 12 set in otherProject is dropped and a default
    // wall stands in its place.
    EXPECT_EQ(building.Bv_BasementWall, BasementWall{});
    EXPECT_EQ(building.leakage.Bv_Leakfakt, open.building.leakage.Bv_Leakfakt);
    // The basement's periods share one entry: each takes the one that serves it, not an older one left
    // unused.
    Basement_Class basement = taken.groundConstructions.Base.Basement;
    EXPECT_EQ(basement.entries(DayType::Weekend, DayPart::Night).BasementTemp_Low, 12);
    // The entries are expected to differ, 12 against the leftover 5, so they are made equal first
    // and the comparison tests the other members.
    basement.entries = other.groundConstructions.Base.Basement.entries;
    EXPECT_EQ(basement, other.groundConstructions.Base.Basement);
    EXPECT_EQ(taken.thermalBridges, other.thermalBridges);
    EXPECT_EQ(taken.loads, open.loads);
    EXPECT_EQ(taken.control, open.control);
    EXPECT_EQ(taken.HeatingSystem, open.HeatingSystem);
}

TEST(ProjectParts, AFileFromBeforeGroundConstructionsBringsNoneAndItsBaseServesAsTheSlab) {
    // Read as a project is read to take its parts: up to the constant-flow choices.
    const LaidOutFile file({.version = 201500});
    const Project other = projectFromBytes(file.bytes, laidOutPath, catalogue(), {.Pl_UpToCavChoice = true});
    const Project open = NewProject(DefaultBuilding::General, catalogue());
    const float area = file("Bv_Base", 0), uValue = file("Bv_Base", 2);
    // Zero values would let the slab checks below pass on an empty slab, so both numbers must be
    // non-zero.
    ASSERT_GT(area * uValue, 0);
    // If the open project's slab had the same area, the test could not tell which project the slab
    // came from.
    ASSERT_NE(open.groundConstructions.Base.GroundSlab.Area, area);
    const Project taken = withPartOf(open, other, All);
    // The open project's own ground constructions are not kept when the file has none: the result
    // is the empty set.
    EXPECT_EQ(taken.groundConstructions, BuildingSheild_Class{});
    EXPECT_EQ(taken.building.Bv_Base, other.building.Bv_Base);
    // Where the ground constructions are edited, the empty set starts from the base taken.
    EnvelopeDraft envelope = envelopeOf(taken);
    // Must run before the slab is read, since taken carries an empty set and this call fills the
    // draft's slab from Bv_Base.
    prepareGroundInput(envelope);
    const GroundSlab_Class& slab = envelope.groundConstructions.Base.GroundSlab;
    EXPECT_EQ(slab.Area, area);
    EXPECT_EQ(slab.Uval, uValue);
    // A file that holds them brings its own.
    const Project later = projectFromBytes(LaidOutFile({.version = 201601}).bytes, laidOutPath, catalogue(),
                                           {.Pl_UpToCavChoice = true});
    EXPECT_EQ(withPartOf(open, later, All).groundConstructions.Base.GroundSlab,
              later.groundConstructions.Base.GroundSlab);
}

}  // namespace
