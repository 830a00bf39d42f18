#include <QCheckBox>
#include <QLabel>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/envelope/layer_drawings.h"
#include "project/envelope/layers/layered_u_value.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/envelope/adjacent_area_dialog.h"
#include "ui/envelope/commands.h"
#include "ui/envelope/ground/ground_dialog.h"
#include "ui/envelope/heaviness_model_window.h"
#include "ui/envelope/horizon/angle_help_dialog.h"
#include "ui/envelope/horizon/horizon_part_dialog.h"
#include "ui/envelope/layer_editor.h"
#include "ui/envelope/layer_table_dialog.h"
#include "ui/envelope/storey_dialog.h"
#include "ui/envelope/wall_u_value_dialog.h"
#include "ui/kit/swatch.h"

TEST(FloorHeatDialog, HeatedBasementOfTheApartmentsFollowsTheFormulas) {
    TestWorkspace workspace{DefaultBuilding::Apartments};
    BaseOfBuilding_Class ground = envelopeOf(workspace.project()).groundConstructions.Base;
    Basement_Class& basement = ground.Basement;
    basement.Enabled = true;
    basement.GroundSlabAuto = false;  // the building's own slab
    basement.Ground.SetValue(30, 0.4F);
    basement.Outdoor.SetValue(120, 0.25F);
    basement.BuildingZon.SetValue(200, 0.3F);
    basement.Value(DayType::Workday, DayPart::Day).FromOutAir_Flow = 1;
    basement.Value(DayType::Workday, DayPart::Day).FromZone_Flow = 0.5F;
    FloorheatClass& heating = ground.FloorHeat;
    heating.Enabled = heating.AutoTemp = true;
    heating.Value(DayType::Workday, DayPart::Day).FloorTemp_HighAuto = true;

    const float area = ground.GroundSlab.Area;
    ASSERT_GT(area, 0);
    // Outdoor and exhaust air through the basement, then its walls above ground (the whole slab is heated,
    // so no slab loss), below ground and towards the building.
    const double sum = 1.5 * 1.2156 * area + 30 * 0.4 + 120 * 0.25 + 200 * 0.3;
    const double medium = std::max(22 * (sum / area - 1), 22.0);

    FloorHeatDialog dialog(heating, ground, nullptr);
    dialog.show();
    const FloorHeatWalk walk = dialog.walk();
    EXPECT_NEAR(walk.medium.max, medium, 1e-3);
    EXPECT_NEAR(walk.medium.min, medium, 1e-3);
    EXPECT_EQ(walk.basement.max, 16);  // the basement's lowest temperature in cold weather
    EXPECT_NEAR(dialog.draft().Value(DayType::Workday, DayPart::Day).FloorTemp_High, medium, 1e-3);
    EXPECT_EQ(shownText(dialog, "LineInfo1"), "Mediatemperatur. Konstant=" + formatFixed(medium, 1) + "°C");
    EXPECT_EQ(shownText(dialog, "LineInfo0"),
              "Temp i källare. Konstant=" + formatFixed(16, 1) + "°C (ingen graf)");
    EXPECT_FALSE(control<QWidget>(dialog, "HighAuto").isEnabled());  // the design temperature follows

    const InEnglish english;  // the captions are the dialog's own Swedish in every language
    FloorHeatDialog shown(heating, ground, nullptr);
    shown.show();
    EXPECT_TRUE(shownText(shown, "LineInfo0").startsWith("Temp i källare. Konstant="));
}

TEST(GroundDialog, ItsCommandRowReadsOkAndAvbryt) {
    const InLanguage swedish(swedishLanguage, ',');
    TestWorkspace workspace;
    GroundDialog dialog(envelopeOf(workspace.project()), workspace, nullptr);
    const QStringList captions = captionsIn(dialog);
    EXPECT_TRUE(captions.contains("Ok") && captions.contains("Avbryt")) << captions.join(", ").toStdString();
    EXPECT_FALSE(captions.contains("OK")) << captions.join(", ").toStdString();
}

TEST(GroundDialog, WallPartsOfTheGroundConstructionComeBackWhenTickedAgain) {
    TestWorkspace workspace;
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    envelope.groundConstructions.Base.Basement.Outdoor.SetValue(120, 0.25F);
    envelope.groundConstructions.Base.Basement.Ground.SetValue(50, 0);  // unticked, but kept as it is
    GroundDialog dialog(envelope, workspace, nullptr, true);
    dialog.show();
    EXPECT_FALSE(control<QWidget>(dialog, "aboveArea").isVisible());
    click(dialog, "belowWall");
    EXPECT_EQ(dialog.draft().groundConstructions.Base.Basement.Outdoor.Area, 0);
    click(dialog, "belowWall");
    ASSERT_TRUE(pressOk(dialog));
    const Basement_Class& basement = dialog.draft().groundConstructions.Base.Basement;
    EXPECT_EQ(basement.Outdoor.Area, 120);
    EXPECT_EQ(basement.Outdoor.Uval, 0.25F);
    EXPECT_EQ(basement.Ground.Area, 50);

    GroundDialog again(dialog.draft(), workspace, nullptr, true);
    again.show();
    ASSERT_TRUE(pressOk(again));
    EXPECT_EQ(again.draft(), dialog.draft());
}

TEST(HeavinessModelWindow, OkDoesNothingAndAvbrytCloses) {
    HeavinessModelWindow window(nullptr);
    window.show();
    EXPECT_FALSE(pressOk(window));
    EXPECT_TRUE(window.isVisible());
    pressCancel(window);
    EXPECT_FALSE(window.isVisible());
}

TEST(StoreyDialog, TotalAreaCountsTheStoreysAboveAndBelowGround) {
    Building building;
    building.Bv_Floor = {.areaPerStorey = 200, .belowGround = 1, .aboveGround = 3};
    StoreyDialog dialog(building.Bv_Floor, nullptr);
    dialog.show();
    ASSERT_TRUE(pressOk(dialog));
    applyStoreys(building, dialog.draft(), dialog.typed());
    EXPECT_EQ(building.Bv_Totalyta, 800);
    EXPECT_TRUE(building.Pl_stdkomp(StandardPart::FloorStructure));  // nothing typed, nothing changed
    // Typing marks the floors as changed, even where the value stays within 0.01.
    StoreyDialog typed(building.Bv_Floor, nullptr);
    typed.show();
    type(typed, "fvarde0", "200,005");
    ASSERT_TRUE(pressOk(typed));
    EXPECT_TRUE(typed.typed());
    applyStoreys(building, typed.draft(), typed.typed());
    EXPECT_FALSE(building.Pl_stdkomp(StandardPart::FloorStructure));

    building.Bv_Floor.belowGround = -1;
    applyStoreys(building, {.areaPerStorey = 200.005F, .belowGround = -1, .aboveGround = 3});
    EXPECT_FLOAT_EQ(building.Bv_Totalyta, 600.015F);
    EXPECT_EQ(building.Bv_Floor.belowGround, 0);

    for (const char* refused : {"0", "-2", "x"}) {
        StoreyDialog again(building.Bv_Floor, nullptr);
        again.show();
        type(again, "fvarde3", refused);
        EXPECT_FALSE(pressOkAndAnswer(again)) << refused;
    }
}

TEST(AdjacentAreaDialog, KeepsStoredColumnsAndFollowsTheFirstWhereAColumnTakesNoValuesOfItsOwn) {
    TestWorkspace workspace;
    Project project = workspace.project();
    AdjacentAreaDialog::column(project.adjacentArea, 3).MaxTemp = 35;
    workspace.commit(project, {});
    const ExternalBuildingPart stored = workspace.project().adjacentArea;

    AdjacentAreaDialog unchanged(workspace, nullptr);
    unchanged.show();
    ASSERT_TRUE(pressOk(unchanged));
    EXPECT_EQ(unchanged.draft(), stored);

    AdjacentAreaDialog dialog(workspace, nullptr);
    dialog.show();
    click(dialog, "Visil1");  // night in winter follows the day from now on
    EXPECT_EQ(AdjacentAreaDialog::column(dialog.draft(), 1), AdjacentAreaDialog::column(dialog.draft(), 0));
    type(dialog, "Maxtemp3", "38");
    click(dialog, "Zero2");
    const ExternalBuildingPart beforeSet = dialog.draft();
    clickAndAnswer(dialog, "Set4", {});  // Copy a column first
    EXPECT_EQ(dialog.draft(), beforeSet);
    ASSERT_TRUE(pressOk(dialog));
    const ExternalBuildingPart& edited = dialog.draft();
    EXPECT_EQ(AdjacentAreaDialog::column(const_cast<ExternalBuildingPart&>(edited), 3).MaxTemp, 38);
    // Typed into an enabled column, a value goes to those that take none of their own as well.
    EXPECT_EQ(AdjacentAreaDialog::column(const_cast<ExternalBuildingPart&>(edited), 1).MaxTemp, 38);
    EXPECT_EQ(AdjacentAreaDialog::column(const_cast<ExternalBuildingPart&>(edited), 1).LowTemp,
              AdjacentAreaDialog::column(const_cast<ExternalBuildingPart&>(edited), 0).LowTemp);
    EXPECT_EQ(edited.Area(AdjacentSide::East), 0);
    EXPECT_EQ(edited.ShadeWarm(AdjacentSide::East), 1);

    project = workspace.project();
    project.adjacentArea = edited;
    workspace.commit(project, {});
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().adjacentArea, edited);
}

TEST(LayerTableDialog, InsulationGivesTheCalculatorsUValue) {
    UValLayerSet layers;
    LayerTableDialog dialog(layers, nullptr);
    dialog.show();
    type(dialog, "TextBox_012", "200");
    type(dialog, "TextBox_013", "0,04");
    EXPECT_EQ(shownText(dialog, "TextBox_017"), QString("0,2").replace(',', decimalSign()));  // 0.04 / 0.2 m
    EXPECT_FLOAT_EQ(*dialog.draft().uValue(1), 0.193F);

    Material library;
    library.materials << MaterialSpec{.Name = "Isolering", .Lambda = 0.04F, .Thickness = 200};
    LayerMaterials wall;
    chooseMaterial(wall.LagerMaterial(0), library, 0);
    EXPECT_FLOAT_EQ(*ComputeUValue(wall, library), 0.193F);

    dialog.ClickTextbox(3, 1);
    click(dialog, "Set_Lambda0");
    EXPECT_EQ(shownText(dialog, "TextBox_013"), "Lösull (0.03)");
    type(dialog, "TextBox_013", "0,05");  // a value from the list is not overwritten by typing
    EXPECT_FLOAT_EQ(dialog.draft().UVal_Layer(1).Lambda, 0.03F);
}

// A lambda from the list is offered to be typed over at each click into its cell, also into the cell that has
// the focus.
TEST(LayerTableDialog, EachClickIntoALambdaFromTheListAsksToTypeItOver) {
    UValLayerSet layers;
    LayerTableDialog dialog(layers, nullptr);
    dialog.show();
    dialog.ClickTextbox(3, 1);
    click(dialog, "Set_Lambda0");
    auto& lambda = control<QLineEdit>(dialog, "TextBox_013");
    const auto clickInto = [&lambda] {
        for (const QEvent::Type kind : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            mouse(lambda, kind, {5, 5});
    };
    {
        User user;
        user.answers("Nej").answers("Ja");
        clickInto();
        EXPECT_EQ(dialog.draft().UVal_Layer(1).Lambda_M, 1);
        clickInto();  // the cell has the focus already
        EXPECT_EQ(user.messages, QStringList(2, "Vill du ändra till eget lambdavärde?"));
    }
    EXPECT_EQ(dialog.draft().UVal_Layer(1).Lambda_M, 0);
}

// A moved layer takes its number along; each tick is captioned with its row. A lambda marked neither as own
// nor as from the list leaves its cell as it was, and the thermal-bridge row shows the texts it is laid out
// with until typed in.
TEST(LayerTableDialog, RowsShowTheirLayersNumbersAndTheBridgeRowItsLaidOutTexts) {
    UValLayerSet layers;
    layers.UVal_Layer_Nr = 3;
    layers.UVal_Layer(1).Chk = 1;
    layers.UVal_Layer(3).Lambda = 0.04F;
    layers.UVal_Layer(3).Lambda_M = 2;
    LayerTableDialog dialog(layers, nullptr);
    dialog.show();
    const auto numberBeside = [&dialog](const char* cell) {
        const QWidget& box = control(dialog, cell);
        const int middle = box.mapTo(&dialog, box.rect().center()).y();
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && label->mapTo(&dialog, label->rect().center()).y() == middle &&
                label->mapTo(&dialog, QPoint()).x() < box.mapTo(&dialog, QPoint()).x())
                return label->text();
        return QString();
    };
    EXPECT_EQ(control<QCheckBox>(dialog, "CheckRow_2").text(), "2");
    click(dialog, "MoveDown0");
    EXPECT_EQ(dialog.draft().UVal_Layer(2).nr, 1);
    EXPECT_EQ(numberBeside("TextBox_021"), "1");
    EXPECT_EQ(numberBeside("TextBox_011"), "2");
    EXPECT_EQ(shownText(dialog, "TextBox_033"), "");

    click(dialog, "Thermalbridge_Check");
    EXPECT_EQ(shownText(dialog, "U_Värde_TB_1"), "U-Värde");
    EXPECT_EQ(control<QCheckBox>(dialog, "CheckRow_TB_1").text(), "Check1");
    type(dialog, "U_Värde_TB_1", "0,5");
    EXPECT_FLOAT_EQ(dialog.draft().thermalBridge.U_Value, 0.5F);
}

TEST(LayerTableDialog, CountBoxAndStepsGiveOneToTwelveRows) {
    // The count reads a point as its decimal sign, a comma ends it, halves go to the even neighbour.
    const struct {
        QString typed;
        int rows, afterPlus, afterMinus;
    } cases[] = {{"", 1, 1, 1},         {"0", 1, 1, 1},   {"-5", 1, 1, 1},  {"13", 12, 12, 12},
                 {"99999", 12, 12, 12}, {"2.5", 2, 4, 2}, {"3.5", 4, 4, 2}, {"7,6", 7, 8, 6},
                 {"1.5", 2, 2, 1},      {"3,5", 3, 4, 2}, {"abc", 1, 1, 1}, {"12", 12, 12, 11}};
    for (const auto& [typed, rows, afterPlus, afterMinus] : cases) {
        EXPECT_EQ(LayerTableDialog::rowsOfCount(typed), rows) << typed.toStdString();
        EXPECT_EQ(LayerTableDialog::rowsOfCount(typed, 1), afterPlus) << typed.toStdString();
        EXPECT_EQ(LayerTableDialog::rowsOfCount(typed, -1), afterMinus) << typed.toStdString();
    }

    UValLayerSet layers;
    layers.UVal_Layer_Nr = 5;
    LayerTableDialog dialog(layers, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.rowCount(), 5);
    type(dialog, "NrOfLayer", "1");  // one row: its band is the middle of the scale, as it stands
    EXPECT_EQ(dialog.findChild<QWidget*>("TextBox_011")->parentWidget()->palette().color(QPalette::Window),
              QColor(230, 187, 54));
    type(dialog, "NrOfLayer", "3");
    EXPECT_FALSE(dialog.findChild<QWidget*>("TextBox_041")->isVisible());
    click(dialog, "AddRow0");
    EXPECT_EQ(shownText(dialog, "NrOfLayer"), "4");
    EXPECT_TRUE(dialog.findChild<QWidget*>("TextBox_041")->isVisible());
    // The thermal-bridge table's steps change only its own count box.
    click(dialog, "Thermalbridge_Check");
    click(dialog, "AddRow1");
    EXPECT_EQ(shownText(dialog, "NrOfLayer_TB"), "1");
    EXPECT_EQ(dialog.rowCount(), 4);
}

TEST(LayerEditor, OpensOnEightLayersAndKeepsOnlyWhatOkConfirms) {
    TestWorkspace workspace;
    UValue_Class confirmed;
    LayerEditor editor(confirmed, workspace.libraries().MaterialLibrary, nullptr);
    editor.show();
    EXPECT_EQ(editor.draft().NrOfLayer(0), 8);
    EXPECT_EQ(shownText(editor, "Skiktresultat"),
              Strings(30172).arg(formatFixed(10, 3)));  // The layer's U-value
    EXPECT_EQ(editor.layerAt({100, 50}), 0);            // the edge of the first two goes to the first
    EXPECT_FALSE(editor.layerAt({150, 15}));
    EXPECT_TRUE(editor.nearLayerEdge(395));
    EXPECT_FALSE(editor.nearLayerEdge(440));
    EXPECT_EQ(editor.layerAt({260, 5}), 5);  // cells of 50 mm in the band
    // Its command row is a lone Ok; the two layer buttons and the material panel's other commands do nothing.
    EXPECT_EQ(editor.buttonBox()->buttons().size(), 1);
    const QStringList captions = captionsIn(editor);
    for (const char* caption : {"Ok", "Lägg till ett lager", "Ta bort till ett lager"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    type(editor, "DataIn0", "150");
    click(editor, "SkiktOk0");
    click(editor, "ADD_2");
    click(editor, "DEl_2");
    EXPECT_EQ(editor.draft().NrOfLayer(0), 8);
    ASSERT_TRUE(pressOk(editor));
    EXPECT_EQ(editor.draft().layer(0, 0).LayerThickness, 150);
    EXPECT_EQ(confirmed.layer(0, 0).LayerThickness, 100);  // the caller keeps it only on OK
}

// The editor's words are Swedish in every language.
TEST(LayerEditor, ItsWordsStaySwedishInEnglish) {
    const InEnglish english;
    TestWorkspace workspace;
    LayerEditor editor(UValue_Class(), workspace.libraries().MaterialLibrary, nullptr);
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Beräkna U-värde");
    const QStringList captions = captionsIn(editor);
    for (const char* caption : {"Antal områden", "Antal lager", "Skikt nr 1", "Tjocklek", "Lambda"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_EQ(shownText(editor, "Namn"), "Namn");
    EXPECT_EQ(shownText(editor, "Skiktresultat"), "Skiktets U-värde är 10.000 W/m²,°C");
}

// A new layer count leaves the layer panel shut on the layer it showed last; the lines under the count name
// each layer of the area.
TEST(LayerEditor, ALayerCountLeavesThePanelAndTheLinesNameEachLayer) {
    TestWorkspace workspace;
    LayerEditor editor(UValue_Class(), workspace.libraries().MaterialLibrary, nullptr);
    editor.show();
    editor.ShowSegment(5);
    click(editor, "SkiktOk1");
    type(editor, "AntLag", "3");
    EXPECT_FALSE(editor.layerPanelShown());
    EXPECT_EQ(editor.currentLayer(), 5);
    const QStringList lines = shownText(editor, "SkiktBeskrivning").split('\n');
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i], "Skikt " + QString::number(i + 1) + " " + editor.draft().layer(0, i).LayerName);

    editor.ShowSegment(1);
    type(editor, "Namn", "Ytterskikt");  // the name box changes no layer
    EXPECT_NE(editor.draft().layer(0, 1).LayerName, "Ytterskikt");
    // The material's number may be typed over: the nearest whole number to the one the text begins with.
    User user;
    user.inDialog([](QDialog& materials) {
        choose(materials, "MatLista", 2);
        type(materials, "MatData0", "0.6 och mer");
        pressOk(materials);
    });
    click(editor, "MaterialCom");
    EXPECT_EQ(editor.draft().layer(0, 1).LayerStdNr, 1);
    EXPECT_EQ(editor.draft().layer(0, 1).LayerName, workspace.libraries().MaterialLibrary.Lists(2).Name);
}

// Fewer areas than the chosen one: the first area is shown and edited, not one that is no longer counted.
TEST(LayerEditor, FewerAreasThanTheChosenOneTurnToTheFirst) {
    TestWorkspace workspace;
    LayerEditor editor(UValue_Class(), workspace.libraries().MaterialLibrary, nullptr);
    editor.show();
    click(editor, "SkiktOk1");
    type(editor, "AntOmr", "3");
    choose(editor, "Delval", 2);
    // The chosen area is shown at once: a new one has no layers, nor their names.
    EXPECT_EQ(shownText(editor, "AntLag"), "0");
    EXPECT_EQ(shownText(editor, "SkiktBeskrivning"), "");
    type(editor, "AntLag", "5");
    type(editor, "AntOmr", "2");
    EXPECT_EQ(shownText(editor, "AntLag"), "8");  // the first area's count
    editor.ShowSegment(0);
    type(editor, "DataIn0", "120");
    click(editor, "SkiktOk0");
    EXPECT_EQ(editor.draft().layer(0, 0).LayerThickness, 120);
}

// A negative thickness or conductivity makes no layer: OK refuses it.
TEST(LayerEditor, ANegativeThicknessOrConductivityIsRefused) {
    TestWorkspace workspace;
    LayerEditor editor(UValue_Class(), workspace.libraries().MaterialLibrary, nullptr);
    editor.show();
    for (const char* box : {"DataIn0", "DataIn1"}) {
        type(editor, box, "-5");
        EXPECT_FALSE(pressOkAndAnswer(editor)) << box;
        type(editor, box, "1");
    }
}

TEST(LayerEditor, StandsBesideTheOtherWindowsAndKeepsItsWorkingCopyBetweenOpenings) {
    TestWorkspace workspace;
    Libraries& libraries = workspace.libraries();
    const Material& library = libraries.MaterialLibrary;
    ASSERT_GT(library.NrOfMaterial(), 2);
    QWidget main;
    editConstructionLayers(&main, libraries);
    LayerEditor* editor = shownWindow<LayerEditor>(&main);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->isModal());
    EXPECT_TRUE(editor->layerPanelShown());
    EXPECT_FALSE(control(*editor, "WallPic").isVisible()) << "the open panel takes the window";
    click(*editor, "SkiktOk1");  // Cancel puts the panel away
    EXPECT_FALSE(editor->layerPanelShown());
    EXPECT_TRUE(control(*editor, "WallPic").isVisible());
    editor->ShowSegment(1);
    EXPECT_TRUE(editor->layerPanelShown());
    // The material panel takes material 2 into the second layer.
    {
        User user;
        user.inDialog([](QDialog& materials) {
            choose(materials, "MatLista", 2);
            for (int i = 0; i <= 2; ++i) click(materials, "MaterialValCommand" + QString::number(i));
            EXPECT_TRUE(materials.isVisible());
            EXPECT_TRUE(captionsIn(materials).contains("MönsterFärg"));
            pressOk(materials);
        });
        click(*editor, "MaterialCom");
    }
    EXPECT_EQ(editor->draft().layer(0, 1).LayerStdNr, 2);
    ASSERT_TRUE(pressOk(*editor));
    EXPECT_EQ(libraries.ConstructionLayers.layer(0, 1).LayerName, library.Lists(2).Name);
    EXPECT_EQ(libraries.ConstructionLayers.layer(0, 1).LayerStdNr, UValue_Class::noMaterial)
        << "the confirmed copy keeps where its own layers came from";

    // Opened again, the material panel starts on the material the layer came from: the working copy kept it.
    editConstructionLayers(&main, libraries);
    editor = shownWindow<LayerEditor>(&main);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->draft().NrOfLayer(0), 8);
    EXPECT_EQ(editor->draft().layer(0, 1).LayerStdNr, 2);
    editor->ShowSegment(1);
    {
        User user;
        user.inDialog([&](QDialog& materials) {
            EXPECT_EQ(shownText(materials, "MatData0"), "2");
            materials.reject();
        });
        click(*editor, "MaterialCom");
    }
    editor->close();
}

TEST(WallUValueDialog, MeanOfTheElementsIsZeroWithoutArea) {
    WallUValueDialog dialog(nullptr);
    dialog.show();
    // The label's own word until the mean is first worked out, then zero while no element has an area
    EXPECT_EQ(shownText(dialog, "Resulttesx"), "Label4");
    EXPECT_EQ(shownText(dialog, "skt") + shownText(dialog, "vps"), "sktvps");
    type(dialog, "UValText", "0,25");
    EXPECT_EQ(shownText(dialog, "Resulttesx"), formatFixed(0, 2));
    type(dialog, "AreaText", "10");
    click(dialog, "AddElement");
    type(dialog, "AreaText", "30");
    type(dialog, "UValText", "0,5");
    EXPECT_EQ(shownText(dialog, "Resulttesx"), formatFixed(0.44, 2));

    // Its command shows it beside the other windows.
    calculateWallUValue(nullptr);
    WallUValueDialog* opened = shownWindow<WallUValueDialog>(&dialog);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(opened->isModal());
    opened->close();
}

// Three strips, the middle one in three parts: black, blue and red, each hatched with vertical lines.
TEST(WallUValueDialog, ShowsThePartUnderTheMouseWithASampleOfItsFill) {
    WallUValueDialog dialog(nullptr);
    dialog.show();
    type(dialog, "NrOfPane", "3");
    dialog.pointAt({50, 50});
    EXPECT_EQ(shownText(dialog, "skt"), "2");
    EXPECT_EQ(shownText(dialog, "vps"), "2");
    const Fill sample = dialog.findChild<Swatch*>("vpp")->fill();
    EXPECT_EQ(sample, fillOfStyle(3, QColor(0, 0, 255), Qt::white));
    dialog.pointAt({-5, 50});  // beside the strips: the last part stays shown
    EXPECT_EQ(shownText(dialog, "vps"), "2");
}

TEST(WallUValueDialog, ACountOfNoLayersOrFewerClearsTheSketch) {
    WallUValueDialog dialog(nullptr);
    dialog.show();
    const QString nothingYet = shownText(dialog, "vps");
    type(dialog, "NrOfPane", "3");
    for (const char* none : {"0", "-2"}) {
        type(dialog, "NrOfPane", none);
        EXPECT_EQ(shownText(dialog, "NrOfPane"), none);
        dialog.pointAt({50, 50});
        EXPECT_EQ(shownText(dialog, "vps"), nothingYet) << none;
    }
}

TEST(AdjacentAreaDialog, OkOfTheCommandRecalculatesAndCancelKeepsTheProject) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    const auto roofOf99 = [](QDialog& dialog) {
        EXPECT_FALSE(dialog.isModal());  // beside the other windows
        type(dialog, "Area0", "99");
    };
    open(workspace, editControlledArea, cancelled(roofOf99));
    EXPECT_EQ(workspace.project(), before);
    open(workspace, editControlledArea, confirmed(roofOf99));
    EXPECT_EQ(workspace.project().adjacentArea.Area(AdjacentSide::Roof), 99);
    EXPECT_EQ(workspace.actions.last(), Strings(30241));  // Building surface
}

// Nothing in the program opens the storey dialog; shown, its OK gives the building the storeys typed.
TEST(StoreyDialog, ItsOkGivesTheBuildingTheStoreysTyped) {
    TestWorkspace workspace;
    Building building = workspace.project().building;
    StoreyDialog storeys(building.Bv_Floor, nullptr);
    storeys.show();
    type(storeys, "fvarde0", "250");
    applyStoreys(building, storeys.draft(), storeys.typed());
    EXPECT_EQ(building.Bv_Floor.areaPerStorey, 250);
    EXPECT_EQ(building.Bv_Totalyta, (building.Bv_Floor.aboveGround + building.Bv_Floor.belowGround) * 250);
    EXPECT_FALSE(building.Pl_stdkomp(StandardPart::FloorStructure));
}

TEST(StoreyDialog, ItsHelpTellsOfTheStoreysNotOfTheWindows) {
    StoreyDialog storeys({}, nullptr);
    storeys.show();
    const QStringList helps = helpsIn(storeys);
    ASSERT_EQ(helps.size(), 1);
    EXPECT_TRUE(helps[0].contains(Strings(24103)));
    EXPECT_FALSE(helps[0].contains(Strings(1069)));
}

// The wall's U-value calculator keeps its own Swedish captions in every language.
TEST(WallUValue, ItsCaptionsAreSwedishInEveryLanguage) {
    const InEnglish english;
    WallUValueDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), Strings(30190));
    EXPECT_EQ(Strings(30190), "Bestäm U-värde");
    QStringList labels;
    for (const auto* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("Antal Skikt")) << labels.join('|').toStdString();
    EXPECT_EQ(Strings(30193), "Resulterande U-värde");
    EXPECT_EQ(Strings(32402), "U-värde");
}

// The picture and the year's sums are worked out when Draw is pressed, and stay so until it is pressed again.
// An area with no sides, no air and no loads needs neither heating nor cooling.
TEST(AdjacentAreaDialog, DrawWorksOutThePictureAndTheSumsAsTheDialogShowsThem) {
    TestWorkspace workspace;
    Project project = workspace.project();
    for (int k = 0; k < 4; ++k) {
        AdjacentOperation& operation = AdjacentAreaDialog::column(project.adjacentArea, k);
        operation.Internalload = operation.InternalloadE = 0;
    }
    workspace.commit(project, {});
    AdjacentAreaDialog dialog(workspace, nullptr);
    dialog.show();
    const QStringList sums{"Heating0", "Heating1", "Cooling0", "Cooling1"};
    for (const QString& sum : sums) EXPECT_EQ(shownText(dialog, sum), "") << sum.toStdString();
    click(dialog, "DrawEffekts");
    for (const QString& sum : sums) EXPECT_EQ(shownText(dialog, sum), "0,00") << sum.toStdString();
    type(dialog, "Internalload0", "1000");  // a heat source makes the area need cooling, once drawn
    EXPECT_EQ(shownText(dialog, "Cooling0"), "0,00");
    click(dialog, "DrawEffekts");
    EXPECT_NE(shownText(dialog, "Cooling0"), "0,00");
}

// With the return air as the flow's temperature, the four boxes of that temperature go and their caption
// stays.
TEST(AdjacentAreaDialog, UsingTheReturnAirHidesTheFlowTemperaturesButNotTheirCaption) {
    TestWorkspace workspace;
    AdjacentAreaDialog dialog(workspace, nullptr);
    dialog.show();
    const auto caption = [&dialog] {
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == "Flow Temp") return label;
        return static_cast<QLabel*>(nullptr);
    };
    ASSERT_NE(caption(), nullptr);
    const bool ticked = control<QCheckBox>(dialog, "FlowTempLoc").isChecked();
    if (ticked) click(dialog, "FlowTempLoc");
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(control<QWidget>(dialog, QString("FlowTemp%1").arg(k)).isVisible());
    click(dialog, "FlowTempLoc");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(control<QWidget>(dialog, QString("FlowTemp%1").arg(k)).isVisible());
    EXPECT_TRUE(caption()->isVisible());
}

// The adjacent space is worded in the dialog's own English whatever the language.
TEST(AdjacentAreaDialog, ItsCaptionsAreTheSameInEveryLanguage) {
    TestWorkspace workspace;
    AdjacentAreaDialog dialog(workspace, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Controlled area");
}

// The picture of the greys in the part editor explains the opacity, and its "Avbryt" closes the explanation.
TEST(HorizonPartDialog, ItsPictureOfTheGreysExplainsTheOpacity) {
    const InEnglish english;
    AngleHelpValues angleHelp;
    HorizonPartDialog editor("Del", ShadingFactorData{}, false, angleHelp, nullptr);
    editor.show();
    QString label;
    open(editor, "Image3", cancelled([&](QDialog& panel) { label = shownText(panel, "PcPicLabel"); }));
    EXPECT_EQ(label, "Täthet");
}
