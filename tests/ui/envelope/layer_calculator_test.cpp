#include "ui/envelope/materials/layer_calculator.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTreeWidget>

#include "core/texts.h"
#include "project/envelope/layers/layer_materials.h"
#include "project/envelope/layers/material_table.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/envelope/commands.h"
#include "ui/envelope/roof_dialog.h"
#include "ui/envelope/wall_dialog.h"

namespace {

class LayerCalculatorTest : public testing::Test {
protected:
    LayerCalculatorTest() {
        workspace.libraries().MaterialLibrary.materials = {
            {.Name = "Ull", .Lambda = 0.04F, .Thickness = 100},
            {.Name = "Betong", .Lambda = 1.7F, .Thickness = 150}};
    }

    void inCalculator(const Step& step) {
        User user;
        user.inDialog(step);
        calculateLayeredUValue(nullptr, workspace);
        user.handleShownBeside();
    }

    static void enterWool(QDialog& calculator) {
        choose(calculator, "MaterialLista", 0);
        type(calculator, "Aktuell_Tjocklek", "200");
        EXPECT_EQ(shownText(calculator, "resultat"), "0,193");
    }

    TestWorkspace workspace;
};

}  // namespace

TEST_F(LayerCalculatorTest, EveryTickedFacadeGetsTheResultAndItSurvivesTheFile) {
    const Step edit = [](QDialog& d) {
        enterWool(d);
        for (const char* box : {"Var1", "Var2", "Var4"}) click(d, box);
    };
    const EnvelopeDraft before = envelopeOf(workspace.project());
    inCalculator(cancelled(edit));
    inCalculator(confirmed(nothing));
    EXPECT_TRUE(envelopeOf(workspace.project()) == before);

    inCalculator(confirmed(edit));
    EXPECT_EQ(workspace.actions.size(), 1);
    workspace.saveAndOpen();
    const Walls& walls = workspace.project().building.walls;
    for (Facade facade : {Facade::South, Facade::East, Facade::North})
        EXPECT_EQ(walls.Bv_Wall(facade).uValue, 0.193F);
    EXPECT_EQ(walls.Bv_Wall(Facade::West), before.building.walls.Bv_Wall(Facade::West));
    EXPECT_EQ(walls.Bl_Wall.uValue, FacadeInputMode::PerFacade);
    EXPECT_EQ(workspace.project().layerMaterials.LagerMaterial(0).Tjocklek, 200);
    EXPECT_TRUE(workspace.project().building.Pl_stdkomp(StandardPart::Facades))
        << "only U-values change hands";
}

// A U-value handed to the building starts a new calculation even where the part already had it, and the
// standard constructions' marks stay as they were.
TEST_F(LayerCalculatorTest, HandingOnCalculatesAnewAndLeavesTheStandardMarks) {
    workspace.change([](Project& project) { project.building.Bv_Roof.uValue = 0.193F; });
    inCalculator(confirmed([](QDialog& d) {
        enterWool(d);
        click(d, "Var0");
    }));
    EXPECT_EQ(workspace.actions, QStringList{Strings(21413)});
    inCalculator(confirmed([](QDialog& d) {
        enterWool(d);
        click(d, "Var5");
    }));
    const Building& building = workspace.project().building;
    EXPECT_FLOAT_EQ(building.Bv_Base.uValue, 0.193F);
    for (const StandardPart part : {StandardPart::Roof, StandardPart::Base})
        EXPECT_TRUE(building.Pl_stdkomp(part)) << static_cast<int>(part);
}

// Beside the main window, its OK gives the building as it stands then the U-value of the ticked facade.
TEST_F(LayerCalculatorTest, StandsBesideTheMainWindowAndKeepsWhatChangedMeanwhile) {
    QWidget main;
    calculateLayeredUValue(&main, workspace);
    auto* calculator = main.findChild<LayerCalculator*>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_FALSE(calculator->isModal());
    Project changed = workspace.project();
    changed.building.Bv_Totalyta = 1234;
    workspace.commit(changed, "elsewhere");
    enterWool(*calculator);
    click(*calculator, "Var1");
    EXPECT_TRUE(pressOk(*calculator));
    EXPECT_EQ(workspace.project().building.Bv_Totalyta, 1234);
    EXPECT_EQ(workspace.project().building.walls.Bv_Wall(Facade::South).uValue, 0.193F);
}

TEST_F(LayerCalculatorTest, AMissingResultIsNotHandedOn) {
    inCalculator(cancelled([](QDialog& d) {
        for (const char* box : {"Ry_chk", "Ri_chk", "Var0"}) click(d, box);
        EXPECT_EQ(shownText(d, "resultat"), "-*-");
        EXPECT_FALSE(pressOkAndAnswer(d));
    }));
}

TEST_F(LayerCalculatorTest, FillsInTheDialogThatOpenedIt) {
    RoofDialog roof(envelopeOf(workspace.project()), workspace, nullptr);
    roof.show();
    // The roof dialog takes the value whether its box stays ticked; the layer commands stay open.
    open(roof, "Ucalc", confirmed([](QDialog& d) {
             for (const char* command : {"insert", "clearone", "clearall"})
                 EXPECT_TRUE(control(d, command).isEnabled()) << command;
             enterWool(d);
             click(d, "Var0");
         }));
    EXPECT_EQ(shownText(roof, "uValue"), "0,193");
    // The layers are the project's at once, whatever becomes of the roof dialog.
    EXPECT_EQ(workspace.project().layerMaterials.LagerMaterial(0).Tjocklek, 200);

    WallDialog walls(envelopeOf(workspace.project()), workspace, nullptr);
    walls.show();
    click(walls, "uValueMode1");
    control(walls, "uValue1").setFocus();
    open(walls, "Ucalc", confirmed(enterWool));
    EXPECT_EQ(shownText(walls, "uValue2"), "0,193");
    EXPECT_NE(shownText(walls, "uValue0"), "0,193");
    EXPECT_TRUE(workspace.actions.isEmpty());

    // One value per facade, all four ticked: the dialog shows the one value for all.
    click(walls, "uValueMode2");
    control(walls, "uValue1").setFocus();
    open(walls, "Ucalc", confirmed([](QDialog& d) {
             enterWool(d);
             for (const char* box : {"Var1", "Var3", "Var4"}) click(d, box);
         }));
    EXPECT_EQ(walls.draft().building.walls.Bl_Wall.uValue, FacadeInputMode::SameForAll);
    EXPECT_EQ(shownText(walls, "uValue0"), "0,193");
}

namespace {

/// The material editor's OK stores the list and leaves the editor open; Cancel then closes it.
Step applied(const Step& edit) {
    return [edit](QDialog& editor) {
        edit(editor);
        EXPECT_FALSE(pressOk(editor));
        pressCancel(editor);
    };
}

}  // namespace

TEST_F(LayerCalculatorTest, LayersKeepTheirMaterialsWhenTheListIsEdited) {
    inCalculator(confirmed(enterWool));
    inCalculator(cancelled([](QDialog& d) {
        open(d, "edits", cancelled([](QDialog& editor) { clickAndAnswer(editor, "takeaway", "Ja"); }));
        open(d, "edits", applied([](QDialog& editor) {
                 click(editor, "Addera");
                 type(editor, "namnet", "asfalt");
                 click(editor, "Sortk");
             }));
        EXPECT_EQ(shownText(d, "resultat"), "0,193");
    }));
    EXPECT_EQ(workspace.libraries().MaterialLibrary.Lists(0).Name, "asfalt");
    EXPECT_EQ(workspace.project().layerMaterials.LagerMaterial(0).nr, 2);

    inCalculator(cancelled([&](QDialog& d) {
        open(d, "edits", [&](QDialog& editor) {
            // Each OK stores the list as it then stands, and the calculator follows at once.
            chooseRow(editor, "lmaterial", 0);
            EXPECT_EQ(shownText(editor, "nr"), "0");
            click(editor, "Sortk");
            EXPECT_FALSE(pressOk(editor));
            EXPECT_EQ(workspace.libraries().MaterialLibrary.Lists(0).Name, "asfalt");
            chooseRow(editor, "lmaterial", 2);
            clickAndAnswer(editor, "takeaway", "Ja");
            EXPECT_FALSE(pressOk(editor));
            EXPECT_EQ(shownText(d, "resultat"), "5,88") << "the wool is gone";
            pressCancel(editor);
        });
    }));
    EXPECT_EQ(workspace.libraries().MaterialLibrary.NrOfMaterial(), 2);
}

TEST(MaterialTableRenumbering, PlacesNotInUseFollowTheirMaterialsToo) {
    const Material library{.materials = {{.Name = "Ull"}, {.Name = "Betong"}, {.Name = "Trä"}}};
    MaterialTable table(library);
    table.entries.removeAt(0);  // Ull goes; Betong and Trä move up one place
    LayerMaterials layers;
    layers.LagerMaterial(0) = {.nr = 2, .Exist = false};
    layers.LagerMaterial(1) = {.nr = 0, .Exist = false};
    layers.LagerMaterial(2) = {.nr = 1, .Exist = true};
    table.renumber(layers);
    EXPECT_EQ(layers.LagerMaterial(0).nr, 1) << "Trä, still not in use";
    EXPECT_FALSE(layers.LagerMaterial(0).Exist);
    EXPECT_EQ(layers.LagerMaterial(1).nr, 0) << "its material is gone";
    EXPECT_EQ(layers.LagerMaterial(2).nr, 0) << "Betong";
    EXPECT_TRUE(layers.LagerMaterial(2).Exist);
}

TEST_F(LayerCalculatorTest, TheSecondStoreButtonShowsAfterAPressInTheList) {
    inCalculator(cancelled([&](QDialog& d) {
        open(d, "edits", [&](QDialog& editor) {
            QWidget& save = control(editor, "Save_file");
            EXPECT_FALSE(save.isVisible());
            auto* list = editor.findChild<QTreeWidget*>("lmaterial");
            const QPointF at = list->visualItemRect(list->topLevelItem(1)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &press);
            ASSERT_TRUE(save.isVisible());
            click(editor, "Edit");
            type(editor, "namnet", "sand");
            click(editor, "Save_file");
            EXPECT_FALSE(save.isVisible());
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(workspace.libraries().MaterialLibrary.Lists(1).Name, "sand");
            // With every material removed, Remove asks first, naming no material, and then only beeps.
            for (int left = 2; left > 0; --left) clickAndAnswer(editor, "takeaway", "Ja");
            EXPECT_TRUE(control(editor, "takeaway").isEnabled());
            EXPECT_FALSE(control(editor, "Edit").isEnabled()) << "no material is left to open";
            EXPECT_FALSE(control(editor, "namnet").isEnabled());
            User asked;
            asked.answers("Ja");
            click(editor, "takeaway");
            EXPECT_EQ(asked.messages, QStringList{Strings(21453).arg(-1).arg(QString())});
            pressCancel(editor);
        });
    }));
    EXPECT_EQ(workspace.libraries().MaterialLibrary.NrOfMaterial(), 2) << "only an OK stores";
}

// Each building part the result can go to answers to its own Alt key.
TEST_F(LayerCalculatorTest, TheBuildingPartsCarryTheirAccessKeys) {
    inCalculator(cancelled([&](QDialog& d) {
        QStringList captions;
        for (int box = 0; box < 6; ++box)
            captions << control<QAbstractButton>(d, "Var" + QString::number(box)).text();
        EXPECT_EQ(captions, (QStringList{"&Tak", "&Söder fasad", "&Öster fasad", "&Väster fasad",
                                         "&Norr fasad", "&Bottenplatta"}));
    }));
}

// The menu, its commands and the air's conductivity keep their Swedish words in every language.
TEST_F(LayerCalculatorTest, TheFileDialogsAreTitledAsTheirCommands) {
    const InEnglish english;
    QStringList titles;
    inCalculator(cancelled([&](QDialog& d) {
        EXPECT_EQ(d.findChild<QMenuBar*>()->actions().value(0)->text(), "Arkiv");
        EXPECT_TRUE(captionsIn(d).contains("Luftens värmekonduktivitet"));
        User user;
        const auto seen = [&](QDialog& window) {
            titles << window.windowTitle();
            window.reject();
        };
        user.inDialog(seen).inDialog(seen);
        control<QAction>(d, "MNULoad").trigger();  // in the menu Arkiv
        control<QAction>(d, "MNUSave").trigger();
    }));
    EXPECT_EQ(titles, (QStringList{"Hämta konstruktion", "Spara konstruktion"}));
}

TEST_F(LayerCalculatorTest, AMaterialIsEditedOnlyOnceItIsOpened) {
    QString title;
    inCalculator(cancelled([&](QDialog& d) {
        open(d, "edits", cancelled([&](QDialog& editor) {
                 const auto editable = [&] { return control(editor, "namnet").isEnabled(); };
                 EXPECT_FALSE(editable());
                 click(editor, "Edit");
                 EXPECT_TRUE(editable());
                 chooseRow(editor, "lmaterial", 1);
                 EXPECT_FALSE(editable()) << "another material is shown locked";
                 click(editor, "Addera");
                 EXPECT_TRUE(editable()) << "a new one is open at once";
                 // Each kind shows only the figures it has: an air gap no conductivity, a fixed resistance
                 // no thickness.
                 const auto shown = [&](const QString& name) { return control(editor, name).isVisible(); };
                 EXPECT_TRUE(shown("egenskap") && shown("Tjocklek"));
                 EXPECT_FALSE(shown("komentersrad4"));
                 click(editor, "typ1");
                 EXPECT_FALSE(shown("egenskap"));
                 EXPECT_TRUE(shown("Tjocklek"));
                 // In the value's place the air gap's label
                 EXPECT_TRUE(shown("komentersrad4"));
                 EXPECT_EQ(shownText(editor, "komentersrad4"), "Luftspalt");
                 click(editor, "typ2");
                 EXPECT_TRUE(shown("egenskap"));
                 EXPECT_FALSE(shown("Tjocklek"));
                 EXPECT_FALSE(shown("komentersrad4"));
                 EXPECT_EQ(shownText(editor, "komentersrad0"), "Material");  // the list's heading
                 User user;
                 user.inDialog([&](QDialog& box) {
                     title = box.windowTitle();
                     box.reject();
                 });
                 click(editor, "takeaway");
             }));
    }));
    EXPECT_EQ(title, "Borttagning!");
}

// An air gap shows no conductivity, a fixed resistance no thickness; a kind the calculation does not know is
// told and adds nothing.
TEST_F(LayerCalculatorTest, TheLayerFieldsFollowTheKindOfTheMaterial) {
    workspace.libraries().MaterialLibrary.materials
        << MaterialSpec{.Name = "Spalt", .Types = MaterialKind::AirGap, .Thickness = 10}
        << MaterialSpec{.Name = "Skiva", .Lambda = 0.5F, .Types = MaterialKind::FixedResistance}
        << MaterialSpec{.Name = "Okänt", .Lambda = 1, .Types = MaterialKind{7}, .Thickness = 10};
    inCalculator(cancelled([](QDialog& d) {
        type(d, "Aktuell_Tjocklek", "50");  // the first row, with the first material, 50 mm of wool
        EXPECT_EQ(shownText(d, "resultat"), "0,704");  // 1 / (0.17 + 0.05 / 0.04)
        const auto shown = [&](const QString& name) { return control(d, name).isVisible(); };
        choose(d, "MaterialLista", 2);
        EXPECT_FALSE(shown("Aktuell_Lambda"));
        EXPECT_TRUE(captionsIn(d).contains(Strings(675)));  // Air gap
        choose(d, "MaterialLista", 3);
        EXPECT_TRUE(shown("Aktuell_Lambda"));
        EXPECT_FALSE(shown("Aktuell_Tjocklek"));
        EXPECT_EQ(shownText(d, "resultat"), "1,49");  // 1 / (0.17 + 0.5)
        // The built-in air gap and an unknown kind leave the fields of the fixed resistance.
        choose(d, "MaterialLista", -1);
        EXPECT_EQ(shownText(d, "resultat"), "5,88");  // a gap in the outermost row adds nothing
        User user;
        user.acknowledges();
        choose(d, "MaterialLista", 4);
        EXPECT_EQ(user.messages, QStringList{"Unknown index 7"});
        EXPECT_EQ(shownText(d, "resultat"), "5,88");
        EXPECT_TRUE(shown("Aktuell_Lambda"));
        EXPECT_FALSE(shown("Aktuell_Tjocklek"));
    }));
}

// A clicked row shows the first 22 characters of its material's name; an unticked surface hides its value.
// An unticked surface leaves no resistance in the stored construction, and its box keeps the figure.
TEST_F(LayerCalculatorTest, AClickedRowShowsItsNameCutAndASurfaceWithoutTickItsValueHidden) {
    workspace.libraries().MaterialLibrary.materials[0].Name = "Mineralull, äldre lösfyllnad";
    inCalculator(confirmed([](QDialog& d) {
        enterWool(d);
        auto* rows = d.findChild<QTreeWidget*>("layers");
        EXPECT_EQ(rows->topLevelItem(0)->text(0), "Mineralull, äldre lösfyllnad");
        chooseRow(d, "layers", 1);
        chooseRow(d, "layers", 0);
        EXPECT_EQ(rows->topLevelItem(0)->text(0), "Mineralull, äldre lösf");
        click(d, "Ry_chk");
        EXPECT_FALSE(control(d, "Ry_value").isVisible());
        click(d, "Ry_chk");
        EXPECT_EQ(shownText(d, "Ry_value"), "0,04");
        click(d, "Ri_chk");
    }));
    const LayerMaterials& stored = workspace.project().layerMaterials;
    EXPECT_EQ(stored.LagerMaterial(LayerMaterials::outerSurface).Tjocklek, 0.04F);
    EXPECT_FALSE(stored.LagerMaterial(LayerMaterials::innerSurface).Exist);
    EXPECT_EQ(stored.LagerMaterial(LayerMaterials::innerSurface).Tjocklek, 0);
}

// A layer whose material the library no longer holds is named so in its row, and the construction has no
// U-value.
TEST_F(LayerCalculatorTest, ALayerOfAMaterialTheLibraryLacksIsMarkedAndGivesNoUValue) {
    workspace.change([](Project& project) {
        project.layerMaterials.LagerMaterial(0) = {.nr = 40, .Tjocklek = 100, .Exist = true};
        project.layerMaterials.LagerMaterial(1) = {.nr = 1, .Tjocklek = 150, .Exist = true};
    });
    inCalculator(cancelled([](QDialog& d) {
        auto* rows = d.findChild<QTreeWidget*>("layers");
        EXPECT_EQ(rows->topLevelItem(0)->text(0), Strings(21405));  // Not in the material list
        EXPECT_EQ(rows->topLevelItem(1)->text(0), "Betong");
        EXPECT_EQ(shownText(d, "resultat"), "-*-");
    }));
}

// A negative thickness or surface resistance makes no construction: OK refuses it.
TEST_F(LayerCalculatorTest, ANegativeThicknessOrSurfaceResistanceIsRefused) {
    inCalculator(cancelled([](QDialog& d) {
        enterWool(d);
        for (const char* box : {"Aktuell_Tjocklek", "Ry_value", "Ri_value"}) {
            type(d, box, "-5");
            EXPECT_FALSE(pressOkAndAnswer(d)) << box;
            type(d, box, "0,1");
        }
    }));
}

// A box whose figure is refused stops the save: the file never holds a figure other than the boxes show.
TEST_F(LayerCalculatorTest, SavingChecksTheBoxesFirst) {
    inCalculator(cancelled([](QDialog& d) {
        enterWool(d);
        type(d, "Aktuell_Tjocklek", "-5");
        User user;
        user.answers();  // the box's complaint; a file dialog after it would fail the test
        control<QAction>(d, "MNUSave").trigger();
        EXPECT_EQ(user.messages.size(), 1);
    }));
}

// Loading figures the U-value with the surface resistances that the file holds, whether a surface's tick
// stays or changes with the load, never with the figure that its box showed before.
TEST_F(LayerCalculatorTest, LoadingFiguresTheUValueWithTheFilesSurfaces) {
    const QString path = freshFolder() + "/ull.qhm";
    const auto picks = [&path](QDialog& dialog) {
        control<QLineEdit>(dialog, "fileNameEdit").setText(path);
        dialog.accept();
    };
    inCalculator(cancelled([&](QDialog& d) {
        enterWool(d);  // 200 mm at 0.04 W/m·K between 0.04 and 0.13 m²K/W: 1 / 5.17 W/m²K
        User user;
        user.inDialog(picks);
        control<QAction>(d, "MNUSave").trigger();
        for (const bool untick : {false, true}) {
            type(d, "Ry_value", "0,5");
            if (untick) click(d, "Ry_chk");
            EXPECT_NE(shownText(d, "resultat"), "0,193");
            user.inDialog(picks);
            control<QAction>(d, "MNULoad").trigger();
            EXPECT_EQ(shownText(d, "Ry_value"), "0,04") << untick;
            EXPECT_EQ(shownText(d, "resultat"), "0,193") << untick;  // the box's 0.5 would give 1 / 5.63
        }
    }));
}

// "Infoga" puts an empty row above the row clicked, and does nothing before a row has been clicked.
TEST_F(LayerCalculatorTest, InsertingNeedsAClickedRow) {
    inCalculator(confirmed([](QDialog& d) {
        enterWool(d);
        auto* rows = d.findChild<QTreeWidget*>("layers");
        click(d, "insert");
        EXPECT_EQ(rows->topLevelItem(0)->text(0), "Ull");
        chooseRow(d, "layers", 0);
        click(d, "insert");
        EXPECT_EQ(rows->topLevelItem(0)->text(0), "-");
        EXPECT_EQ(rows->topLevelItem(1)->text(1), "200");
        EXPECT_EQ(shownText(d, "resultat"), "0,193");
    }));
    const LayerMaterials& stored = workspace.project().layerMaterials;
    EXPECT_FALSE(stored.LagerMaterial(0).Exist);
    EXPECT_EQ(stored.LagerMaterial(1).Tjocklek, 200);
}

// Adding, sorting and storing check the material's boxes first: a value that cannot be read stops each with
// the box's complaint, and the list stays as it was.
TEST_F(LayerCalculatorTest, TheMaterialListChecksTheBoxesBeforeItChanges) {
    inCalculator(cancelled([&](QDialog& d) {
        open(d, "edits", cancelled([&](QDialog& editor) {
                 auto* list = editor.findChild<QTreeWidget*>("lmaterial");
                 const int count = list->topLevelItemCount();
                 click(editor, "Edit");
                 type(editor, "egenskap", "0,5x");
                 for (const char* button : {"Addera", "Sortk"}) {
                     User user;
                     user.answers();  // the box's complaint
                     click(editor, button);
                     EXPECT_EQ(user.messages.size(), 1) << button;
                     EXPECT_EQ(list->topLevelItemCount(), count) << button;
                 }
             }));
    }));
}
