/*
 * Drives the construction, leakage, surface and body dialogs of the envelope editor, mostly
 * through the controls a user would touch, and checks what each action leaves behind. The helper
 * functions build a small model afresh for each dialog, and a number counted from 1 picks the
 * description to show, with 0 for none. In the construction and surface dialogs an edit lives in
 * work() and reaches draft() when it is saved, so the tests read both to tell the two states
 * apart. Questions raised by a control are answered by a User prepared beforehand, while methods
 * called directly report to RecordedMessages. The fixture in the middle adds a workspace with
 * libraries, from which the calculators and the window list take their values and to which the
 * layers return.
 */
#include "support/common/recorded_messages.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "core/number_format.h"
#include "project/envelope/envelope_draft.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/envelope/graphic/body_dialog.h"
#include "ui/envelope/graphic/building_editor.h"
#include "ui/envelope/graphic/construction_dialog.h"
#include "ui/envelope/graphic/leakage_dialog.h"
#include "ui/envelope/graphic/surface_dialog.h"
#include "ui/envelope/materials/layer_calculator.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/envelope/windows/window_type_dialog.h"

// GCC 12 takes the parts that a description is made with for unset when it inlines their copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

/// A wall and a window, the window used by the one surface description, and two leakage descriptions.
QH5ArchFile wallAndWindow() {
    QH5ArchFile model;
    ConstructData wall;
    wall.MyNr = 1;
    wall.Name = "Yttervägg";
    wall.MenuType = ConstructionKind::Wall;
    wall.Uval = 0.18f;
    wall.Thickness = 0.4f;
    // Leakage references count from 0, so 1 is the description "Tät" at the end of the list below.
    // Construction numbers count from 1, in MyNr as in a part's ConstructRef.
    wall.LeakageRef = 1;
    ConstructData window;
    window.MyNr = 2;
    window.Name = "Fönster 3-glas";
    window.MenuType = ConstructionKind::Window;
    window.Uval = 1.2f;
    window.GlasPart = 0.8f;
    model.Construct = {wall, window};
    FasadeData surface;
    // ConstructRef 2 is the window, so removing the window is refused as long as this surface
    // stands. A test that needs another construction in use, or none, replaces these parts or
    // clears the surfaces.
    surface.parts = {SurfacePart{2, SurfaceMeasure::Share, 0.2f}, SurfacePart{3, SurfaceMeasure::Rest, 0}};
    model.surfaces = {surface};
    LeakageData tight;
    tight.Name = "Tät";
    tight.Data1 = 0.05f;
    tight.Data2 = 0.1f;
    model.Leakage = {LeakageData{}, tight};
    return model;
}

}  // namespace

// The number after the model is the construction shown at the start; 0 opens the dialog with none
// chosen. The entries below that use a lambda with [&] need a function around them, as a capture
// default is not allowed at namespace scope, so the macro has to place its second argument inside
// one.
GALLERY_WINDOW(ConstructionsNoneChosen, new ConstructSpecDialog(wallAndWindow(), 0, nullptr, &workspace))
GALLERY_WINDOW(ConstructionsWall, new ConstructSpecDialog(wallAndWindow(), 1, nullptr, &workspace))
GALLERY_WINDOW(ConstructionsWindow, new ConstructSpecDialog(wallAndWindow(), 2, nullptr, &workspace))
GALLERY_WINDOW(ConstructionsFree, [&] {
    QH5ArchFile model = wallAndWindow();
    model.Construct[0].MenuType = ConstructionKind::Advanced;
    return new ConstructSpecDialog(model, 1, nullptr, &workspace);
}())
GALLERY_WINDOW(ConstructionsWindowChanged, [&] {
    auto* dialog = new ConstructSpecDialog(wallAndWindow(), 2, nullptr, &workspace);
    // Set after the dialog is built, so that 0.9 counts as an edit of the stored 1.2 and the field
    // is pictured with its mark.
    dialog->SetUVal(0.9f);
    return dialog;
}())
GALLERY_WINDOW(SolarProtectionOfAConstruction, new SolarProtectionDialog(MovableShade{}, nullptr))
GALLERY_WINDOW(LayerCalculatorForAConstruction, [&] {
    // Static because the dialog is used after the lambda has returned, when a local draft would be
    // gone. The assignment on the next line runs at each call, so a later picture does not start
    // from the draft of an earlier workspace.
    static EnvelopeDraft envelope;
    envelope = envelopeOf(workspace.project());
    return new LayerCalculator(envelope, workspace, nullptr);
}())
GALLERY_WINDOW(WindowTypesForAConstruction,
               new WindowTypeDialog(workspace.libraries().WindowTypeList, nullptr))
GALLERY_WINDOW(LeakageDescriptions, new LeakageDialog(wallAndWindow(), 2, nullptr))
GALLERY_WINDOW(LeakageDescriptionsNone, [] {
    QH5ArchFile model = wallAndWindow();
    model.Leakage.clear();
    return new LeakageDialog(model, 1, nullptr);
}())

TEST(ConstructSpecDialog, OnlyWindowsAndFreeConstructionsKeepAGlassPart) {
    // The first pair spells out its type; the braced ones after it cannot be deduced by themselves
    // and take that type over.
    for (const auto& [kind, kept] : {std::pair{ConstructionKind::Roof, false},
                                     {ConstructionKind::Wall, false},
                                     {ConstructionKind::Base, false},
                                     {ConstructionKind::Door, false},
                                     {ConstructionKind::Window, true},
                                     {ConstructionKind::Advanced, true}}) {
        // Each kind starts from a record of its own. With one shared record the 0.8 would be lost
        // at the first kind without glass, and the later kinds that keep it would fail.
        ConstructData window;
        window.GlasPart = 0.8f;
        setConstructionKind(window, kind);
        EXPECT_EQ(window.GlasPart, kept ? 0.8f : 0.f) << static_cast<int>(kind);
        // Going by way of a wall, 0.8 becomes 0 at the first switch and is still 0 after this one,
        // as the record holds no memory of the old value. Going by way of Advanced it is 0.8
        // throughout.
        setConstructionKind(window, ConstructionKind::Window);
        EXPECT_EQ(window.GlasPart, kept ? 0.8f : 0.f) << "a switch back does not bring it back";
    }
}

// The fields of a kind stand in a panel that the kind titles, in the dialog's own Swedish whatever the
// language; a wall's panel names the roof too.
TEST(ConstructSpecDialog, EachKindsFieldsStandInAPanelOfItsOwnTitle) {
    // The guard lives to the end of the test, so each dialog is built and read while English is in
    // force; the Swedish titles must therefore come from the dialog itself.
    const InEnglish english;
    for (const auto& [kind, title] : {std::pair{ConstructionKind::Roof, "Tak"},
                                      {ConstructionKind::Wall, "Vägg, Tak"},
                                      {ConstructionKind::Base, "Bottenplatta"},
                                      {ConstructionKind::Window, "Fönster"},
                                      {ConstructionKind::Door, "Portar"},
                                      {ConstructionKind::Advanced, "Avancerat"}}) {
        QH5ArchFile model = wallAndWindow();
        model.Construct[0].MenuType = kind;
        ConstructSpecDialog dialog(model, 1, nullptr);
        // Called instead of show(), because this dialog has a show() of its own that takes a
        // number and chooses a construction, as used further down.
        dialog.setVisible(true);
        const auto* panel = dialog.findChild<QGroupBox*>("Menu");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->title(), title);
        // The title alone would not prove much: the U-value box must also sit inside the panel of
        // that title, for each of the six kinds.
        EXPECT_TRUE(panel->isAncestorOf(&control(dialog, "UVal"))) << title;
    }
}

// The glass fields explain themselves in tool tips, in the dialog's own Swedish whatever the language.
TEST(ConstructSpecDialog, TheGlassFieldsHaveTheirToolTipsInSwedish) {
    const InEnglish english;
    ConstructSpecDialog dialog(wallAndWindow(), 2, nullptr);
    dialog.setVisible(true);
    EXPECT_EQ(control(dialog, "GlasPart").toolTip(),
              "Om fönsterytan består av 10% karmar,spröjs skall det stå 0.9 här");
    EXPECT_EQ(control(dialog, "SolarFactor").toolTip(),
              "Förhållandet mellan instrålad sol och sol som träffar glasarean");
    // Looked up by number while English is still in force, unlike the tool tips above, which are
    // compared with fixed Swedish text.
    EXPECT_TRUE(captionsIn(dialog).contains(Strings(20911)));  // Save these data and return
}

TEST(ConstructSpecDialog, RefusesToRemoveAConstructionThatASurfaceUsesAndRenumbersTheRest) {
    ConstructSpecDialog dialog(wallAndWindow(), 2, nullptr);
    // The recorder stands in for the message boxes: told holds plain messages and asked holds
    // questions. Its answer is left at the default here, with which the two removals further down
    // go through.
    RecordedMessages messages;
    dialog.removeConstruction(messages);  // the surface uses the window
    EXPECT_EQ(dialog.draft().Construct.size(), 2u);
    EXPECT_EQ(messages.told, QStringList{Strings(11560)});

    QH5ArchFile model = wallAndWindow();
    // Now the surface refers to the window alone, so the wall, number 1, may go. The window then
    // moves from 2 to 1 and the part's reference has to follow it, or the surface would point past
    // the end of the list. The number shown stays 1, which is now the window.
    model.surfaces[0].parts = {SurfacePart{2, SurfaceMeasure::Rest, 0}};
    ConstructSpecDialog second(model, 1, nullptr);
    second.removeConstruction(messages);
    ASSERT_EQ(second.draft().Construct.size(), 1u);
    EXPECT_EQ(second.draft().Construct[0].Name, "Fönster 3-glas");
    EXPECT_EQ(second.draft().surfaces[0].parts[0].ConstructRef, 1) << "still the window";
    EXPECT_EQ(second.shown(), 1);

    // Removing the last shows the first.
    model.surfaces[0].parts = {SurfacePart{1, SurfaceMeasure::Rest, 0}};
    // The model still has its two constructions, since the dialog above changed a draft of its
    // own. With a copy of the wall as number 3 and the surface using number 1, the copy is free to
    // be removed, and 3 is then beyond the two that are left.
    model.Construct.push_back(model.Construct[0]);
    ConstructSpecDialog third(model, 3, nullptr);
    third.removeConstruction(messages);
    EXPECT_EQ(third.draft().Construct.size(), 2u);
    EXPECT_EQ(third.shown(), 1);
}

// Leaving a construction with an unsaved edit raises a question. "Nej" drops the 0.5 typed for the
// wall, which is why the wall still has 0.18 when it is shown again at the end; "Ja" stores the 3
// typed for the window at index 1, although the wall is the one being chosen at that moment.
TEST(ConstructSpecDialog, AChangeIsSavedIntoItsOwnConstructionOnlyWhenTheUserSaysSo) {
    ConstructSpecDialog dialog(wallAndWindow(), 1, nullptr);
    dialog.setVisible(true);
    type(dialog, "UVal", "0,5");  // not yet in the model
    EXPECT_EQ(dialog.draft().Construct[0].Uval, 0.18f);
    {
        User user;
        // The answer has to be ready before the choice is made, because the question comes up
        // while choose() is still running. A User for each block also keeps the recorded messages
        // of the two questions apart.
        user.answers("Nej");
        choose(dialog, "DataLista", 2);
        EXPECT_EQ(user.messages, QStringList{Strings(4131)});
    }
    EXPECT_EQ(dialog.draft().Construct[0].Uval, 0.18f);
    type(dialog, "UVal", "3");
    {
        User user;
        user.answers("Ja");
        choose(dialog, "DataLista", 1);
    }
    EXPECT_EQ(dialog.draft().Construct[1].Uval, 3) << "into the one edited, not the one chosen";
    EXPECT_EQ(dialog.work().Uval, 0.18f);
}

TEST(ConstructSpecDialog, AChangedFieldIsYellowUntilItIsSaved) {
    const QColor yellow(255, 255, 0);
    ConstructSpecDialog dialog(wallAndWindow(), 2, nullptr);
    dialog.setVisible(true);
    // Text fields paint their ground with the Base role, while check boxes and option buttons
    // stand on the Window role. That is why the checks below read Base for the value fields and
    // Window for "skugg" and the kind options.
    const auto ground = [&](const char* name) {
        return control(dialog, name).palette().color(QPalette::Base);
    };
    type(dialog, "UVal", "0,9");
    click(dialog, "skugg");
    EXPECT_EQ(ground("UVal"), yellow);
    EXPECT_NE(ground("SolarFactor"), yellow) << "only what was changed";
    EXPECT_EQ(control(dialog, "skugg").palette().color(QPalette::Window), yellow);
    click(dialog, Strings(4038));  // the kind: only the option chosen is marked
    // The kind is marked under one name for the whole group, whereas the colour goes to a single
    // option button. The test therefore asks both marked() and the palettes of two buttons.
    EXPECT_TRUE(dialog.marked("MenuType"));
    EXPECT_EQ(control(dialog, "MenuType1").palette().color(QPalette::Window), yellow);
    EXPECT_NE(control(dialog, "MenuType3").palette().color(QPalette::Window), yellow);
    EXPECT_TRUE(control(dialog, "MenuType3").isVisible());
    // A value set through the method counts as an edit just as a typed one does. It replaces the
    // 0.9 typed above, so 0.25 is what the save below has to store.
    dialog.SetUVal(0.25f);
    EXPECT_TRUE(dialog.marked("UVal"));
    // Saving takes away the marks of the value, the shading box and the kind together, and brings
    // the field's ground back to white.
    click(dialog, "StorIt");
    EXPECT_EQ(ground("UVal"), QColor(Qt::white));
    EXPECT_FALSE(dialog.marked("MenuType") || dialog.marked("skugg"));
    EXPECT_EQ(dialog.draft().Construct[1].Uval, 0.25f);
}

TEST(ConstructSpecDialog, TheSolarProtectionWindowChangesTheSharesAndLeavesTheLimits) {
    ConstructSpecDialog dialog(wallAndWindow(), 2, nullptr);
    dialog.setVisible(true);
    User user;
    // Handed over before the click on "skf", because the click does not return until the
    // protection window has closed.
    user.inDialog([](QDialog& protection) {
        EXPECT_FALSE(control(protection, "advancedLimit0").isVisible()) << "covered for one construction";
        EXPECT_EQ(protection.findChild<QWidget*>("Same"), nullptr) << "no surfaces to choose";
        EXPECT_EQ(protection.findChild<QWidget*>("StdSel00"), nullptr) << "no standard solutions";
        // The fields count from 0 and the members of the construction from 1, so "advancedDirect1"
        // ends up in solarParDir2 and "advancedDiffuse1" in solarParDiff2.
        type(protection, "advancedDirect1", "0,3");
        type(protection, "advancedDiffuse1", "0,6");
        pressOk(protection);
    });
    click(dialog, "skf");
    EXPECT_EQ(dialog.work().solarParDir2, 0.3f);
    EXPECT_EQ(dialog.work().solarParDiff2, 0.6f);
    // The values that were not typed over must come through the OK unharmed: the first direct
    // share is 1 and the two limits are 10 and 25.
    EXPECT_EQ(dialog.work().solarParDir1, 1.f);
    EXPECT_EQ(dialog.work().solarParTemp1, 10.f);
    EXPECT_EQ(dialog.work().solarParTemp2, 25.f);
    // No mark appears although work() has 0.3 and the draft still has 0, so a missing mark does
    // not prove that nothing has changed.
    EXPECT_FALSE(dialog.marked("skf"));
    EXPECT_EQ(dialog.draft().Construct[1].solarParDir2, 0.f) << "saved only by Save";
    EXPECT_EQ(shownText(dialog, "Change_Leakage"), "Ändra i lista");
}

TEST(ConstructSpecDialog, AddsANumberedConstructionAndCancelLeavesTheModel) {
    const QH5ArchFile model = wallAndWindow();
    ConstructSpecDialog dialog(model, 0, nullptr);
    // Adding works with none chosen. The new construction goes to the end, after the two of the
    // model, so its number is 3, it is shown at once, and its name carries that number. Its
    // leakage reference 0 is the first description, not a sign for none.
    dialog.addConstruction();
    EXPECT_EQ(dialog.shown(), 3);
    EXPECT_EQ(dialog.draft().Construct.back().Name, Strings(76) + " (3)");
    EXPECT_EQ(dialog.draft().Construct.back().LeakageRef, 0);
}

// The list's frame holds the list, its buttons and the name box, which alone is labelled "Namn". Until a
// construction is chosen the store button is not offered, and "Ta bort" does nothing.
TEST(ConstructSpecDialog, TheListsFrameHoldsTheNameAndTheStoreButtonWaitsForAChoice) {
    ConstructSpecDialog dialog(wallAndWindow(), 0, nullptr);
    dialog.setVisible(true);
    EXPECT_EQ(captionsIn(dialog).count(Strings(4013)), 1);
    const QGroupBox* list = nullptr;
    // Climbs from the list through its parents and stops at the nearest group box, so the check is
    // about the frame that holds the list directly and not an outer one.
    for (QWidget* around = control(dialog, "DataLista").parentWidget(); around && !list;
         around = around->parentWidget())
        list = qobject_cast<QGroupBox*>(around);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), Strings(4011));
    EXPECT_TRUE(list->isAncestorOf(&control(dialog, "Namn")));
    QAbstractButton* store = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(store->isVisible());
    QAbstractButton* remove = nullptr;
    for (QPushButton* button : list->findChildren<QPushButton*>())
        if (button->text() == Strings(4014)) remove = button;
    ASSERT_NE(remove, nullptr);
    // The button stays enabled with nothing chosen. That the click has no effect must therefore
    // come from the removal itself, which neither asks nor removes.
    EXPECT_TRUE(remove->isEnabled());
    {
        User user;
        remove->click();
        EXPECT_TRUE(user.messages.isEmpty()) << "nothing chosen, nothing asked";
    }
    EXPECT_EQ(dialog.draft().Construct.size(), 2u);
    choose(dialog, "DataLista", 1);
    // Choosing a construction is what brings up the store button, which is the OK of the standard
    // button box.
    EXPECT_TRUE(store->isVisible());

    // The last argument says that the dialog is opened from the plan. Then the OK button stays
    // hidden even though a construction is chosen from the start.
    ConstructSpecDialog fromThePlan(wallAndWindow(), 1, nullptr, nullptr, false);
    fromThePlan.setVisible(true);
    EXPECT_FALSE(fromThePlan.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isVisible());
}

// Showing a construction chooses its kind: a wall that a file gave a glass part of 0.5 is shown with none,
// differs from the stored one, and saving stores 0. A window keeps its 0.8.
TEST(ConstructSpecDialog, AConstructionOfAKindWithoutGlassIsShownWithoutAGlassPart) {
    QH5ArchFile model = wallAndWindow();
    model.Construct[0].GlasPart = 0.5f;
    ConstructSpecDialog dialog(model, 1, nullptr);
    EXPECT_EQ(dialog.work().GlasPart, 0.f);
    EXPECT_TRUE(dialog.unsaved());
    // unsaved() can hold with no field marked: the difference between 0.5 and 0 came from showing
    // the construction, not from an edit by the user.
    EXPECT_FALSE(dialog.marked("MenuType"));
    dialog.save();
    EXPECT_EQ(dialog.draft().Construct[0].GlasPart, 0.f);
    dialog.show(2);
    EXPECT_EQ(dialog.work().GlasPart, 0.8f);
    EXPECT_FALSE(dialog.unsaved());
}

// The glass-part box shows the 0 that a kind without glass leaves, also when the kind goes back to a window:
// that 0 is what "Spara" stores.
TEST(ConstructSpecDialog, TheGlassBoxShowsTheGlassPartThatIsSaved) {
    ConstructSpecDialog dialog(wallAndWindow(), 2, nullptr);
    dialog.setVisible(true);
    // Comparing exactly is right here, since the number is read back from the text and gives the
    // double 0.8. The stored float widened to a double would be about 0.80000001 and would not be
    // equal.
    EXPECT_EQ(numberIn(shownText(dialog, "GlasPart")), 0.8);
    click(dialog, Strings(4038));  // wall
    click(dialog, Strings(4017));  // window
    EXPECT_EQ(numberIn(shownText(dialog, "GlasPart")), 0);
    click(dialog, "StorIt");
    EXPECT_EQ(dialog.draft().Construct[1].GlasPart, 0.f);
}

// Removing the only construction leaves it, shown afresh as it is stored: the change not saved is dropped.
TEST(ConstructSpecDialog, RemovingTheOnlyConstructionKeepsItAsStored) {
    QH5ArchFile model = wallAndWindow();
    model.Construct.resize(1);
    // With a surface that uses the construction the removal would be refused at once, and the case
    // of the last one left would not be reached.
    model.surfaces.clear();
    ConstructSpecDialog dialog(model, 1, nullptr);
    dialog.setVisible(true);
    type(dialog, "UVal", "0,5");
    RecordedMessages messages;
    dialog.removeConstruction(messages);
    // The question is asked as for other removals. After the yes the list still has its one entry,
    // and the box has gone from the typed 0.5 back to the stored 0.18.
    EXPECT_EQ(messages.asked.size(), 1);
    ASSERT_EQ(dialog.draft().Construct.size(), 1u);
    EXPECT_EQ(dialog.shown(), 1);
    EXPECT_EQ(dialog.work().Uval, 0.18f);
    EXPECT_FALSE(dialog.unsaved() || dialog.marked("UVal"));
}

// A model without air-leakage descriptions gains none from the window, however it closes.
TEST(ConstructSpecDialog, AModelWithoutLeakageDescriptionsGainsNone) {
    QH5ArchFile model = wallAndWindow();
    model.Leakage.clear();
    ConstructSpecDialog dialog(model, 1, nullptr);
    dialog.setVisible(true);
    // The wall still carries its leakage reference 1, which finds no description in the empty
    // list. The dialog has to open and save with such a reference without making up a description
    // for it.
    EXPECT_EQ(qobject_cast<QComboBox*>(&control(dialog, "LeakageLista"))->count(), 0);
    click(dialog, "StorIt");
    EXPECT_TRUE(dialog.draft().Leakage.empty());
}

TEST(ConstructSpecDialog, KeepsItsLeakageChoiceHoweverTheLeakageWindowCloses) {
    // The leakage window is closed once by OK and once by Cancel with nothing done in it. Either
    // way the constructions' dialog gets its list back and must find the same choice in it.
    for (const Step& closing : {confirmed(), cancelled(nothing)}) {
        ConstructSpecDialog dialog(wallAndWindow(), 1, nullptr);
        dialog.setVisible(true);
        open(dialog, "Change_Leakage", closing);
        EXPECT_EQ(dialog.work().LeakageRef, 1);
        click(dialog, "StorIt");
        EXPECT_EQ(dialog.draft().Construct[0].LeakageRef, 1) << "saving keeps the choice";
    }

    // Three descriptions, both constructions on the last: removing the middle one moves the wall's choice
    // with it.
    QH5ArchFile model = wallAndWindow();
    // The list is now the plain description, the inserted one and "Tät", at indexes 0, 1 and 2.
    // Both constructions are set to 2, so nothing uses the one in the middle.
    model.Leakage.insert(model.Leakage.begin() + 1, LeakageData{});
    model.Construct[0].LeakageRef = model.Construct[1].LeakageRef = 2;
    ConstructSpecDialog dialog(model, 1, nullptr);
    dialog.setVisible(true);
    open(dialog, "Change_Leakage", confirmed([](QDialog& leakages) {
             // show() takes a number from 1, so 2 is the middle description, at index 1. Removing
             // it turns reference 2 into 1.
             dynamic_cast<LeakageDialog&>(leakages).show(2);
             clickAndAnswer(leakages, Strings(4014), "Ja");  // Remove
         }));
    // The shorter list and the new references are in the draft as soon as the leakage window is
    // closed by OK, without a save here. work() must be renumbered in the same step; left at 2, it
    // would point past the end of the two descriptions.
    EXPECT_EQ(dialog.draft().Leakage.size(), 2u);
    EXPECT_EQ(dialog.work().LeakageRef, 1);
    EXPECT_EQ(dialog.draft().Construct[0].LeakageRef, 1);

    // A choice not yet saved is in use too, and cannot be removed from under the construction.
    choose(dialog, "LeakageLista", 0);
    open(dialog, "Change_Leakage", confirmed([](QDialog& leakages) {
             dynamic_cast<LeakageDialog&>(leakages).show(1);
             clickAndAnswer(leakages, Strings(4014), {});
         }));
    EXPECT_EQ(dialog.draft().Leakage.size(), 2u);
    EXPECT_EQ(dialog.work().LeakageRef, 0);
}

namespace {

// Google Test builds the fixture anew for each test, so layers, library changes and a pending bar
// choice in the workspace do not carry over from one test to the next.
class ConstructionToolsTest : public testing::Test {
protected:
    ConstructionToolsTest() {
        // The material has a thickness of 100 mm in the library, which alone would give a
        // resistance of 2.5. The steps type 200 over it, so a result of 0.193 also shows that the
        // typed thickness is the one used.
        workspace.libraries().MaterialLibrary.materials = {
            {.Name = "Ull", .Lambda = 0.04F, .Thickness = 100}};
        // The two types differ on purpose: the first has a range of U-values and a solar factor,
        // the second a single U-value and an empty factor.
        workspace.libraries().WindowTypeList = {{"Tvåglas", "2,7-2,9", "0,76"}, {"Okänt", "1,3", ""}};
    }

    /// 200 mm of wool between the surface resistances: 1/(0.04 + 5 + 0.13) = 0.193 W/m²K.
    static void enterWool(QDialog& calculator) {
        choose(calculator, "MaterialLista", 0);
        type(calculator, "Aktuell_Tjocklek", "200");
    }

    TestWorkspace workspace;
};

}  // namespace

TEST_F(ConstructionToolsTest, EachKindOffersTheToolsThatFitIt) {
    using K = ConstructionKind;
    // The flags stand for four buttons in this order: UvalCalc, UvalCalcWall, UvalBaseCalc and
    // WindowList. A door is offered none of them, while Advanced has the calculators for a wall
    // and for a slab, each on a button of its own, but not the plain one.
    struct Case {
        K kind;
        bool layers, wallLayers, slab, windows;
    };
    for (const Case& c :
         {Case{K::Roof, true, false, false, true}, Case{K::Wall, true, false, false, true},
          Case{K::Base, false, false, true, true}, Case{K::Window, true, false, false, true},
          Case{K::Door, false, false, false, false}, Case{K::Advanced, false, true, true, false}}) {
        QH5ArchFile model = wallAndWindow();
        model.Construct[0].MenuType = c.kind;
        ConstructSpecDialog dialog(model, 1, nullptr, &workspace);
        dialog.setVisible(true);
        // isVisibleTo() asks whether the button would be seen if the dialog were, so the answer
        // depends on what the dialog hides and not on whether the window has really come up on the
        // screen.
        const auto offered = [&](const char* name) { return control(dialog, name).isVisibleTo(&dialog); };
        EXPECT_EQ(offered("UvalCalc"), c.layers) << static_cast<int>(c.kind);
        EXPECT_EQ(offered("UvalCalcWall"), c.wallLayers) << static_cast<int>(c.kind);
        EXPECT_EQ(offered("UvalBaseCalc"), c.slab) << static_cast<int>(c.kind);
        EXPECT_EQ(offered("WindowList"), c.windows) << static_cast<int>(c.kind);
    }
    // The window list is offered even when the library has no window types: it then shows none.
    workspace.libraries().WindowTypeList.clear();
    ConstructSpecDialog dialog(wallAndWindow(), 2, nullptr, &workspace);
    dialog.setVisible(true);
    EXPECT_TRUE(control(dialog, "WindowList").isEnabled());
}

TEST_F(ConstructionToolsTest, TheLayersGiveTheUValueAndStayTheProjectsConstruction) {
    ConstructSpecDialog dialog(wallAndWindow(), 1, nullptr, &workspace);
    dialog.setVisible(true);
    // The same layers are entered twice, first with Cancel and then with OK, so the way of closing
    // is the one difference between a U-value of 0.18 and one of 0.193.
    open(dialog, "UvalCalc", cancelled(enterWool));
    EXPECT_EQ(dialog.work().Uval, 0.18f);
    open(dialog, "UvalCalc", confirmed(enterWool));
    // 1/5.17 is 0.19342; the dialog takes over the value rounded to three decimals, which is why
    // an exact comparison with 0.193 holds.
    EXPECT_EQ(dialog.work().Uval, 0.193f);
    // OK hands on two things: the U-value goes to the construction being edited and the layers go
    // to the project, where they can be found again.
    EXPECT_EQ(workspace.project().layerMaterials.LagerMaterial(0).Tjocklek, 200);
    EXPECT_TRUE(workspace.actions.isEmpty()) << "nothing is calculated";

    // A construction without layers gives no U-value to take.
    open(dialog, "UvalCalc", cancelled([](QDialog& calculator) {
             // The layers are cleared and both boxes clicked before OK is tried. The refused OK
             // leaves the calculator open for the surrounding step to cancel, and the 0.193 taken
             // over earlier stays in place.
             click(calculator, "clearall");
             for (const char* box : {"Ry_chk", "Ri_chk"}) click(calculator, box);
             EXPECT_FALSE(pressOkAndAnswer(calculator));
         }));
    EXPECT_EQ(dialog.work().Uval, 0.193f);
}

TEST_F(ConstructionToolsTest, TheSlabCalculatorAndTheWindowListHandTheirValuesOn) {
    QH5ArchFile model = wallAndWindow();
    model.Construct[0].MenuType = ConstructionKind::Base;
    ConstructSpecDialog slab(model, 1, nullptr, &workspace);
    slab.setVisible(true);
    // Filled in while the calculator is open, since its field cannot be read once the window has
    // closed.
    QString shown;
    open(slab, "UvalBaseCalc",
         confirmed([&](QDialog& calculator) { shown = shownText(calculator, "Uval"); }));
    // toFloat() reads numbers with a point whatever the user's language, so a decimal comma has to
    // be replaced first. The construction must hold exactly the figure that was shown, with its
    // rounding.
    EXPECT_EQ(slab.work().Uval, shown.replace(',', '.').toFloat());

    ConstructSpecDialog window(wallAndWindow(), 2, nullptr, &workspace);
    window.setVisible(true);
    // Taking the choice also clears it. Done here, it makes sure that what is checked after the
    // cancelled list comes from that list and not from something earlier.
    workspace.takeStapleChoice();
    open(window, "WindowList", cancelled([](QDialog& list) { chooseRow(list, "types", 0); }));
    EXPECT_FALSE(workspace.stapleChoicePending()) << "a cancelled list asks nothing";
    open(window, "WindowList", confirmed([](QDialog& list) { chooseRow(list, "types", 0); }));
    // "2,7-2,9" gives (2.7 + 2.9)/2 = 2.8. The mean is a calculated float, so it is compared with
    // a small tolerance and not bit by bit.
    EXPECT_FLOAT_EQ(window.work().Uval, 2.8f) << "the middle of the range";
    EXPECT_FLOAT_EQ(window.work().SolarFactor, 0.76f);
    EXPECT_TRUE(workspace.takeStapleChoice()) << "the chosen type asks which bar the run goes into";
    open(window, "WindowList", confirmed([](QDialog& list) { chooseRow(list, "types", 1); }));
    EXPECT_FLOAT_EQ(window.work().Uval, 1.3f);
    EXPECT_FLOAT_EQ(window.work().SolarFactor, 0.76f) << "the list has none, so it stays";
    // This step presses OK itself and chooses no row first. The OK is enabled all the same, and
    // the values of the second type remain.
    open(window, "WindowList", [](QDialog& list) {
        EXPECT_EQ(list.findChild<QWidget*>("facade"), nullptr) << "no facades to tick";
        EXPECT_TRUE(list.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
        pressOk(list);
    });
    EXPECT_FLOAT_EQ(window.work().Uval, 1.3f) << "an OK with no row chosen gives nothing";
    EXPECT_FLOAT_EQ(window.work().SolarFactor, 0.76f);
}

TEST_F(ConstructionToolsTest, LayersKeptInTheEditorSurviveItsClosing) {
    User user;
    // The constructions are a body's command, in its menu: a new body is chosen in the list of them. The
    // drawing has no OK: its Avbryt closes it, keeping the drawing.
    const auto closed = [](const Step& edit) {
        // Captured by value because the returned step runs later, when the Step that the reference
        // was bound to is gone.
        return [edit](QDialog& editor) {
            edit(editor);
            editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            EXPECT_FALSE(editor.isVisible());
        };
    };
    // The steps are queued in the order in which the windows open: the drawing, the constructions
    // opened from its menu, and the layer calculator opened from those. The calculator's step runs
    // while the click on "UvalCalc" is still under way, so the click on "StorIt" after it already
    // saves the new U-value.
    user.inDialog(closed([](QDialog& editor) {
            click(editor, Strings(11443));  // Ny del
            // Prepared before the menu is brought up. A timer of 0 fires when events are next
            // handled, and by then the menu must be the active popup; if it is not, the assertion
            // ends this lambda before the pointer is used.
            QTimer::singleShot(0, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_TRUE(menu);
                menu->actions().at(1)->trigger();  // Ändra i konstruktionsdetalj
                menu->close();
            });
            click(editor, "elPart");
            // The signal is sent by hand because Qt sends activated() when a user picks an entry
            // and not when a program sets the index.
            control<QComboBox>(editor, "PartSelection").activated(0);
        }))
        .inDialog(cancelled([](QDialog& constructions) {
            // Opened from the plan there is no OK: "Save" keeps it, and Cancel closes.
            EXPECT_FALSE(control(constructions, "StorIt").isHidden());
            EXPECT_FALSE(
                constructions.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isVisible());
            choose(constructions, "DataLista", 1);
            click(constructions, "UvalCalc");
            click(constructions, "StorIt");
        }))
        .inDialog(confirmed(enterWool));
    // Up to here the steps are only prepared. This call opens the drawing and the next one lets
    // the steps work on it; the project is read after both. The layers and the saved U-value must
    // be there although the drawing and the constructions window were both left by Cancel.
    editGraphicModel(nullptr, workspace);
    user.handleShownBeside();
    EXPECT_EQ(workspace.project().layerMaterials.LagerMaterial(0).Tjocklek, 200);
    EXPECT_EQ(workspace.project().graphicModel.Construct.at(0).Uval, 0.193f);
}

TEST(LeakageDialog, KeepsEveryConstructionsChoiceAndRenumbersOnRemoval) {
    QH5ArchFile model = wallAndWindow();
    model.Construct[1].LeakageRef = 1;
    model.Leakage.insert(model.Leakage.begin() + 1, LeakageData{});  // 3 descriptions, both use the last
    model.Construct[0].LeakageRef = model.Construct[1].LeakageRef = 2;
    LeakageDialog dialog(model, 2, nullptr);
    RecordedMessages messages;
    // The dialog shows number 2, the middle description at index 1, which no construction uses.
    // Its removal moves both references from 2 to 1, so both still mean "Tät".
    dialog.removeLeakage(messages);
    EXPECT_EQ(dialog.draft().Leakage.size(), 2u);
    EXPECT_EQ(dialog.draft().Construct[0].LeakageRef, 1);
    EXPECT_EQ(dialog.draft().Construct[1].LeakageRef, 1);
    // Number 2 is now "Tät" itself, at index 1, where both constructions point. The list must keep
    // its two entries.
    dialog.show(2);
    dialog.removeLeakage(messages);  // in use: refused
    EXPECT_EQ(dialog.draft().Leakage.size(), 2u);
}

TEST(LeakageDialog, ARenamedDescriptionKeepsItsNameInTheListUntilTheListIsFilledAgain) {
    LeakageDialog dialog(wallAndWindow(), 1, nullptr);
    dialog.setVisible(true);
    const QComboBox& list = control<QComboBox>(dialog, "DataLista");
    const QString before = list.itemText(0);
    // The name goes into the draft at once, but the entry in the list keeps its old text. Adding
    // appends one entry and leaves the others alone, so the old text is still there afterwards.
    type(dialog, "Namn", "Omdöpt");
    dialog.addLeakage();  // an added one is put at the end of the list as it stands
    EXPECT_EQ(list.itemText(0), before);
    EXPECT_EQ(list.itemText(list.count() - 1), "New Leakage Ref");
    RecordedMessages messages;
    // The added description is the one shown, number 3 after the two of the model, so it is the
    // one asked about and removed. The list is then filled from the draft, which brings out the
    // new name.
    dialog.removeLeakage(messages);  // removing fills it again
    EXPECT_EQ(messages.asked, QStringList{"Vill du ta bort beskrivning nr 3 (New Leakage Ref)"});
    EXPECT_EQ(list.itemText(0), "Omdöpt");
    EXPECT_EQ(dialog.draft().Leakage.at(0).Name, "Omdöpt");
}

// A model without air-leakage descriptions gains none by being looked at; the name and figure boxes are grey
// until one is added, which then keeps what is typed.
TEST(LeakageDialog, WithoutDescriptionsItsBoxesWaitForOneToBeAdded) {
    QH5ArchFile model = wallAndWindow();
    model.Leakage.clear();
    LeakageDialog dialog(model, 1, nullptr);
    dialog.setVisible(true);
    EXPECT_EQ(control<QComboBox>(dialog, "DataLista").count(), 0);
    for (const char* box : {"Namn", "leaking", "leakfakt"})
        EXPECT_FALSE(control(dialog, box).isEnabled()) << box;
    // OK closes the window also with an empty list; there are no figures to check and nothing is
    // added on the way out.
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_TRUE(dialog.draft().Leakage.empty());

    LeakageDialog adding(model, 1, nullptr);
    adding.setVisible(true);
    adding.addLeakage();
    EXPECT_EQ(adding.shown(), 1);
    for (const char* box : {"Namn", "leaking", "leakfakt"})
        EXPECT_TRUE(control(adding, box).isEnabled()) << box;
    type(adding, "Namn", "Tät stomme");
    type(adding, "leakfakt", "0,3");
    ASSERT_TRUE(pressOk(adding));
    ASSERT_EQ(adding.draft().Leakage.size(), 1u);
    EXPECT_EQ(adding.draft().Leakage[0].Name, "Tät stomme");
    // The figure that was not typed stays 0. With 0 at 20 °C and 0.3 at 0 °C the leakage rises as
    // it gets colder, so OK accepts the pair.
    EXPECT_EQ(adding.draft().Leakage[0].Data1, 0.f);
    EXPECT_EQ(adding.draft().Leakage[0].Data2, 0.3f);
}

TEST(LeakageDialog, TheDrawingHasItsGridAxisAndCurveWhereTheFiguresPutThem) {
    // 0.1 and 0.2 air changes: 0.258 at −30 °C, so the scale runs to 0.5 in steps of 0.05. 10 pixels a
    // degree from −40 °C, 1000 pixels an air change down from 0.6, each mark on the middle of a pixel.
    QImage image(901, 701, QImage::Format_RGB32);
    // l0 is the leakage with no temperature difference, at 20 °C outdoors, and l20 the one when it
    // is 20 K colder, at 0 °C. The red fill wipes the previous drawing and would show through
    // wherever the new one leaves a pixel unpainted, so white below means painted white.
    const auto draw = [&](double l0, double l20) {
        image.fill(Qt::red);
        QPainter painter(&image);
        drawLeakage(Canvas(painter, QRectF(0.5, 0.5, 900, 700)), l0, l20);
    };
    // Turns a temperature and a leakage into the pixel that shows them. (−20, 0.12) is column 10 ×
    // 20 = 200 and a row at about 480. As 0.12 lies between the level lines at 0.10 and 0.15, a
    // grey found there belongs to an upright line.
    const auto at = [&](double t, double l) {
        return image.pixelColor(static_cast<int>(10 * (t + 40)), static_cast<int>((0.6 - l) * 1000));
    };
    draw(0.1, 0.2);
    EXPECT_EQ(at(-20, 0.12), QColor(0xE0, 0xE0, 0xE0)) << "the grid has upright lines";
    EXPECT_EQ(at(0, 0.12), QColor(Qt::black)) << "the leakage axis stands at 0 °C";
    // 0.25 is the fifth step of 0.05, so the level line there is a silver one. The pixel also
    // takes a little colour from the grid line at its side, hence the tolerance of 3 and the check
    // that it is still a pure grey.
    const QColor silver = at(25, 0.25);  // a twentieth of the pixel is the grid's line beside it
    EXPECT_NEAR(silver.red(), 0xC0, 3) << "a silver line every fifth step";
    EXPECT_TRUE(silver.red() == silver.green() && silver.green() == silver.blue());
    EXPECT_EQ(at(45, 0.12), QColor(Qt::white)) << "the grid ends at 40 °C";
    int darkest = 255;  // the curve, in the fore colour, crosses the column of 15 °C where it should
    // At 15 °C the leakage is 0.1 × (1 + √(5/20)) = 0.15, so the row is about 450 and the column
    // 10 × 55 = 550. A level line runs at 0.15 too, but it is far lighter than 100, so only the
    // curve can pass. The rows above and below are searched as well, since the row has been cut to
    // a whole number.
    const int row = static_cast<int>((0.6 - leakageAt(0.1, 0.2, 15)) * 1000);
    for (int y = row - 1; y <= row + 1; ++y)
        darkest = std::min(darkest, image.pixelColor(550, y).lightness());
    EXPECT_LT(darkest, 100);
    EXPECT_EQ(at(-35, 0.55), QColor(Qt::white)) << "no title above the grid";
    draw(0.3, 0.2);  // falls as it gets colder: nothing but white
    EXPECT_EQ(at(-20, 0.12), QColor(Qt::white));
    EXPECT_EQ(at(0, 0.12), QColor(Qt::white));
}

TEST(LeakageDialog, LeakageRisesWithTheRootOfTheTemperatureDifference) {
    // 0.1 at 20 °C and 0.2 at 0 °C outdoors: f = (2 − 1)/√20 × 100 = 22.36 %/√K.
    EXPECT_NEAR(leakagePercentFactor(0.1, 0.2), 22.3607, 1e-3);
    // At 20 °C the difference is 0 and the first figure comes back; at 0 °C the root of 20 cancels
    // the one in the factor and gives the second. At −30 °C the difference is 50 K, so the result
    // is 0.1 × 2.581 = 0.258.
    EXPECT_NEAR(leakageAt(0.1, 0.2, 20), 0.1, 1e-9);
    EXPECT_NEAR(leakageAt(0.1, 0.2, 0), 0.2, 1e-9);
    EXPECT_NEAR(leakageAt(0.1, 0.2, -30), 0.1 * (1 + std::sqrt(50.0 / 20)), 1e-9);
    // By the formula this would be (40 − 1)/√20 × 100, about 872. For so small a first figure the
    // function gives 0 instead.
    EXPECT_EQ(leakagePercentFactor(0.005, 0.2), 0);
    EXPECT_FALSE(leakageValid(-0.1, 0.2));
    EXPECT_FALSE(leakageValid(0.3, 0.2));
    // Equal figures are valid: the leakage need not rise with the cold, it just must not fall.
    EXPECT_TRUE(leakageValid(0.1, 0.1));
}

namespace {

/// A wall description of a wall and a window, and a base, used by one body.
QH5ArchFile withSurfaces() {
    QH5ArchFile model = wallAndWindow();
    FasadeData wall;
    wall.Name = "Fasad";
    wall.MenuType = SurfaceKind::Wall;
    wall.parts = {SurfacePart{1, SurfaceMeasure::Rest, 0}, SurfacePart{2, SurfaceMeasure::Share, 0.2f}};
    FasadeData base;
    base.Name = "Platta";
    base.MenuType = SurfaceKind::Base;
    base.TempType = FarSide::Fixed;
    base.Temp = 10;
    // The order sets the numbers that the tests use: the base is 1 and the wall is 2. A dialog is
    // given the kind as well as the number, and the two have to agree for the description to be
    // shown.
    model.surfaces = {base, wall};
    return model;
}

/// The walls of `withSurfaces` and a copy of its second one named "Gavel".
QH5ArchFile withWallAndGable() {
    QH5ArchFile model = withSurfaces();
    // push_back() may be given an element of the same vector; the copy is right even when the
    // storage has to move. The wall "Fasad" keeps number 2 and the copy becomes number 3.
    model.surfaces.push_back(model.surfaces[1]);
    model.surfaces[2].Name = "Gavel";
    return model;
}

}  // namespace

GALLERY_WINDOW(SurfaceDescriptionWall, new SurfaceDialog(withSurfaces(), SurfaceKind::Wall, 2, nullptr))
GALLERY_WINDOW(SurfaceDescriptionBase, new SurfaceDialog(withSurfaces(), SurfaceKind::Base, 1, nullptr))

TEST(SurfaceDialog, NamesItsKindOfSurfaceOnTheButtonsOfItsList) {
    SurfaceDialog dialog(withSurfaces(), SurfaceKind::Wall, 2, nullptr);
    dialog.QDialog::show();
    QStringList captions;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) captions << button->text();
    EXPECT_TRUE(captions.contains("Lägg till Vägg"));
    EXPECT_TRUE(captions.contains("Ta bort Vägg"));
}

TEST(SurfaceDialog, ItsUnitsStandInBracketsAndItsRemovalQuestionsHaveTheirTitle) {
    SurfaceDialog dialog(withSurfaces(), SurfaceKind::Base, 1, nullptr);
    dialog.QDialog::show();
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible()) labels << label->text();
    EXPECT_TRUE(labels.contains("[°C]")) << labels.join('|').toStdString();
    EXPECT_EQ(labels.count(Strings(4026)), 0) << "the fixed temperature is named by its choice alone";
    QString title;
    QStringList captions;
    User user;
    // Prepared before the click, since the question comes up and is dealt with while the click is
    // still running. The title is filled in by the time the click returns.
    user.looksAt(title, captions);
    click(dialog, Strings(4014) + ' ' + Strings(4039));  // Remove base
    EXPECT_EQ(title, Strings(4050));
}

TEST(SurfaceDialog, TheZoneTakesAnyWholeNumberItsFieldHolds) {
    SurfaceDialog dialog(withSurfaces(), SurfaceKind::Base, 1, nullptr);
    dialog.setVisible(true);
    type(dialog, "Zone", "1200");
    EXPECT_EQ(dialog.work().TempFromZone, 1200);
    // A zone may be negative too. The −3 then serves as the value that has to be left standing
    // when the next entry is refused.
    type(dialog, "Zone", "-3");
    EXPECT_EQ(dialog.work().TempFromZone, -3);
    type(dialog, "Zone", "40000");  // beyond the field: refused, not wrapped round to another zone
    EXPECT_EQ(dialog.work().TempFromZone, -3);
}

TEST(SurfaceDialog, AsksBeforeStoringSharesThatCannotAddUp) {
    struct Case {
        std::vector<SurfacePart> parts;
        int question;
    };
    using M = SurfaceMeasure;
    // A question of 0 means that the parts are accepted without asking. 0.7 + 0.5 = 1.2 is more
    // than a whole and is asked about, as is a negative share. The last case is a matter of
    // rounding: the floats nearest to 0.4 and 0.6 add up to slightly more than 1 when summed as
    // doubles, and must still pass as exactly a whole.
    const Case cases[] = {
        {{{1, M::Share, 0.7f}, {2, M::Share, 0.5f}}, 4057},
        {{{1, M::Share, -0.1f}}, 4056},
        {{{1, M::Rest, 0}, {1, M::Rest, 0}}, 0},
        {{{1, M::Rest, 0}, {1, M::Rest, 0}, {2, M::Rest, 0}}, 4054},
        {{{1, M::Rest, 0}, {2, M::Area, 30}}, 0},
        {{{1, M::Share, 0.4f}, {2, M::Share, 0.6f}}, 0},  // a whole
    };
    for (const Case& c : cases) {
        QH5ArchFile model = withSurfaces();
        model.surfaces[1].parts = c.parts;
        SurfaceDialog dialog(model, SurfaceKind::Wall, 2, nullptr);
        RecordedMessages messages;
        messages.answer = Answer::Yes;  // go back and change it
        EXPECT_EQ(dialog.sharesAccepted(messages), c.question == 0) << c.question;
        // Counted before the second call below, which asks again in the cases that have a
        // question.
        EXPECT_EQ(messages.asked.size(), c.question == 0 ? 0 : 1);
        if (c.question != 0) {
            EXPECT_TRUE(messages.asked.value(0).endsWith(Strings(c.question)));
        }
        messages.answer = Answer::No;  // store it all the same
        EXPECT_TRUE(dialog.sharesAccepted(messages));
    }
}

// Covers the two questions that can stand between an edit and the draft. "Ja" has opposite effects
// in them: asked on leaving a description it saves the change, asked about the shares it goes back
// and saves nothing.
TEST(SurfaceDialog, AChangeIsSavedIntoItsOwnDescriptionOnlyWhenTheUserSaysSo) {
    const QH5ArchFile model = withWallAndGable();
    SurfaceDialog dialog(model, SurfaceKind::Wall, 2, nullptr);
    dialog.setVisible(true);
    type(dialog, "Namn", "Norr");
    EXPECT_EQ(dialog.draft().surfaces[1].Name, "Fasad") << "not yet in the model";
    {
        User user;
        user.answers("Nej");
        choose(dialog, "DataLista", 3);
        EXPECT_EQ(user.messages, QStringList{Strings(4042)});
    }
    EXPECT_EQ(dialog.draft().surfaces[1].Name, "Fasad");
    // The dialog now shows number 3, the gable, so this name belongs to index 2. "Ja" must store
    // it there although the wall is being chosen, and the wall then appears as "Fasad", its name
    // "Norr" having been dropped.
    type(dialog, "Namn", "Gavel väst");
    {
        User user;
        user.answers("Ja");
        choose(dialog, "DataLista", 2);
    }
    EXPECT_EQ(dialog.draft().surfaces[2].Name, "Gavel väst") << "into the one edited, not the one chosen";
    EXPECT_EQ(dialog.work().Name, "Fasad");

    // "Save" asks about shares of 0.2 + 1 = 1.2: Yes goes back unsaved, No saves all the same.
    dialog.choosePart(2);
    type(dialog, "ConstructPart", "1");
    dialog.addPart();
    type(dialog, "ConstructPart", "0,2");
    // Takes the new part into the description. work() now has three parts and the draft two, which
    // the sizes below tell apart after each answer.
    click(dialog, "SelParOk");
    EXPECT_TRUE(dialog.unsaved());
    {
        User user;
        user.answers("Ja");
        click(dialog, "Storit");
        EXPECT_EQ(user.messages, QStringList{Strings(4057)});
        EXPECT_EQ(user.icons, QList{QMessageBox::NoIcon}) << "a plain Yes/No box";
    }
    EXPECT_EQ(dialog.draft().surfaces[1].parts.size(), 2u);
    {
        User user;
        user.answers("Nej");
        click(dialog, "Storit");
    }
    EXPECT_EQ(dialog.draft().surfaces[1].parts.size(), 3u);
    EXPECT_FALSE(dialog.unsaved());
    EXPECT_EQ(dialog.part(), 1) << "saving shows the description afresh";
    // OK returns also when the user goes back to the shares, and leaves the change unsaved.
    dialog.choosePart(3);
    type(dialog, "ConstructPart", "0,5");
    EXPECT_TRUE(pressOkAndAnswer(dialog, "Ja"));
    EXPECT_EQ(dialog.draft().surfaces[1].parts[2].ConstructPart, 0.2f);
}

TEST(SurfaceDialog, ATypedPartCountIsKeptWithinItsLimitsAndBringsBackWhatItLeftOut) {
    SurfaceDialog dialog(withSurfaces(), SurfaceKind::Wall, 2, nullptr);
    dialog.setVisible(true);
    // Lowering the count cuts off the window part, but the dialog remembers it. Raising the count
    // to 3 brings that part back with its share of 0.2 and fills the third place with a new one.
    type(dialog, "ConstructNr", "1");
    ASSERT_EQ(dialog.work().parts.size(), 1u);
    EXPECT_TRUE(dialog.marked("ConstructNr"));
    type(dialog, "ConstructNr", "3");
    ASSERT_EQ(dialog.work().parts.size(), 3u);
    EXPECT_EQ(dialog.work().parts[1], (SurfacePart{2, SurfaceMeasure::Share, 0.2f})) << "as it was left out";
    EXPECT_EQ(dialog.work().parts[2], (SurfacePart{1, SurfaceMeasure::Rest, 0}))
        << "never held: construction 1";
    // The count is kept between 1 and 255: a typed 0 leaves one part and 300 gives 255. The text
    // in the box is not corrected, so it can differ from the real number of parts.
    type(dialog, "ConstructNr", "0");
    EXPECT_EQ(dialog.work().parts.size(), 1u);
    EXPECT_EQ(shownText(dialog, "ConstructNr"), "0") << "the box keeps what was typed";
    type(dialog, "ConstructNr", "300");
    EXPECT_EQ(dialog.work().parts.size(), 255u);
}

TEST(SurfaceDialog, APartIsAddedFromThePanelWithoutTouchingThePartShown) {
    SurfaceDialog dialog(withSurfaces(), SurfaceKind::Wall, 2, nullptr);
    dialog.setVisible(true);
    dialog.choosePart(2);
    // Opens the panel for a part that does not belong to the description yet. What is chosen and
    // typed goes to this new part until "SelParOk" appends it, so the second part must not change
    // in the meantime.
    click(dialog, Strings(4012));  // Add
    EXPECT_TRUE(dialog.adding());
    EXPECT_FALSE(control(dialog, "DataLista").isVisible()) << "the panel takes the window";
    choose(dialog, "ValLista", 1);
    click(dialog, Strings(4021));  // in m²
    type(dialog, "ConstructPart", "12");
    EXPECT_EQ(dialog.work().parts[1], (SurfacePart{2, SurfaceMeasure::Share, 0.2f}))
        << "the part shown stays";
    EXPECT_TRUE(dialog.marked("ConstructPart"));
    click(dialog, "SelParOk");
    EXPECT_FALSE(dialog.adding());
    ASSERT_EQ(dialog.work().parts.size(), 3u);
    EXPECT_EQ(dialog.work().parts[2], (SurfacePart{1, SurfaceMeasure::Area, 12}))
        << "the first construction too";
    EXPECT_EQ(dialog.part(), 3);

    // "Create a new one" lists the new construction, which OK then takes; what is chosen for it after the
    // construction window has closed still goes to the new part, not to the one shown.
    click(dialog, Strings(4012));
    User user;
    // The window for a new construction opens inside the click below, so its OK is prepared first.
    // The model has two constructions, and the new one is therefore listed as number 3.
    user.inDialog([](QDialog& constructions) { pressOk(constructions); });
    click(dialog, "NewConsruct");
    EXPECT_EQ(dialog.listedConstruction(), 3);
    EXPECT_FALSE(control(dialog, "NewConsruct").isVisible());
    EXPECT_TRUE(dialog.adding());
    // The choice comes after the construction window has closed but before the panel has. The
    // dialog must still know that it is adding, or the measure would be written to the third part,
    // which is the one shown.
    click(dialog, Strings(4019));  // takes all the other parts leave
    EXPECT_EQ(dialog.work().parts[2], (SurfacePart{1, SurfaceMeasure::Area, 12})) << "the part shown stays";
    click(dialog, "SelParOk");
    EXPECT_EQ(dialog.work().parts.back().ConstructMeasureType, SurfaceMeasure::Rest);
    EXPECT_EQ(dialog.work().parts.back().ConstructRef, 3);
}

TEST(SurfaceDialog, AChangeShowsYellowUntilAPartIsChosenOrItIsSaved) {
    const QColor yellow(255, 255, 0);
    SurfaceDialog dialog(withSurfaces(), SurfaceKind::Wall, 2, nullptr);
    dialog.setVisible(true);
    type(dialog, "Namn", "Norr");
    EXPECT_EQ(control(dialog, "Namn").palette().color(QPalette::Base), yellow);
    click(dialog, Strings(4021));  // in m²
    EXPECT_TRUE(dialog.marked("ConstructMeasureType"));
    EXPECT_TRUE(dialog.marked("ConstructNr")) << "the part list was rebuilt";
    // Choosing a part removes the yellow from the name although nothing has been saved in between,
    // so a white field is no proof of a saved name.
    dialog.choosePart(1);
    EXPECT_EQ(control(dialog, "Namn").palette().color(QPalette::Base), QColor(Qt::white));
    type(dialog, "Namn", "Söder");
    click(dialog, "Storit");
    EXPECT_FALSE(dialog.marked("Namn"));
    EXPECT_EQ(dialog.draft().surfaces[1].Name, "Söder");
}

TEST(SurfaceDialog, AnAdvancedDescriptionIsNamedWithItsKindAndNumber) {
    QH5ArchFile model = withSurfaces();
    SurfaceDialog dialog(model, SurfaceKind::Advanced, 0, nullptr);
    dialog.addSurface();
    // The base and the wall come first, so the new description has number 3. An advanced one gets
    // "(3)" between the kind and the number, where a wall has the kind and the number alone.
    EXPECT_EQ(dialog.draft().surfaces[2].Name, Strings(3529) + "(3) 3");
    // Built from the same model, which the first dialog has not changed, so here too the added
    // description is the third.
    SurfaceDialog walls(model, SurfaceKind::Wall, 2, nullptr);
    walls.addSurface();
    EXPECT_EQ(walls.draft().surfaces[2].Name, Strings(3531) + " 3");
}

TEST(SurfaceDialog, ShowsTheSumOfTheSharesAsTyped) {
    QH5ArchFile model = withSurfaces();
    model.surfaces[1].parts.push_back(SurfacePart{1, SurfaceMeasure::Share, 0.1f});
    SurfaceDialog dialog(model, SurfaceKind::Wall, 2, nullptr);
    // The part that takes the rest counts as 0. The sum is read before the dialog has been shown,
    // and it must be written as 0.3 with the user's decimal sign and no trailing digits from the
    // float sum.
    EXPECT_EQ(shownText(dialog, "ShareSum"), QString("0") + decimalSign() + "3") << "0 + 0.2 + 0.1";
}

TEST(BodyDialog, GivesTheLotsWidthWithTheUsersDecimalSign) {
    BuildingLot lot;
    lot.Lot_Width = 62.5f;
    CubeClass body;
    // Xo is the middle of the body: with a length of 10 it reaches 5 m to each side, and 60 + 5 =
    // 65 lies beyond the lot's 62.5.
    body.Xo = 60;  // its east edge at 65 m, beyond the lot
    body.Yo = 30;
    body.XL = 10;
    body.YL = 10;
    body.FasadDataRef(1) = 5;
    body.FasadDataRef(2) = 7;
    const std::optional<QString> fault = bodyFault(body, lot);
    ASSERT_TRUE(fault);
    // Just the end of the message is compared, so its wording is free to differ; the width has to
    // appear as 62.5 with the sign that the user's settings give.
    EXPECT_TRUE(fault->endsWith(QString("(62") + decimalSign() + "5m)")) << fault->toStdString();
}

// One record goes through the kinds in turn. The base sets a fixed temperature on the far side,
// that still holds after the switch to Advanced, and the wall then puts the outdoor air in its
// place.
TEST(SurfaceDialog, ABaseLiesAgainstAFixedTemperatureAndAWallAgainstTheOutdoorAir) {
    FasadeData surface;
    setSurfaceKind(surface, SurfaceKind::Base);
    EXPECT_EQ(surface.TempType, FarSide::Fixed);
    setSurfaceKind(surface, SurfaceKind::Advanced);
    EXPECT_EQ(surface.TempType, FarSide::Fixed);
    setSurfaceKind(surface, SurfaceKind::Wall);
    EXPECT_EQ(surface.TempType, FarSide::OutdoorDamped);
}

TEST(SurfaceDialog, ListsOnlyItsKindAndRefusesToRemoveAUsedDescription) {
    QH5ArchFile model = withSurfaces();
    CubeClass body;
    // A facade's reference is the number of the description plus 4, so 6 stands for number 2, the
    // wall. This use is what makes the removal below be refused with a message instead of a
    // question.
    body.FasadDataRef(1) = 2 + 4;  // facade 1 is the wall description
    model.Cube = {body};
    // Number 2 exists but is a wall, so a dialog for roofs shows none instead of a description of
    // another kind.
    SurfaceDialog wrongKind(model, SurfaceKind::Roof, 2, nullptr);
    EXPECT_EQ(wrongKind.shown(), 0);
    SurfaceDialog dialog(model, SurfaceKind::Wall, 2, nullptr);
    RecordedMessages messages;
    dialog.removeSurface(messages);
    EXPECT_EQ(dialog.draft().surfaces.size(), 2u);
    EXPECT_EQ(messages.told, QStringList{Strings(11570)});
    dialog.addSurface();
    EXPECT_EQ(dialog.shown(), 3);
    EXPECT_EQ(dialog.draft().surfaces[2].parts, model.surfaces[1].parts) << "the parts of the last wall";
}

// The text over the list can be typed in freely and need not agree with the description shown. The
// question then gives both names, so that the user can see that "Fasad" would go and not the
// "Gavel" that was typed.
TEST(SurfaceDialog, TheRemovalQuestionNamesATextTypedOverTheList) {
    const QH5ArchFile model = withWallAndGable();
    SurfaceDialog dialog(model, SurfaceKind::Wall, 2, nullptr);
    dialog.setVisible(true);
    type(dialog, "DataListaText", "Gavel");
    EXPECT_EQ(shownText(dialog, "DataLista"), "Gavel");
    EXPECT_EQ(dialog.shown(), 2) << "a typed name chooses nothing, though it is listed";
    EXPECT_EQ(dialog.work().Name, "Fasad") << "typing over the list renames nothing";
    RecordedMessages messages;
    messages.answer = Answer::No;
    dialog.removeSurface(messages);
    // Choosing it in the list shows its name again.
    choose(dialog, "DataLista", 2);
    messages.answer = Answer::Yes;
    dialog.removeSurface(messages);
    EXPECT_EQ(messages.asked, (QStringList{Strings(4052) + "Gavel" + Strings(4053) + "Fasad" + Strings(4049),
                                           Strings(4051) + "Fasad" + Strings(4049)}));
    ASSERT_EQ(dialog.draft().surfaces.size(), 2U);
    // With number 2 gone the gable moves from 3 to 2. The dialog keeps the number and so shows the
    // gable.
    EXPECT_EQ(dialog.shown(), 2) << "the one that moved into its place";
    EXPECT_EQ(shownText(dialog, "DataLista"), "Gavel");
}

TEST(LeakageDialog, AddsAnEmptyDescriptionAndOkRefusesAShownLeakageThatFallsWhenItIsColder) {
    LeakageDialog dialog(wallAndWindow(), 1, nullptr);
    dialog.addLeakage();
    EXPECT_EQ(dialog.shown(), 3);
    EXPECT_EQ(dialog.draft().Leakage[2].Name, "New Leakage Ref");
    EXPECT_EQ(dialog.draft().Leakage[2].Data1, 0.f);
    EXPECT_TRUE(pressOk(dialog)) << "0 and 0 is a leakage";

    QH5ArchFile model = wallAndWindow();
    model.Leakage[0].Data1 = 0.3f;  // above the 0.2 at 20 K colder
    LeakageDialog wrong(model, 1, nullptr);
    EXPECT_FALSE(pressOkAndAnswer(wrong));

    // "Spara" stores the descriptions as they stand, which a Cancel afterwards keeps; a wrong one is refused.
    LeakageDialog saving(wallAndWindow(), 1, nullptr);
    // Named with its class because the dialog's own show(), which takes a number, hides the one
    // without arguments.
    saving.QDialog::show();
    saving.addLeakage();
    click(saving, "StorIt");
    // Empty until "StorIt" has stored the descriptions, so it is tested before it is read. It
    // holds all three, the two of the model and the added one.
    ASSERT_TRUE(saving.saved());
    EXPECT_EQ(saving.saved()->Leakage.size(), 3u);
    LeakageDialog refused(model, 1, nullptr);
    refused.QDialog::show();
    User user;
    // The refusal is a message to be acknowledged, which has to be arranged before the click that
    // brings it up. Afterwards saved() is still empty: a wrong leakage stores nothing at all.
    user.acknowledges();
    click(refused, "StorIt");
    EXPECT_FALSE(refused.saved());
}
