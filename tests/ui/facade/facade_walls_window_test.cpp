#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "core/texts.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/facade/commands.h"
#include "ui/facade/facade_wall_dialogs.h"
#include "ui/facade/thermal_bridge_dialogs.h"

namespace {

SingleFacadeDraft wallOf(const Building& building, int number) {
    const XX_Walls_Class walls = facadeWallsOf(building);
    return {.walls = walls, .WallIndex = number, .wall = walls.Wall(number), .shading = building.shading};
}

}  // namespace

TEST(SingleFacadeWindow, PartsTakeTheValuesOfAnotherWall) {
    Building building;
    building.windows.Bv_Window(Facade::South).uValue = 0.9F;
    SingleFacadeDraft draft = wallOf(building, 3);
    chooseSameAs(draft, 1, 3);  // itself: its own values
    EXPECT_EQ(draft.wall.Wall_Simple.SameAs_F, 0);
    chooseSameAs(draft, 2, 1);
    EXPECT_EQ(draft.wall.Wall_Simple.SameAs_W, 1);
    EXPECT_EQ(draft.wall.Wall_Simple.WindowUval, 0.9F);
    chooseSameAs(draft, 2, 0);  // its own again, keeping what is shown
    EXPECT_EQ(draft.wall.Wall_Simple.WindowUval, 0.9F);

    chooseSameAs(draft, 0, 2);
    EXPECT_EQ(draft.wall.Wall_Simple.SameAs_F, 2);
    EXPECT_EQ(draft.wall.Wall_Simple.SameAs_P, 2);
    EXPECT_EQ(draft.wall.Wall_Simple.WallArea, building.walls.Bv_Wall(Facade::East).area);
}

// The whole wall's own values again open the facade's values, and only those.
TEST(SingleFacadeWindow, TheWholeWallsOwnValuesOpenTheFacadeOnly) {
    TestWorkspace workspace;
    SingleFacadeDialog dialog(wallOf(workspace.project().building, 3), workspace, nullptr);
    dialog.show();
    choose(dialog, "AllData_Combo", 2);
    EXPECT_FALSE(control(dialog, "Area_Text").isEnabled());
    EXPECT_FALSE(control(dialog, "FasadData_Combo").isEnabled());
    choose(dialog, "AllData_Combo", 0);
    EXPECT_TRUE(control(dialog, "FasadData_Combo").isEnabled());
    EXPECT_TRUE(control(dialog, "Area_Text").isEnabled());
    EXPECT_FALSE(control(dialog, "WindowArea_Text").isEnabled());
    EXPECT_FALSE(control(dialog, "PortArea_Text").isEnabled());
    EXPECT_EQ(dialog.draft().wall.Wall_Simple.SameAs_F, 2) << "the lists keep their choices";
    EXPECT_EQ(control(dialog, "Intertia_Text").toolTip(), Strings(32258));
    EXPECT_THAT(captionsIn(dialog), testing::IsSupersetOf({"[m²]", "[W/m²·°C]", "[%]"}));
}

TEST(SingleFacadeWindow, ReadyMadeSolarProtectionForTheWallsDirection) {
    TestWorkspace workspace;
    SingleFacadeDialog dialog(wallOf(workspace.project().building, 2), workspace, nullptr);
    click(dialog, "Uppfällbar markis");
    const MovableShade& east = dialog.draft().shading.facade(Facade::East);
    EXPECT_EQ(east.Bv_ShadeOnTemp, (ShadePoints{15, 17}));
    EXPECT_EQ(east.Bv_ShadeFaktorDir, (ShadePoints{1, 0.88F}));
    EXPECT_EQ(east.Bv_ShadeFaktorDiff, (ShadePoints{1, 0.56F}));
    EXPECT_EQ(dialog.draft().shading.facade(Facade::South),
              workspace.project().building.shading.facade(Facade::South));
    // The kind that the solar-protection dialog stores is not the picker's to change; "Egna" changes nothing.
    const MovableShade before = workspace.project().building.shading.facade(Facade::East);
    EXPECT_EQ(east.Bv_ShadeStandard, before.Bv_ShadeStandard);
    click(dialog, "Egna");
    EXPECT_EQ(east.Bv_ShadeStandard, before.Bv_ShadeStandard);
    EXPECT_EQ(east.Bv_ShadeFaktorDir, (ShadePoints{1, 0.88F}));
}

// The wall's own button opens the solar protection on that wall, not on the south wall.
TEST(SingleFacadeWindow, DetailedSolarProtectionOpensOnTheEditedWall) {
    TestWorkspace workspace;
    for (const int number : {2, 3, 4}) {
        SingleFacadeDraft draft = wallOf(workspace.project().building, number);
        draft.wall.Wall_Simple.SameAs_A = draft.wall.Wall_Simple.SameAs_W = 0;
        SingleFacadeDialog dialog(draft, workspace, nullptr);
        dialog.show();
        int shown = -1;
        open(dialog, "Windowskf_Button", cancelled([&](QDialog& opened) {
                 shown = dynamic_cast<SolarProtectionDialog&>(opened).draft().Bv_ShadeFacade;
             }));
        EXPECT_EQ(shown, number) << "wall " << number;
    }
}

// A part that takes another wall's values opens with what that wall holds now, not with the copy it last
// took.
TEST(SingleFacadeWindow, APartThatTakesAnotherWallsValuesOpensWithThemAsTheyAre) {
    TestWorkspace workspace;
    Building building = workspace.project().building;
    SingleFacadeDraft draft = wallOf(building, 3);
    draft.wall.Wall_Simple.SameAs_W = 1;
    draft.wall.Wall_Simple.WindowUval = 1.4F;           // taken from wall 1 earlier
    draft.walls.Wall(1).Wall_Simple.WindowUval = 0.8F;  // wall 1 changed since
    SingleFacadeDialog dialog(draft, workspace, nullptr);
    EXPECT_EQ(dialog.draft().wall.Wall_Simple.WindowUval, 0.8F);
}

TEST(FacadeListWindow, AnEditedWallStaysInTheListAndLeavesTheProject) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    FacadeListDialog list(workspace, nullptr);
    EXPECT_EQ(list.selected(), 3);
    open(list, "Facade_Edit", cancelled([](QDialog& dialog) { type(dialog, "Namn_Text", "Gavel"); }));
    EXPECT_EQ(list.walls().Wall(4).Name, "Norrfasad");
    open(list, "Facade_Edit", confirmed([](QDialog& dialog) { type(dialog, "Namn_Text", "Gavel"); }));
    EXPECT_EQ(list.walls().Wall(4).Name, "Gavel");
    EXPECT_EQ(workspace.project(), before);
    // The solar protection picked there goes into the envelope's shading, the rest stays in the list.
    open(list, "Facade_Edit", confirmed([](QDialog& dialog) { click(dialog, "Uppfällbar markis"); }));
    const SolarProtection& shading = workspace.project().building.shading;
    EXPECT_NE(shading.facade(Facade::North), before.building.shading.facade(Facade::North));
    EXPECT_EQ(shading.facade(Facade::South), before.building.shading.facade(Facade::South));
    EXPECT_EQ(workspace.project().building.walls, before.building.walls);

    // Its command shows it beside the other windows.
    showFacadeWalls(nullptr, workspace);
    FacadeListDialog* shown = shownWindow<FacadeListDialog>(&list);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isModal());
    shown->close();
}

namespace {

/// Opens the list, renames the north wall "Gavel" and gives it a U-value of 0.5.
void typeIntoTheNorthWall(TestWorkspace& workspace) {
    FacadeListDialog list(workspace, nullptr);
    open(list, "Facade_Edit", confirmed([](QDialog& dialog) {
             type(dialog, "Namn_Text", "Gavel");
             type(dialog, "UVal_Text", "0,5");
         }));
}

}  // namespace

// What was typed into the walls stays when the list is closed and opened again, until another project.
TEST(FacadeListWindow, KeepsWhatWasTypedUntilAnotherProjectIsOpened) {
    TestWorkspace workspace;
    typeIntoTheNorthWall(workspace);
    FacadeListDialog again(workspace, nullptr);
    again.show();
    EXPECT_EQ(again.walls().Wall(4).Name, "Gavel");
    EXPECT_EQ(again.walls().Wall(4).Wall_Simple.WallUval, 0.5F);
    EXPECT_EQ(control<QTreeWidget>(again, "Facade_List").topLevelItem(3)->text(0), "Fasad nr 4: Gavel");

    workspace.openAnew(workspace.project());
    FacadeListDialog other(workspace, nullptr);
    EXPECT_EQ(other.walls().Wall(4).Name, "Norrfasad");
    EXPECT_EQ(other.walls().Wall(4).Wall_Simple.WallUval,
              workspace.project().building.walls.Bv_Wall(Facade::North).uValue);
}

// The list holds the walls as the project was opened: what the building changes afterwards, before the list
// is first shown or after, does not come into it, and what was typed stays.
TEST(FacadeListWindow, HoldsTheWallsAsTheProjectWasOpened) {
    TestWorkspace workspace;
    const Building opened = workspace.project().building;
    workspace.change([](Project& project) { project.building.walls.Bv_Wall(Facade::South).uValue = 0.77F; });
    typeIntoTheNorthWall(workspace);
    workspace.change([](Project& project) { project.building.walls.Bv_Wall(Facade::North).area = 123; });
    FacadeListDialog again(workspace, nullptr);
    EXPECT_EQ(again.walls().Wall(1).Wall_Simple.WallUval, opened.walls.Bv_Wall(Facade::South).uValue);
    EXPECT_EQ(again.walls().Wall(4).Wall_Simple.WallArea, opened.walls.Bv_Wall(Facade::North).area);
    EXPECT_EQ(again.walls().Wall(4).Wall_Simple.WallUval, 0.5F);
    EXPECT_EQ(again.walls().Wall(4).Name, "Gavel");
    ASSERT_NE(opened.walls.Bv_Wall(Facade::South).uValue, 0.77F);
    ASSERT_NE(opened.walls.Bv_Wall(Facade::North).area, 123);
}

TEST(FacadeListWindow, RemoveStandsWithAChosenWallAndTheNamesAreThoseItOpenedWith) {
    TestWorkspace workspace;
    FacadeListDialog list(workspace, nullptr);
    list.show();
    EXPECT_TRUE(control(list, "Facade_Remove").isVisible()) << "the last wall is chosen";
    open(list, "Facade_Edit", confirmed([](QDialog& dialog) { type(dialog, "Namn_Text", "Gavel"); }));
    EXPECT_EQ(list.walls().Wall(4).Name, "Gavel");
    EXPECT_EQ(control<QTreeWidget>(list, "Facade_List").topLevelItem(3)->text(0), "Fasad nr 4: Norrfasad");
}

// A double click on a wall only chooses it, and the number of facades stands in a box.
TEST(FacadeListWindow, AWallIsOpenedByChangeOnly) {
    TestWorkspace workspace;
    FacadeListDialog list(workspace, nullptr);
    list.show();
    auto& walls = control<QTreeWidget>(list, "Facade_List");
    emit walls.itemActivated(walls.topLevelItem(1), 0);
    EXPECT_EQ(list.findChild<SingleFacadeDialog*>(), nullptr);
    EXPECT_EQ(control<QLineEdit>(list, "NrOfFacades").text(), "4");
}

// A wall described by parts opens the window of its parts beside the list, in Swedish, with its controls and
// no actions; a wall described by its figures opens the single facade window.
TEST(FacadeListWindow, AWallOfPartsOpensTheWindowOfItsParts) {
    const InEnglish english;
    TestWorkspace workspace;
    const Project before = workspace.project();
    FacadeListDialog list(workspace, nullptr);
    list.show();
    list.walls().Wall(4).SimpleData = false;
    click(list, "Facade_Edit");
    auto* parts = shownWindow<WallPartsDialog>(&list);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->wallNumber, 4);
    EXPECT_FALSE(parts->isModal());
    EXPECT_EQ(parts->windowTitle(), "Väggdelar");
    EXPECT_THAT(captionsIn(*parts),
                testing::IsSupersetOf({"Namn", "Antal delar", "Vinkel ", "Lägg till", "Ta bort", "Ändra",
                                       "Ändra till enkel vägg", "Ok", "Avbryt"}));
    EXPECT_EQ(control<QLineEdit>(*parts, "NrOfFacadeParts").text(), "NrOfFacades");
    for (const char* button : {"FacadePart_Add", "FacadePart_Remove", "FacadePart_Edit", "ComplexWall", "Ok"})
        click(*parts, button);
    EXPECT_TRUE(parts->isVisible());
    for (const QDialog* opened : list.findChildren<QDialog*>())
        EXPECT_EQ(dynamic_cast<const SingleFacadeDialog*>(opened), nullptr);
    EXPECT_EQ(workspace.project(), before);
    parts->close();
}

// Commands that have nothing to do yet stand in their windows, in Swedish, and change nothing.
TEST(FacadeWallWindows, CommandsWithoutAnActionStandInSwedish) {
    const InEnglish english;
    TestWorkspace workspace;
    const auto has = [](const QWidget& window, const QStringList& wanted) {
        const QStringList captions = captionsIn(window);
        for (const QString& caption : wanted)
            EXPECT_TRUE(captions.contains(caption)) << caption.toStdString();
    };
    SingleFacadeDialog wall(wallOf(workspace.project().building, 1), workspace, nullptr);
    wall.show();
    has(wall, {"Ändra till komplex vägg"});
    const SingleFacadeDraft before = wall.draft();
    click(wall, "ComplexWall");
    EXPECT_EQ(wall.draft().wall, before.wall);

    ThermalBridgeListDialog list(nullptr);
    list.show();
    has(list, {"Namn", "Lägg till", "Ändra", "Ta bort"});
    click(list, "TB_EditCommand");
    click(list, "TB_SubCommand");
    EXPECT_EQ(list.bridges().NrOfBridge(), 0);
    open(list, "TB_AddCommand", cancelled([&has](QDialog& dialog) {
             has(dialog, {"Typ av köldbrygga", "Storleksmått", "Antal", "Ändra", "Ta bort"});
         }));
}

TEST(ThermalBridgeWindows, AConfirmedBridgeJoinsTheList) {
    ThermalBridgeListDialog list(nullptr);
    open(list, "TB_AddCommand",
         cancelled([](QDialog& dialog) { EXPECT_EQ(shownText(dialog, "BridgeName"), Strings(30228)); }));
    EXPECT_EQ(list.bridges().NrOfBridge(), 0);
    open(list, "TB_AddCommand", confirmed([](QDialog& dialog) { type(dialog, "BridgeName", "Balkong"); }));
    ASSERT_EQ(list.bridges().NrOfBridge(), 1);
    EXPECT_EQ(list.bridges().Bridge(1).BridgeName, "Balkong");
    EXPECT_EQ(bridgeSizeKinds(2).size(), 4);
    EXPECT_EQ(bridgeSizeKinds(2)[2], Strings(32277));  // metres of bridge for the whole wall
    EXPECT_TRUE(bridgeSizeKinds(0).isEmpty());
}

// A type is added to the set as its window opens; that window's OK brings back its kind, not a name.
TEST(ThermalBridgeWindows, AddingATypeGivesTheSetANewTypeAtOnce) {
    ThermalBridges_Class set;
    SingleThermalBridgeDialog bridge(ThermalBridge_Class{}, set, nullptr);
    bridge.show();
    EXPECT_EQ(shownText(bridge, "NrOf"), "Text1");
    auto& kinds = control<QComboBox>(bridge, "Combo1");
    EXPECT_EQ(kinds.currentText(), "Combo1");
    EXPECT_EQ(kinds.count(), 0) << "the set's types are not offered";
    open(bridge, "TB_AddCommand", cancelled([&set](QDialog&) { EXPECT_EQ(set.NrOfBridgeType(), 2); }));
    EXPECT_EQ(set.NrOfBridgeType(), 2) << "Avbryt leaves the new type";
    EXPECT_EQ(kinds.count(), 0);
    open(bridge, "TB_AddCommand", confirmed([](QDialog& kind) {
             EXPECT_EQ(shownText(kind, "BridgeName"), "BridgeName");
             type(kind, "BridgeName", "Balkongplatta");
             choose(kind, "BridgeType", 2);  // linear
         }));
    ASSERT_EQ(set.NrOfBridgeType(), 3);
    EXPECT_EQ(set.BridgeType(3).BridgeName, "") << "the typed name is read by nothing";
    EXPECT_EQ(set.BridgeType(3).BridgeType, 2);
    EXPECT_EQ(set.BridgeType(1).BridgeName, "Stålregel");

    ThermalBridgeListDialog list(nullptr);
    list.show();
    EXPECT_EQ(shownText(list, "Text1"), "Namn_Text");
    EXPECT_EQ(captionsIn(list).count("SumRes_1_Label"), 3);
}

TEST(ThermalBridgeWindows, AKindNotYetChosenLeavesTheSizeListEmptyButOffered) {
    ThermalBridgeTypeDialog dialog(ThermalBridgeType_Class{}, nullptr);
    dialog.show();
    auto& sizes = control<QComboBox>(dialog, "SizeType");
    EXPECT_TRUE(sizes.isEnabled());
    EXPECT_EQ(sizes.count(), 0);
    // The three parameters' places stand as they are until a size is chosen.
    const auto shown = [&dialog](const QString& caption) {
        int count = 0;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            count += label->isVisible() && label->text() == caption;
        return count;
    };
    EXPECT_EQ(shown("Parameter_1_Label"), 3);
    EXPECT_EQ(shownText(dialog, "Parameter_1_Design0"), "Parameter_1");
    EXPECT_EQ(shown(Strings(32287)), 0);  // the thermal resistance
    choose(dialog, "BridgeType", 2);      // linear
    EXPECT_TRUE(sizes.isEnabled());
    EXPECT_EQ(sizes.count(), bridgeSizeKinds(2).size());
    EXPECT_EQ(shown("Parameter_1_Label"), 3) << "a kind alone shows no parameter";
    choose(dialog, "SizeType", 3);  // metres of bridge for the whole wall
    EXPECT_EQ(shown(Strings(32287)), 1);
    EXPECT_EQ(shown("Parameter_1_Label"), 0);
    choose(dialog, "BridgeType", 1);  // point: no size chosen, and the resistance stays
    EXPECT_EQ(sizes.currentIndex(), -1);
    EXPECT_EQ(shown(Strings(32287)), 1);
    EXPECT_EQ(shown("Parameter_1_Label"), 0);
}
