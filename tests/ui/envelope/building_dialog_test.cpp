/*
 * Drives the building dialog, and the dialogs it opens, with simulated clicks, typing and answers,
 * then checks what reaches the project, what a save and reopening keep, and which messages are
 * told. Edits are steps, functions run inside an opened dialog; wrapped in confirmed or cancelled
 * they can be nested, a part's step inside the building's. Four of the tests share the table
 * partEdits, which pairs a part's button with an edit and a check of its result. Answers to
 * messages are queued on a User before the press that brings the messages up. Each test makes its
 * own workspace or project, so no stored state passes from one to the next.
 */
#include "ui/envelope/building_dialog.h"

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include <QPainter>
#include "climate/sites.h"
#include "core/units.h"
#include "platform/paths.h"
#include "printing/canvas/canvas.h"
#include "project/project.h"
#include "project/site_rule_data.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/building_type_dialog.h"
#include "ui/envelope/commands.h"
#include "ui/envelope/door_dialog.h"
#include "ui/envelope/heat_storage_dialog.h"
#include "ui/envelope/house_sketch.h"
#include "ui/envelope/roof_dialog.h"
#include "ui/envelope/summary_dialog.h"
#include "ui/envelope/wall_dialog.h"
#include "ui/kit/widgets.h"

using testing::ElementsAre;

namespace {

// Adds one linear bridge group. "Exist" is clicked only while it is checked, so the step can run
// twice on one envelope: an unconditional second click would switch the box on again.
// BridgesEditedFromTheRoofReachTheProject relies on this and ends with two bridges.
void addLinearBridge(QDialog& bridges) {
    if (control<QCheckBox>(bridges, "Exist").isChecked()) click(bridges, "Exist");
    open(bridges, "add1", confirmed([](QDialog& group) {
             type(group, "name", "Corner");
             type(group, "coefficient", "0,1");
             type(group, "size", "9");
             // The bridges row of partEdits reads this number back as the one for
             // EnvelopeSurface::Roof.
             type(group, "number0", "2");
         }));
}

/// The envelope as far as the file holds it: a bridge group's spread over the surfaces is not stored, and no
/// window shows it.
EnvelopeDraft storedPartOf(const Project& project) {
    // Works on a local draft, so the project passed in keeps its Detalj.
    EnvelopeDraft envelope = envelopeOf(project);
    // The outer loop goes over the bridge kinds, the inner one over the groups of a kind. Two
    // drafts that differ in nothing but Detalj then compare equal, which a comparison across a
    // save and reopening needs.
    for (auto& groups : envelope.thermalBridges.groups)
        for (BridgeGroup& group : groups) group.Detalj = {};
    return envelope;
}

// One row of the table: which button of the building dialog opens the part, what is done inside
// it, and how to see the result in a project. isIn has to be false for an untouched project,
// otherwise a true result after the OK proves nothing.
struct PartEdit {
    // The control's name in the building dialog, not its caption; also used as the trace text of a
    // failing round.
    const char* button;
    Step edit;
    // Asked of the project after the building's OK, and again after the file has been saved and
    // opened.
    std::function<bool(const Project&)> isIn;
};

// A row has to work on a fresh project and also after the rows above it, because
// ARefusedOkCommitsNothingAndKeepsWhatWasTyped runs them in turn within one building dialog.
// Decimals are typed with a comma in some rows and a point in others, and both must be read. The
// orientation row clicks one degree back from no turn, which is stored as 359 and not as -1.
const PartEdit partEdits[] = {
    {"walls", [](QDialog& d) { type(d, "uValue0", "0,31"); },
     [](const Project& p) {
         // Box 0 is typed but the north facade is checked, while the doors' row has box 3 for
         // north. A value that stayed on box 0's own facade would fail here. The edit must also
         // take off the facades' mark of standard values.
         return p.building.walls.Bv_Wall(Facade::North).uValue == 0.31F &&
                !p.building.Pl_stdkomp(StandardPart::Facades);
     }},
    {"windows", [](QDialog& d) { type(d, "area1", "7.5"); },
     [](const Project& p) { return p.building.windows.Bv_Window(Facade::West).area == 7.5F; }},
    {"windows",
     [](QDialog& d) {
         EXPECT_FALSE(control(d, "skf").isVisible());  // no facade is shaded yet
         // BenAd brings up a message that has to be answered with Ok. The button skf, hidden until
         // then, can be opened afterwards.
         clickAndAnswer(d, "BenAd", "Ok");
         open(d, "skf", confirmed([](QDialog& shading) { click(shading, "StdSel14"); }));
     },
     [](const Project& p) {
         // One preset was clicked. The two factors are sampled on a different facade each, so a
         // preset that reached a single facade, or filled just one of the two factors, would fail.
         const SolarProtection& shading = p.building.shading;
         return p.building.windows.Bl_Avskuggning(Facade::North) &&
                shading.facade(Facade::East).Bv_ShadeFaktorDir.summer == 0.88F &&
                shading.facade(Facade::West).Bv_ShadeFaktorDiff.summer == 0.71F;
     }},
    {"doors", [](QDialog& d) { type(d, "area3", "4"); },
     [](const Project& p) { return p.building.doors.Bv_PortArea(Facade::North) == 4; }},
    {"roof",
     [](QDialog& d) {
         type(d, "windowArea", "6");
         click(d, "heavyness2");
     },
     [](const Project& p) {
         // Nothing typed 0.0075: it is the number that the click on heavyness2 stores. The wall
         // dialog's test uses the same number for its class 2.
         return p.building.Bv_Roof.windows.area == 6 && p.building.Bv_Roof.heaviness == 0.0075F;
     }},
    {"ground",
     [](QDialog& d) {
         type(d, "area", "100");
         type(d, "uValue", "0,2");
         click(d, "BasementEnabled");
         type(d, "aboveArea", "20");
         type(d, "aboveU", "0,5");
         type(d, "belowArea", "40");
         type(d, "belowU", "0,25");
     },
     [](const Project& p) {  // 20 + 10 + 10 W/K over 160 m², of which the wall above ground faces the air
         // Traced: 100 × 0.2 = 20, 20 × 0.5 = 10 and 40 × 0.25 = 10 make 40 W/K over 100 + 20 + 40
         // = 160 m², so the U-value is 40 / 160 = 0.25. The air influence is the share of the wall
         // above ground, 10 / 40 = 0.25. That the two come out equal follows from these inputs,
         // not from a link between them.
         const Building& b = p.building;
         return b.Bv_Base.area == 160 && b.Bv_Base.uValue == 0.25F && b.Bv_BaseFloor_AirInfluence == 0.25F &&
                b.Bv_BasementWall.areaAboveGround == 20 && !b.Pl_stdkomp(StandardPart::Base);
     }},
    {"bridges", addLinearBridge,
     [](const Project& p) {
         // The size is checked before the first group is read, so an empty list gives false
         // instead of a read past its end.
         const auto& groups = p.thermalBridges.groups(BridgeKind::Linear);
         return groups.size() == 1 && groups[0].Name == "Corner" &&
                groups[0].NumberPerDirection(EnvelopeSurface::Roof) == 2;
     }},
    {"orientation", [](QDialog& d) { click(d, "VÄSTER"); },
     [](const Project& p) { return p.building.Omgivning.ByggnadsVinkel == 359; }},
};

// A press (or a double click) on a box as the user's mouse gives it.
void mouseOn(QDialog& dialog, const char* name, QEvent::Type kind = QEvent::MouseButtonPress) {
    QWidget& box = control(dialog, name);
    // The local and the global position describe the same point, 2 pixels inside the box. The
    // event goes straight to the box and is handled before sendEvent returns, which lets it live
    // on the stack. No release follows the press.
    QMouseEvent event(kind, QPointF(2, 2), box.mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
}

}  // namespace

// Runs three rounds for each part: part confirmed but building cancelled, part cancelled but
// building confirmed, and both confirmed. Only the last may change the envelope.
TEST(BuildingDialog, EditsOfAPartNeedBothOksAndSurviveTheFile) {
    for (const PartEdit& part : partEdits) {
        SCOPED_TRACE(part.button);
        TestWorkspace workspace;
        // A copy, not a reference, since the workspace's project is changed by the rounds below.
        const Project before = workspace.project();
        open(workspace, editBuilding,
             cancelled([&](QDialog& d) { open(d, part.button, confirmed(part.edit)); }));
        open(workspace, editBuilding,
             confirmed([&](QDialog& d) { open(d, part.button, cancelled(part.edit)); }));
        EXPECT_TRUE(envelopeOf(workspace.project()) == envelopeOf(before));
        // The single entry comes from the second round: a confirmed building dialog is noted even
        // though its part was cancelled, and the cancelled round left nothing.
        EXPECT_EQ(workspace.actions.size(), 1);

        open(workspace, editBuilding,
             confirmed([&](QDialog& d) { open(d, part.button, confirmed(part.edit)); }));
        EXPECT_TRUE(part.isIn(workspace.project()));
        // Taken after the edit and before the save, with Detalj reset, because the file does not
        // bring that back and the comparison below would otherwise fail for the bridges.
        const EnvelopeDraft edited = storedPartOf(workspace.project());
        workspace.saveAndOpen();
        EXPECT_TRUE(part.isIn(workspace.project()));
        EXPECT_TRUE(storedPartOf(workspace.project()) == edited);
    }
}

// The close box must count as a cancel at both levels. First a part is edited and closed while the
// building is confirmed; then the part is confirmed and the building itself is closed.
TEST(BuildingDialog, TheCloseBoxChangesNothingAndLeavesTheBuildingDialogInUse) {
    for (const PartEdit& part : partEdits) {
        SCOPED_TRACE(part.button);
        TestWorkspace workspace;
        const Project before = workspace.project();
        // Captures the row by reference, which holds because the step is used up within the same
        // turn of the loop.
        const Step closed = [&](QDialog& d) {
            part.edit(d);
            d.close();
        };
        open(workspace, editBuilding, confirmed([&](QDialog& d) {
                 open(d, part.button, closed);
                 EXPECT_TRUE(d.isEnabled());
                 open(d, part.button, cancelled(nothing));  // It still opens its parts.
             }));
        // The building's OK has run here, so the comparison is limited to the envelope. After the
        // close box further down, the whole project must equal the copy.
        EXPECT_TRUE(envelopeOf(workspace.project()) == envelopeOf(before));
        open(workspace, editBuilding, [&](QDialog& d) {
            open(d, part.button, confirmed(part.edit));
            d.close();
        });
        EXPECT_TRUE(workspace.project() == before);
    }
}

// Opening a dialog and pressing OK without an edit must not round, convert or reset a stored
// value.
TEST(BuildingDialog, OkEverywhereChangesNothing) {
    const Step okEverywhere = confirmed([](QDialog& building) {
        // Only the buttons of the table are used here. The windows stand in two rows and so are
        // opened and confirmed twice, which must be as harmless as once.
        for (const PartEdit& part : partEdits) open(building, part.button, confirmed(nothing));
        open(building, "roof",
             confirmed([](QDialog& roof) { open(roof, "SetParasol", confirmed(nothing)); }));
    });
    // Only the facades' mark of standard values goes, where the heaviness classes were shown: showing them
    // picks one.
    const auto afterOk = [](const Project& project) {
        EnvelopeDraft envelope = envelopeOf(project);
        // Pl_NoSimp off means that the walls dialog shows the classes. The same correction is
        // applied to the expected envelope and to the result; where the mark is already gone it
        // changes nothing.
        if (!envelope.building.walls.Pl_NoSimp) envelope.building.Pl_stdkomp(StandardPart::Facades) = false;
        return envelope;
    };
    TestWorkspace workspace;
    // A volume that no room height of three decimals gives back.
    workspace.change([](Project& project) { project.building.Bv_VOLYM = 1001; });
    // Taken after the volume was set to 1001, so that the odd volume is part of what must come
    // back unchanged.
    const EnvelopeDraft before = afterOk(workspace.project());
    open(workspace, editBuilding, okEverywhere);
    EXPECT_TRUE(envelopeOf(workspace.project()) == before);

    for (DefaultBuilding kind :
         {DefaultBuilding::General, DefaultBuilding::Apartments, DefaultBuilding::School}) {
        // A new workspace for each kind of default building, because the stored modes and marks
        // differ in what an OK could disturb.
        TestWorkspace other{kind};
        const EnvelopeDraft stored = afterOk(other.project());
        open(other, editBuilding, okEverywhere);
        // The kind is cast to a number for the failure text, since a scoped enumeration has no
        // stream output of its own.
        EXPECT_TRUE(envelopeOf(other.project()) == stored) << static_cast<int>(kind);
    }
}

TEST(BuildingDialog, EveryPartRefusesUnreadableInputAndKeepsWhatWasTyped) {
    // field takes the unreadable text. other takes a good value, which must still stand in its box
    // after the refusal.
    struct Case {
        const char *button, *field, *other;
    };
    for (const auto& [button, field, other] : {Case{"walls", "area0", "uValue0"},
                                               {"windows", "uValue0", "area0"},
                                               {"doors", "area0", "uValue0"},
                                               {"roof", "uValue", "windowArea"},
                                               {"ground", "uValue", "area"}}) {
        SCOPED_TRACE(button);
        TestWorkspace workspace;
        const Project before = workspace.project();
        open(workspace, editBuilding, confirmed([&](QDialog& building) {
                 open(building, button, cancelled([&](QDialog& d) {
                          type(d, other, "12,5");
                          // The text starts like a number, so a reading that stopped at the first
                          // strange character would take it as 0.3 and let the OK through.
                          type(d, field, "0,3x");
                          User user;
                          // Queued before the press, because the message comes up while pressOk is
                          // running and has to be answered before it can return.
                          user.acknowledges();
                          // A refused OK leaves the part's dialog open. That is why the boxes can
                          // still be read below, and why the surrounding step then leaves by
                          // Cancel.
                          EXPECT_FALSE(pressOk(d));
                          EXPECT_EQ(user.messages.size(), 1);
                          EXPECT_EQ(shownText(d, field), "0,3x");
                          EXPECT_EQ(shownText(d, other), "12,5");
                      }));
             }));
        EXPECT_TRUE(envelopeOf(workspace.project()) == envelopeOf(before));
    }
}

// Sets choices away from the plain figures, such as input modes, classes and shading presets,
// since these are the values a file format can drop without any number changing on screen.
TEST(BuildingDialog, InputModesAndChoicesSurviveTheFile) {
    TestWorkspace workspace;
    open(workspace, editBuilding, confirmed([](QDialog& d) {
             click(d, "FLOOR");
             click(d, "areaMode1");
             mouseOn(d, "voltext");  // the volume typed, the room height derived
             // Closes the areas panel before the next clicks. The panel covers the dialog while it
             // is open, and what lies under it is out of reach.
             click(d, "OK_AREAS");
             for (const char* choice : {"Tyngd3", "FlAsSurr"}) click(d, choice);
             open(d, "walls", confirmed([](QDialog& walls) {
                      for (const char* choice : {"areaMode2", "heavyness0", "uValueMode1"})
                          click(walls, choice);
                  }));
             open(d, "doors", confirmed([](QDialog& doors) { click(doors, "EqUval"); }));
             open(d, "roof", confirmed([](QDialog& roof) {
                      type(roof, "intshade", "0,2");
                      click(roof, "skugg_af");
                  }));
             open(d, "windows", confirmed([](QDialog& windows) {
                      for (const char* choice : {"solarFactorMode2", "skugg2", "RefFak2"})
                          click(windows, choice);
                      type(windows, "intshade", "0,3");
                      open(windows, "skf", confirmed([](QDialog& shading) { click(shading, "StdSel23"); }));
                  }));
         }));
    // Copied before the save, so that the comparison covers the whole building at once and not a
    // list of chosen fields.
    const Building edited = workspace.project().building;
    workspace.saveAndOpen();
    EXPECT_TRUE(workspace.project().building == edited);
}

TEST(BuildingDialog, NamesThePartsConfirmedInTheirOrder) {
    TestWorkspace workspace;
    const auto sameAreaAndU = [](const QString& area, const QString& uValue) {
        // Captures by value: the step runs after this helper has returned, when references to its
        // parameters would no longer be valid.
        return confirmed([=](QDialog& d) {
            clickAndAnswer(d, "areaMode0", "JA ");  // on the red-framed box
            type(d, "area0", area);
            type(d, "uValue0", uValue);
        });
    };
    // The windows are confirmed before the walls, and the note names Fönster before Fasad, so the
    // order is that of the confirmations and not a fixed one.
    open(workspace, editBuilding, confirmed([&](QDialog& building) {
             open(building, "windows", sameAreaAndU("10", "1,2"));
             open(building, "walls", sameAreaAndU("50", "0,3"));
             open(building, "roof", confirmed([](QDialog& roof) {
                      type(roof, "area", "100");
                      type(roof, "uValue", "0,2");
                  }));
             // The envelope's UA is worked out for the run, not shown here.
             EXPECT_EQ(building.findChild<QWidget*>("outerUA"), nullptr);
         }));
    // Named by the dialogs confirmed, in their order, in the words the backups have: a window first.
    EXPECT_THAT(workspace.actions, ElementsAre("Byggnadskonstruktion Fönster - Fasad - Tak"));
}

// Builds the dialogs directly on a draft with round figures, without the command, so that captions
// and derived texts can be compared word for word.
TEST(BuildingDialog, ItsButtonsAndLeakageFiguresReadAsTheyHaveAlwaysDone) {
    TestWorkspace workspace;
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    Building& building = envelope.building;
    // Off, so that the floor area set next is the one used, instead of one worked out from
    // storeys.
    building.Bv_NrFloor = false;
    building.Bv_Totalyta = 2000;
    building.Bv_VOLYM = 3000;
    // Leaves the ground floor out of the envelope area, which is then the roof's 400 m² and four
    // walls of 150 m², 1000 m² in all.
    building.Bl_FloorInEnvelope = false;
    building.Bv_Roof.area = 400;
    for (Facade facade : facades) building.walls.Bv_Wall(facade).area = 150;
    building.leakage = {0.5F, 1.0F};
    BuildingDialog dialog(envelope, workspace, nullptr);
    dialog.show();
    const std::pair<const char*, const char*> buttons[] = {
        {"walls", "&FASADER"},      {"windows", "F&ÖNSTER"},
        {"doors", "PO&RTAR"},       {"orientation", "O&rientering"},  // Alt+R too
        {"roof", "&TAK"},           {"ground", "&PLATTA MOT MARK"},
        {"bridges", "KÖLDBRYGGOR"}, {"summary", "Sammanställning av U-värden"}};
    // The captions include the ampersand that marks the Alt key, so moving a shortcut also fails
    // here.
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(control<QAbstractButton>(dialog, name).text(), caption);
    EXPECT_THAT(captionsIn(dialog), testing::Contains("[tim]")) << "the unit of an own time constant";
    // The reflectance and the two air changes go without a unit, and the flows they give in plain text.
    EXPECT_FALSE(captionsIn(dialog).contains("0–1"));
    EXPECT_FALSE(captionsIn(dialog).contains(Strings(7541)));
    EXPECT_EQ(control(dialog, "leakingexpl").foregroundRole(), QPalette::WindowText);
    // 0.5 air changes of 3000 m³ over an envelope of 1000 m² and a floor area of 2000 m², and twice that.
    EXPECT_EQ(shownText(dialog, "leakingexpl"),
              "motsvarar (0,42 l/s,m² omslutarea) eller (0,21 l/s,m² ATemp)");
    // Traced: 1.0 × 3000 m³ in an hour is 3000 / 3.6 = 833 l/s. Over 1000 m² that is 0.83 and over
    // 2000 m² 0.417, shown as 0,42. Half the air changes give 417 l/s, hence the 0,42 and 0,21 of
    // the line before.
    EXPECT_EQ(shownText(dialog, "leakfaktexpl"),
              "motsvarar (0,83 l/s,m² omslutarea) eller (0,42 l/s,m² ATemp)");

    // With the bridges not included, the wall dialog shows its button for changing them.
    envelope.thermalBridges.BridgesIncluded = false;
    WallDialog walls(envelope, workspace, nullptr);
    walls.show();
    EXPECT_EQ(control<QAbstractButton>(walls, "CooldbrigeChange").text(),
              "Ändra");  // the bridges of the walls

    BuildingTypeDialog type({}, nullptr);
    type.show();
    EXPECT_THAT(captionsIn(type), testing::IsSupersetOf({"Ok", "Avbryt"}));

    // Held to the end of the test, so both dialogs below are built and read while English is set,
    // and the Swedish captions expected of them must come through untranslated.
    const InEnglish english;  // these captions read the same in every language
    SummaryDialog summary(envelope, workspace, nullptr);
    summary.show();
    EXPECT_THAT(captionsIn(summary), testing::Contains("Återgå"));
    HeatStorageDialog storage(nullptr);
    storage.show();
    EXPECT_THAT(captionsIn(storage), testing::IsSupersetOf({"ok", "Avbryt", "minska antal", "öka antal"}));
    EXPECT_EQ(storage.windowTitle(), "Beräkna inre tyngd");
}

TEST(RoofDialog, LeavingABoxMarksTheRoofChangedAndTheNoteAlwaysSaysThatBridgesComeOnTop) {
    TestWorkspace workspace;
    // The first round presses OK straight away and must keep the mark. The second leaves a box
    // first and must lose it.
    for (const bool left : {false, true}) {
        EnvelopeDraft envelope = envelopeOf(workspace.project());
        // Set by hand, because a mark that was off from the start could not show whether leaving
        // the box took it off.
        envelope.building.Pl_stdkomp(StandardPart::Roof) = true;
        envelope.thermalBridges.BridgesIncluded = true;
        RoofDialog roof(envelope, workspace, nullptr);
        roof.show();
        QStringList labels;
        for (const QLabel* label : roof.findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains("Som det är valt nu tillkommer eventuella köldbryggor"));
        EXPECT_FALSE(control(roof, "CooldbrigeChange").isVisible());
        if (left) {
            // Nothing has been typed, so the leaving alone counts as the change. The event is sent
            // directly, without moving the focus to another box.
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(&control(roof, "glassShare"), &out);
        }
        ASSERT_TRUE(pressOk(roof));
        EXPECT_EQ(roof.draft().building.Pl_stdkomp(StandardPart::Roof), !left) << left;
        // The roof's own figures stay equal in both rounds; the mark is the only difference looked
        // for.
        EXPECT_EQ(roof.draft().building.Bv_Roof, envelope.building.Bv_Roof);
    }
}

// Showing the heaviness classes picks one, which counts as a change of the facades: an OK without an edit
// takes off their mark of standard values, even where the walls already have the heavy class's 0.0075. With
// the factors shown, an OK without an edit leaves the mark.
TEST(WallDialog, ShowingTheHeavinessClassesTakesOffTheFacadesStandardMark) {
    TestWorkspace workspace;
    for (const bool classes : {true, false}) {
        SCOPED_TRACE(classes);
        EnvelopeDraft envelope = envelopeOf(workspace.project());
        Walls& walls = envelope.building.walls;
        // Pl_NoSimp chooses between classes and factors. Class 2 and the walls' 0.0075 below
        // already agree, so the dialog's pick cannot change the heaviness, and a lost mark can
        // come only from the classes being shown.
        walls.Pl_NoSimp = !classes;
        walls.Pv_SimpVal = 2;
        for (Facade facade : facades) walls.Bv_Wall(facade).heaviness = 0.0075F;
        envelope.building.Pl_stdkomp(StandardPart::Facades) = true;
        WallDialog dialog(envelope, workspace, nullptr);
        dialog.show();
        ASSERT_TRUE(pressOk(dialog));
        EXPECT_EQ(dialog.draft().building.walls.Bv_Wall(Facade::North).heaviness, 0.0075F);
        EXPECT_EQ(dialog.draft().building.Pl_stdkomp(StandardPart::Facades), !classes);
    }
}

/// The building dialog of the project, shown with its floor area given by storeys.
std::unique_ptr<BuildingDialog> areaByStoreys(TestWorkspace& workspace) {
    // Returned through a pointer because a Qt dialog can be neither copied nor moved. The
    // workspace is passed on by reference and must outlive the dialog; both callers declare it
    // first.
    auto dialog = std::make_unique<BuildingDialog>(envelopeOf(workspace.project()), workspace, nullptr);
    dialog->show();
    click(*dialog, "FLOOR");
    // areaMode0 takes the area from storeys, while areaMode1, used by several tests, lets it be
    // typed.
    click(*dialog, "areaMode0");
    return dialog;
}

// Of room height and volume one is typed and the other derived from the floor area. The test walks
// through both roles and the ways to swap them, and each step starts from the figures the one
// before has left.
TEST(BuildingDialog, FloorAreaHeightAndVolumeFollowEachOther) {
    TestWorkspace workspace;
    const auto shown = areaByStoreys(workspace);
    BuildingDialog& dialog = *shown;
    type(dialog, "storeys", "2");
    type(dialog, "areaPerStorey", "50");
    type(dialog, "hpp", "2,55");
    // 2 storeys × 50 m² = 100 m², and 100 × 2.55 m = 255 m³ in the box below.
    EXPECT_EQ(shownText(dialog, "totyta"), "100");
    EXPECT_EQ(shownText(dialog, "voltext"), "255");

    click(dialog, "areaMode1");
    // Typing the area hides the storeys and their area.
    EXPECT_TRUE(control(dialog, "storeys").isHidden());
    EXPECT_TRUE(control(dialog, "areaPerStorey").isHidden());
    type(dialog, "totyta", "101");
    // 101 × 2.55 = 257.55, which rounding would show as 258.
    EXPECT_EQ(shownText(dialog, "voltext"), "257");  // cut, not rounded

    // A press on either box makes it the one typed, and the derived one stands in dark red.
    const QColor darkRed(128, 0, 0);
    const auto colourOf = [&](const char* name) {
        // Reads the colour set on the box itself. The lambda asks for the box by name at each
        // call, so it sees the palette of that moment.
        return control(dialog, name).palette().color(QPalette::Text);
    };
    EXPECT_EQ(colourOf("voltext"), darkRed);
    EXPECT_NE(colourOf("hpp"), darkRed);
    mouseOn(dialog, "voltext");
    EXPECT_EQ(colourOf("hpp"), darkRed);
    EXPECT_NE(colourOf("voltext"), darkRed);
    type(dialog, "voltext", "450");
    // The volume is the typed one now, so a new area changes the height and leaves the volume: 450
    // / 150 = 3.
    type(dialog, "totyta", "150");
    EXPECT_EQ(shownText(dialog, "hpp"), "3");
    type(dialog, "voltext", "300");
    EXPECT_EQ(shownText(dialog, "hpp"), "2");  // 300 m³ over 150 m²
    mouseOn(dialog, "hpp");
    EXPECT_EQ(colourOf("voltext"), darkRed);
    type(dialog, "hpp", "2,8");
    // With the height typed again the volume follows: 150 × 2.8 = 420.
    EXPECT_EQ(shownText(dialog, "voltext"), "420");

    // A double click on the volume gives 2.7 m over the floor area and the room height typed again; the
    // dialog has no other control for the mode or the standard height.
    mouseOn(dialog, "voltext");
    // A real double click reaches a box as a press and then a double-click event. The press makes
    // the volume the typed one, and this event has to undo that.
    mouseOn(dialog, "voltext", QEvent::MouseButtonDblClick);
    // 150 m² × 2.7 m = 405 m³. The red colour checked next shows that the volume is the derived
    // one again.
    EXPECT_EQ(shownText(dialog, "voltext"), "405");
    EXPECT_EQ(colourOf("voltext"), darkRed);
    EXPECT_EQ(dialog.draft().building.Bl_VolChange, false);
    EXPECT_EQ(dialog.findChild<QWidget*>("volumeMode0"), nullptr);
    EXPECT_EQ(dialog.findChild<QWidget*>("standardHeight"), nullptr);
    EXPECT_EQ(dialog.findChild<QWidget*>("storeyDialog"), nullptr);
}

// Zero storeys would make the floor area zero. The box shows what was typed, but the draft keeps
// the last good count until the OK tells the user.
TEST(BuildingDialog, RefusesNoStoreysAndKeepsTheAreaOfThoseBefore) {
    TestWorkspace workspace;
    const auto shown = areaByStoreys(workspace);
    BuildingDialog& dialog = *shown;
    type(dialog, "storeys", "3");
    type(dialog, "areaPerStorey", "200");
    type(dialog, "storeys", "0");
    // The area still stands at 3 × 200 = 600 after the 0 was typed.
    EXPECT_EQ(shownText(dialog, "totyta"), "600");
    User user;
    user.acknowledges();
    EXPECT_FALSE(pressOk(dialog));
    // Asserted rather than expected, because the next line reads the first message and must not
    // run on an empty list.
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].startsWith(Strings(15005) + "\n")) << user.messages[0].toStdString();
    // The refused 0 has not reached the draft either, which still holds the 3 storeys typed
    // before.
    EXPECT_EQ(dialog.draft().building.Bv_Floor.aboveGround, 3);
}

// The areas panel is part of the dialog, laid over its face. While it is up, the boxes beneath
// must be out of reach, and its own OK must refuse what cannot be read.
TEST(BuildingDialog, TheAreasPanelCoversTheDialogUntilItsOk) {
    TestWorkspace workspace;
    BuildingDialog dialog(envelopeOf(workspace.project()), workspace, nullptr);
    dialog.show();
    // The panel exists before it is shown, so one reference serves for the whole test.
    const QWidget& panel = control(dialog, "AREAS");
    EXPECT_FALSE(isOffered(&control(dialog, "totyta")));  // the main face has no area or volume box
    click(dialog, "AREOR  /   VOLYMER");
    EXPECT_EQ(panel.geometry(), dialog.rect());
    EXPECT_FALSE(isOffered(&control(dialog, "vink")));  // what it covers is out of reach
    click(dialog, "areaMode1");
    type(dialog, "totyta", "150");
    // The trailing letter makes the height unreadable, and this is what the panel's OK stumbles on
    // below.
    type(dialog, "hpp", "2,5x");
    {
        // What cannot be read is told while its box is in view.
        User user;
        user.acknowledges();
        click(dialog, "OK_AREAS");
        EXPECT_EQ(user.messages.size(), 1);
        EXPECT_TRUE(panel.isVisible());
    }
    type(dialog, "hpp", "2,5");
    click(dialog, "OK_AREAS");
    EXPECT_FALSE(panel.isVisible());
    // 150 m² × 2.5 m = 375 m³. The panel's OK has put it into the draft without the dialog's own
    // OK.
    EXPECT_EQ(dialog.draft().building.Bv_VOLYM, 375);
    EXPECT_TRUE(isOffered(&control(dialog, "vink")));
}

// What is typed and what is stored differ here: the dialog's OK converts the figures, and the file
// must bring the converted ones back.
TEST(BuildingDialog, OkDerivesHeatStorageAngleAndLeakageFactor) {
    TestWorkspace workspace;
    open(workspace, editBuilding, confirmed([](QDialog& d) {
             // The two other classes are clicked first, to see that the box for an own value is
             // hidden before Tyngd3 brings it up with 14 in it.
             click(d, "Tyngd2");
             click(d, "Tyngd1");
             EXPECT_TRUE(control(d, "EValIM").isHidden());  // shown only for an own value
             click(d, "Tyngd3");
             EXPECT_EQ(shownText(d, "EValIM"), "14");
             type(d, "EValIM", "10");
             type(d, "vink", "350");
             // The box turns 350 into the short way round, 350 − 360 = −10, while the project
             // below still gets 350.
             EXPECT_EQ(shownText(d, "vink"), "-10");
             type(d, "leaking", "1");
             type(d, "leakfakt", "1,5");
             type(d, "refl", "0,2");
         }));
    workspace.saveAndOpen();
    // Fetched after the reopening, so what is checked came from the file and not from the dialog.
    const Building& building = workspace.project().building;
    EXPECT_EQ(building.Lv_MaxStoreEffekt, 360'000);
    EXPECT_EQ(building.Omgivning.ByggnadsVinkel, 350);
    EXPECT_EQ(building.Kv_MarkReflektion, 0.2F);
    // The factor is worked out at OK from the two leakage figures 1 and 1.5, hence the tolerance
    // in place of an exact comparison.
    EXPECT_NEAR(building.leakage.Bv_Leakfakt, 11.18, 0.01);
}

// Each text is refused by the building's own OK, after edits of the parts have been confirmed.
// Neither those edits nor the other boxes may be lost while the dialog stays open, and none of
// them may reach the project once it is cancelled.
TEST(BuildingDialog, ARefusedOkCommitsNothingAndKeepsWhatWasTyped) {
    const std::pair<const char*, const char*> refused[] = {{"hpp", "2,7x"}, {"refl", "-1"}, {"totyta", "0"}};
    for (const auto& [field, text] : refused) {
        SCOPED_TRACE(field);
        TestWorkspace workspace;
        const Project before = workspace.project();
        open(workspace, editBuilding, cancelled([&](QDialog& d) {
                 // Gives the refusal something to lose: the draft now differs from the project in
                 // each part.
                 for (const PartEdit& part : partEdits) open(d, part.button, confirmed(part.edit));
                 click(d, "FLOOR");
                 // Makes the floor area a typed one, which the round with totyta needs.
                 click(d, "areaMode1");
                 click(d, "OK_AREAS");
                 type(d, "leakfakt", "0,9");
                 // The height and the area stand on the areas panel, so it is opened again for
                 // them, while the reflectance is typed on the main face. The string view makes
                 // this a comparison of text; two plain character pointers would compare
                 // addresses.
                 if (field != std::string_view("refl")) click(d, "FLOOR");
                 type(d, field, text);
                 User user;
                 user.acknowledges();
                 EXPECT_FALSE(pressOk(d));
                 EXPECT_EQ(shownText(d, "leakfakt"), "0,9");
             }));
        EXPECT_TRUE(workspace.project() == before);
    }
}

TEST(BuildingDialog, ATurnBeyond45DegreesIsToldOnceAndThenDroppedUntilTheDialogComesBack) {
    TestWorkspace workspace;
    BuildingDialog dialog(envelopeOf(workspace.project()), workspace, nullptr);
    dialog.show();
    // Types an angle, queues as many answers as messages are expected, and lets the box lose its
    // focus as by the Tab key. It returns what the box shows afterwards, so each line below reads
    // as one visit to the box.
    const auto leave = [&](const QString& typed, int messages) {
        type(dialog, "vink", typed);
        User user;
        for (int i = 0; i < messages; ++i) user.acknowledges();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&control(dialog, "vink"), &out);
        // A list of so many copies of the one text, which for 0 is the empty list. A message too
        // many fails just as a missing one does.
        EXPECT_EQ(user.messages, QStringList(messages, Strings(422))) << typed.toStdString();
        return shownText(dialog, "vink");
    };
    // Delivers events still waiting from show. An activation arriving later would make the dialog
    // tell its message anew and upset the counts below.
    QApplication::processEvents();
    EXPECT_EQ(leave("50", 1), "50");  // the box keeps what was typed
    // The same angle a second time is dropped without a word, and the turn goes back to 0 in the
    // box and in the draft.
    EXPECT_EQ(leave("50", 0), "0");
    EXPECT_EQ(dialog.draft().building.Omgivning.ByggnadsVinkel, 0);
    EXPECT_EQ(leave("350", 0), "-10");
    // −45 is the bound itself and still good, as is 350, which counts as a turn of −10.
    EXPECT_EQ(leave("-45", 0), "-45");
    EXPECT_EQ(leave("100", 1), "100");  // a good angle told it anew
    // Back from another window, a sub-dialog say
    for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        // Sent by hand, so that the round away and back does not depend on the window system.
        QEvent event(type);
        QApplication::sendEvent(&dialog, &event);
    }
    EXPECT_EQ(leave("100", 1), "100");  // and so does each activation
    // The message was told once since the activation, so the next angle out of range is dropped,
    // though it is another angle than the first.
    EXPECT_EQ(leave("-60", 0), "0");

    type(dialog, "vink", "70");
    {
        User quiet;
        // The focus reason is what tells a closing dialog from a user who leaves the box. The User
        // has no answers queued, since no message is expected.
        QFocusEvent closing(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(&control(dialog, "vink"), &closing);
    }
    EXPECT_EQ(shownText(dialog, "vink"), "70")
        << "the box losing its focus as the dialog closes checks nothing";
}

// One OK brings two messages in a fixed order, first the warning about the openings and then the
// question about the leakage. Neither stops the OK.
TEST(BuildingDialog, WarnsOfOversizedWindowsAndLevelsAFallingLeakage) {
    TestWorkspace workspace;
    open(workspace, editBuilding, [](QDialog& d) {
        open(d, "windows", confirmed([](QDialog& windows) { type(windows, "area1", "900"); }));
        type(d, "leaking", "2");
        User user;
        // Answers are used up in the order queued: the warning is acknowledged, the question gets
        // "Nej".
        user.acknowledges().answers("Nej");
        EXPECT_TRUE(pressOk(d));
        // value gives an empty string for a missing message, so the check fails cleanly where an
        // index would read past the list.
        EXPECT_TRUE(user.messages.value(0).startsWith("Fönster och portar är större"));
        EXPECT_EQ(user.messages.value(1), Strings(388) + '\n' + Strings(7543));
        // The warning carries the information sign; the question is asked plainly, with no sign.
        EXPECT_EQ(user.icons, QList({QMessageBox::Information, QMessageBox::NoIcon}));
    });
    // Only the first figure was typed as 2. After "Nej" the second stands at 2 as well, and the
    // last member, with no difference between the two, at 0.
    EXPECT_EQ(workspace.project().building.leakage, (Leakage{2, 2, 0}));
}

TEST(BuildingDialog, WarnsOfOversizedWindowsAlsoWhenAnotherValueIsRefused) {
    TestWorkspace workspace;
    open(workspace, editBuilding, [](QDialog& d) {
        open(d, "windows", confirmed([](QDialog& windows) { type(windows, "area1", "900"); }));
        // A value that only OK can refuse: a field refuses what it cannot take before OK looks at anything.
        click(d, "FLOOR");
        click(d, "areaMode1");
        // An area of 0 can be read, so the panel's OK lets it pass and the refusal is left to the
        // dialog's OK.
        type(d, "totyta", "0");
        click(d, "OK_AREAS");
        {
            User user;
            // Two answers: one for the warning about the openings, one for the refusal of the
            // area.
            user.acknowledges().acknowledges();
            EXPECT_FALSE(pressOk(d));
            ASSERT_EQ(user.messages.size(), 2);
            EXPECT_TRUE(user.messages[0].startsWith("Fönster och portar är större"));
        }
        // The refusal left the dialog open and this step is not wrapped in cancelled, so it has to
        // leave by itself.
        pressCancel(d);
    });
}

TEST(BuildingDialog, FlowsTypedForTheWholeBuildingKeepTheirSize) {
    using enum AirFlowUnit;
    // Twice the floor area and three times the volume
    const std::pair<AirFlowUnit, float> factors[] = {
        {l_s, 0.5}, {l_s_m2, 1}, {cfm_ft2, 1}, {AirChanges, 1.5}, {Percent, 1}};
    // The factors fit a flow held per square metre of floor. A total in l/s keeps its size over
    // twice the area by halving, 2 × 0.5 = 1. Air changes follow volume over area, 3 / 2, giving
    // 3. A flow given per area, or in percent, stays at 2.
    for (const auto& [unit, factor] : factors) {
        Project project;
        AirFlowSettings& flows = project.control(DayType::Weekend).flows;
        flows.Bv_MinFlow = 2;
        // The unit belongs to the input and has to be set beside the flow, because it decides how
        // the same stored 2 is treated.
        flows.Bv_FlowExcSort(FlowInput::Min) = unit;
        EnvelopeDraft draft = envelopeOf(project);
        draft.building.Bv_Totalyta *= 2;
        draft.building.Bv_VOLYM *= 3;
        // withEnvelope returns a project of its own, so the one the draft was made from still
        // holds the old area and volume.
        EXPECT_FLOAT_EQ(withEnvelope(project, draft).control(DayType::Weekend).flows.Bv_MinFlow, 2 * factor);
    }
}

TEST(BuildingDialog, AnAngleSetBackIsTakenAndASwapMovesWindowsAndDoors) {
    TestWorkspace workspace;
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    // Four different areas, so that a swap shows for each facade where its door came from.
    envelope.building.doors.Bv_PortArea = {1, 2, 3, 4};
    BuildingDialog dialog(envelope, workspace, nullptr);
    dialog.show();
    type(dialog, "vink", "20");
    // Zero must be taken as an angle like any other; read as "nothing entered" it would leave the
    // 20 standing.
    open(dialog, "orientation", confirmed([](QDialog& d) { type(d, "Vadestr", "0"); }));
    EXPECT_EQ(shownText(dialog, "vink"), "0");

    // The order is south, west, east, north. The first answer brings the east facade to the south:
    // the 3 moves to the front and the south's 1 goes to the west. The second does the same with
    // the west, and the third turns the house half round.
    const PerFacade<float> turned[] = {{3, 1, 4, 2}, {2, 4, 1, 3}, {4, 3, 2, 1}};
    for (int choice : {0, 1, 2}) {
        // Starts each round from the same envelope, otherwise the swaps would add up.
        dialog.draft() = envelope;
        open(dialog, "orientation", [&](QDialog& orientation) {
            type(orientation, "Vadestr", "30");
            EXPECT_EQ(control<QPushButton>(orientation, "byt").text(), "&Byt fasad");
            open(orientation, "byt", confirmed([&](QDialog& swap) {
                     // The question and its three answers are all the dialog says; it has no title.
                     EXPECT_EQ(swap.windowTitle(), "");
                     EXPECT_EQ(control<QRadioButton>(swap, "fasad0").text(), "&Öster fasad");
                     EXPECT_EQ(control<QRadioButton>(swap, "fasad2").text(), "Norr fasad");
                     click(swap, "fasad" + QString::number(choice));
                 }));
        });
        const Building& building = dialog.draft().building;
        EXPECT_EQ(building.doors.Bv_PortArea, turned[choice]);
        // The old south windows end up at facade 1, 2 or 3 for the answers 0, 1 and 2, as the 1
        // does in the rows of turned.
        EXPECT_EQ(building.windows.Bv_Window(Facade(choice + 1)),
                  envelope.building.windows.Bv_Window(Facade::South));
        EXPECT_EQ(building.Omgivning.ByggnadsVinkel, envelope.building.Omgivning.ByggnadsVinkel)
            << "an angle typed before the swap is not kept";
    }

    // The arrows stop at 45° either way.
    open(dialog, "orientation", confirmed([](QDialog& orientation) {
             type(orientation, "Vadestr", "44");
             // The counter is also called click and hides the function, hence the leading colons.
             // From 44 the first click gives 45, and the other two must change nothing.
             for (int click = 0; click < 3; ++click) ::click(orientation, "ÖSTER");
         }));
    EXPECT_EQ(dialog.draft().building.Omgivning.ByggnadsVinkel, 45);

    // A typed 60 is not drawn, the turn drawn before stays, and OK hands it to the building as typed.
    open(dialog, "orientation", confirmed([](QDialog& orientation) {
             type(orientation, "Vadestr", "10");
             // Grabbed as the reference for 10 degrees before the larger angle is typed.
             const QImage ten = control(orientation, "Picture").grab().toImage();
             type(orientation, "Vadestr", "60");
             EXPECT_EQ(shownText(orientation, "Vadestr"), "60");
             EXPECT_EQ(control(orientation, "Picture").grab().toImage(), ten);
             click(orientation, "VÄSTER");
             // One degree back from 60 is 59. The click starts from the typed angle, neither from
             // the 10 still drawn nor from the bound of 45.
             EXPECT_EQ(shownText(orientation, "Vadestr"), "59");
             type(orientation, "Vadestr", "60");
         }));
    EXPECT_EQ(dialog.draft().building.Omgivning.ByggnadsVinkel, 60);
}

// The bridges can be edited from two places, and both must work on the same draft. One bridge
// comes from each, so a roof dialog that began with the bridges of the project would leave only
// its own.
TEST(BuildingDialog, BridgesEditedFromTheRoofReachTheProject) {
    TestWorkspace workspace;
    open(workspace, editBuilding, confirmed([](QDialog& building) {
             open(building, "bridges", confirmed(addLinearBridge));
             open(building, "roof", confirmed([](QDialog& roof) {
                      open(roof, "CooldbrigeChange", confirmed(addLinearBridge));
                  }));
             // The step receives a plain dialog. The cast to BuildingDialog holds because that is
             // what editBuilding opens for an ordinary project.
             EXPECT_EQ(static_cast<BuildingDialog&>(building).draft().thermalBridges.TotalNrBridge(), 2);
         }));
    EXPECT_EQ(workspace.project().thermalBridges.TotalNrBridge(), 2);
}

TEST(BuildingDialog, PrintsTheSummaryOfTheEnvelopeBeingEditedAndKeepsIt) {
    const QTemporaryDir folder;
    const QString sheet = folder.filePath("summary.pdf");
    TestWorkspace workspace;
    open(workspace, editBuilding, cancelled([&](QDialog& building) {
             // A number unlikely to turn up by chance in the printed page, where it is searched
             // for as text.
             open(building, "roof", confirmed([](QDialog& roof) { type(roof, "area", "4321"); }));
             open(building, "summary", [&](QDialog& summary) {
                 User user;
                 // The choice of file is queued first, since the file dialog comes up within the
                 // click.
                 user.picksFile(sheet);
                 click(summary, "Skriv ut");
                 summary.reject();
             });
             // Printing and leaving the summary must not take the confirmed roof out of the draft.
             EXPECT_EQ(static_cast<BuildingDialog&>(building).draft().building.Bv_Roof.area, 4321);
         }));
    EXPECT_TRUE(textOfPdf(sheet).contains("4321"));
    EXPECT_TRUE(textOfPdf(sheet).contains("Sammanställning av U-värden"));  // the page's title
    // The building dialog was cancelled, so the printed figure existed in the draft alone.
    EXPECT_NE(workspace.project().building.Bv_Roof.area, 4321);
}

// Its OK gives back the whole building as it was opened, so nothing may store into the building while it is
// open: a pressure test beside it would be undone.
TEST(BuildingDialog, WaitsForItsAnswer) {
    TestWorkspace workspace;
    open(workspace, editBuilding, cancelled([](QDialog& d) { EXPECT_TRUE(d.isModal()); }));
}

TEST(BuildingDialog, GraphicInputIsLeftOnlyWithOk) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.BL_ArchFileUsed = true; });
    // The round with Cancel goes first. It leaves the flag set, so the second round starts from
    // the same state without another change.
    for (bool ok : {false, true}) {
        User user;
        // Two dialogs come after each other within one call: first the one offering numeric input,
        // then the building dialog, whose answer decides whether graphic input is left.
        user.inDialog([](QDialog& d) { click(d, "useNumericData"); })
            .inDialog(ok ? confirmed(nothing) : cancelled(nothing));
        editBuilding(nullptr, workspace);
        EXPECT_EQ(workspace.project().BL_ArchFileUsed, !ok);
    }
}

namespace {

/// The building type window that the command left open beside the main window.
QDialog& openBuildingType(Workspace& workspace) {
    // The command returns while its window stays open, so the window has to be looked up among the
    // application's top-level widgets.
    editBuildingType(nullptr, workspace);
    QDialog* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<BuildingTypeDialog*>(widget); dialog && dialog->isVisible())
            shown = dialog;
    // A reference cannot stand for "none", so a window that did not appear ends the test here with
    // a readable reason.
    if (!shown) throw std::runtime_error("no building type window");
    return *shown;
}

}  // namespace

TEST(BuildingTypeDialog, StoresKindApartmentsAndZone) {
    TestWorkspace workspace;
    QDialog& d = openBuildingType(workspace);
    EXPECT_FALSE(d.isModal()) << "it stands beside the other windows";
    // The kind is chosen before the flats are typed, because their box is visible only for a
    // dwelling.
    choose(d, "TypAvByggnad", 2);
    type(d, "AntLgt", "24");
    choose(d, "BBRKlimatZon", 1);
    EXPECT_TRUE(pressOk(d));
    workspace.saveAndOpen();
    // Read after the reopening. Row 2 of the list was the dwelling, and the 24 typed flats belong
    // to the same value.
    EXPECT_EQ(workspace.project().Bv_Byggnad_Typ, (BuildingUse{BuildingKind::Dwelling, 24}));
    EXPECT_EQ(workspace.project().site.Pl_ClimateZoneCode, LegacyClimateZone::North);
}

TEST(BuildingTypeDialog, AnUnspecifiedZoneKeepsTheOlderRulesZoneAndAnOfficeHidesTheFlats) {
    TestWorkspace workspace;
    // Gives the older rules a zone that differs from "unspecified", so that an overwritten one
    // would show.
    workspace.change([](Project& project) { project.legacyRules.BBRMinne.zone = 1; });
    QDialog& d = openBuildingType(workspace);
    choose(d, "TypAvByggnad", static_cast<int>(BuildingKind::Office));
    EXPECT_FALSE(control(d, "AntLgt").isVisible()) << "flats only for a dwelling";
    choose(d, "BBRKlimatZon", 0);
    EXPECT_TRUE(pressOk(d));
    EXPECT_EQ(workspace.project().Bv_Byggnad_Typ.kind, BuildingKind::Office);
    EXPECT_EQ(workspace.project().site.Pl_ClimateZoneCode, LegacyClimateZone::Unspecified);
    EXPECT_EQ(workspace.project().legacyRules.BBRMinne.zone, 1);
}

TEST(BuildingTypeDialog, ShowsTheZoneOfTheSiteAndTheFlatsOfTheHotWater) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    workspace.change([](Project& project) {
        project.site.climate = svebyIdentity(findSvebySite("Umeå"));
        // Called after the climate is set, so that the rule data follow the new site.
        SetSiteRuleData(project);
        // One flat here and nine in the hot water record below: the two differ so that it shows
        // which of them the dialog reads.
        project.Bv_Byggnad_Typ = {BuildingKind::Dwelling, 1};
        project.hotWaterRecord.Lägenh = 9;
        project.hotWaterRecord.Lägenhc = false;  // typed, so that the run does not count them from the area
    });
    QDialog& d = openBuildingType(workspace);
    // Västerbottens län is in the northern zone; the flats are the hot water's.
    EXPECT_EQ(control<QComboBox>(d, "BBRKlimatZon").currentIndex(), 1);
    EXPECT_EQ(control<QLineEdit>(d, "AntLgt").text(), "9");
    type(d, "AntLgt", "12");
    EXPECT_TRUE(pressOk(d));
    EXPECT_EQ(workspace.project().Bv_Byggnad_Typ.apartments, 12);
    // The count typed goes to both places, the building's use and the hot water, and the latter
    // stays marked as typed.
    EXPECT_EQ(workspace.project().hotWaterRecord.Lägenh, 12);
    EXPECT_FALSE(workspace.project().hotWaterRecord.Lägenhc);
}

TEST(DoorDialog, OneValueForAllAsksFirstAndOkGivesItToEveryFacade) {
    Doors doors;  // as in a new project: one U-value for all facades, an area for each
    doors.Bv_PortArea = {2, 3, 4, 6};
    // The south's 1.5 differs from the others, which are not shown while one U-value serves for
    // all. The OK has to overwrite them.
    doors.Bv_PortUVal = {1.5f, 1, 1, 1};
    DoorDialog dialog(doors, nullptr);
    dialog.show();
    EXPECT_FALSE(control(dialog, "uValue1").isVisible());
    EXPECT_TRUE(shownText(dialog, "EqUval") == Strings(1896));
    // "No" keeps the four areas, though the button already offers the way back; a second press asks again.
    click(dialog, "EqYta");
    // The question's buttons stand in the dialog itself, so they are clicked like its other
    // controls and no User is needed.
    click(dialog, "Nej");
    EXPECT_TRUE(control(dialog, "area1").isVisible());
    EXPECT_TRUE(shownText(dialog, "EqYta") == Strings(1896));
    click(dialog, "EqYta");
    EXPECT_TRUE(control(dialog, "Ja").isVisible());
    click(dialog, "Ja");
    EXPECT_FALSE(control(dialog, "area1").isVisible());
    // Switched off, the other facades show what they took when it was switched on; on again, the south's.
    type(dialog, "area0", "5");
    // Switches back to one area for each facade. The 5 typed meanwhile belongs to the south alone,
    // and the others still hold the south's 2 from the moment of "Ja".
    click(dialog, "EqYta");
    EXPECT_EQ(shownText(dialog, "area2"), "2");
    click(dialog, "EqYta");
    // Now the south's 5 is given out, and the OK finds it on all four facades.
    click(dialog, "Ja");
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().Bv_PortArea, (PerFacade<float>{5, 5, 5, 5}));
    // The U-values were not touched in this test. They become equal because the OK spreads the
    // value of the one visible box.
    EXPECT_EQ(dialog.draft().Bv_PortUVal, (PerFacade<float>{1.5f, 1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(dialog.draft().Bv_PortFlag.sameArea);
}

TEST(HouseSketch, PutsGroundFloorsWallsAndRoofWhereTheStoreysPlaceThem) {
    // Draws into a picture where one pixel is one unit of the sketch, so coordinates can be read
    // off directly. The grey ground colour is none of the colours checked, which keeps an
    // unpainted spot from passing.
    const auto drawn = [](float above, float below, bool attic) {
        Building building;
        building.Bv_Floor.aboveGround = above;
        building.Bv_Floor.belowGround = below;
        building.Bl_Vind = attic;
        QImage image(1000, 1000, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        DrawHouseSketch(Canvas(painter, QRectF(0, 0, 1000, 1000)), building);
        return image;
    };
    // The sketch counts y upwards from the bottom of the picture.
    const auto at = [](const QImage& image, double x, double y) {
        // Picture rows count downwards, so a height of 210 is row 790.
        return image.pixelColor(int(x), int(1000 - y));
    };
    const QColor white(Qt::white), brown(0x80, 0x40, 0x40), red(Qt::red), blue(Qt::blue), yellow(Qt::yellow),
        green(Qt::green), black(Qt::black);

    // One storey: ground to 200, floor at 210, eaves at 410, ridge at 560.
    const QImage one = drawn(1, 0, false);
    EXPECT_EQ(at(one, 500, 100), brown);
    EXPECT_EQ(at(one, 500, 210), red);
    EXPECT_EQ(at(one, 500, 300), white);
    EXPECT_EQ(at(one, 800, 300), blue);
    EXPECT_EQ(at(one, 200, 340), yellow) << "window mark from 310 to 370";
    EXPECT_EQ(at(one, 500, 410), green) << "eaves";

    // Five above, two below: the eaves stop at 750, storeys of 650/7; the ground reaches 100 + 1.5 storeys.
    const QImage seven = drawn(5, 2, false);
    // 650 / 7 is about 92.9. The ground then ends at 100 + 139.3 = 239.3, and the probes 10 below
    // and above lie at 229 and 249.
    const double storey = 650.0 / 7;
    EXPECT_EQ(at(seven, 100, 100 + 1.5 * storey - 10), brown);
    EXPECT_EQ(at(seven, 100, 100 + 1.5 * storey + 10), white);
    EXPECT_EQ(at(seven, 500, 100 + storey), black) << "a cellar floor";
    // Three storeys up is about 379, past the two cellar storeys and one above ground, where a
    // floor is drawn red and not black as in the cellar.
    EXPECT_EQ(at(seven, 500, 100 + 3 * storey), red);
    EXPECT_EQ(at(seven, 500, 750), green);
    // Whole pictures are compared, so storeys beyond 25 and 5 may not leave a trace anywhere.
    EXPECT_EQ(drawn(30, 7, false), drawn(25, 5, false)) << "drawn as 25 and 5";
    EXPECT_EQ(drawn(0, -2, false), one) << "drawn as 1 and 0";

    // The attic: a red eaves line and the attic's floor line at eaves + one storey.
    const QImage attic = drawn(1, 0, true);
    // The eaves line, green without an attic, turns red with one, and the green line moves up by a
    // storey's 200, from 410 to 610.
    EXPECT_EQ(at(attic, 500, 410), red);
    EXPECT_EQ(at(attic, 500, 610), green);
    EXPECT_EQ(at(attic, 700, 560), yellow) << "attic wall from 510 to 610";
}

TEST(BuildingDialog, EveryConfirmedPartIsNamedAmongTheBackupsChangedOrNot) {
    TestWorkspace workspace;
    // The roof is confirmed twice and stands twice in the note: it records confirmations in their
    // order, not the parts that differ.
    open(workspace, editBuilding, confirmed([](QDialog& building) {
             open(building, "roof", confirmed([](QDialog&) {}));   // nothing changed
             open(building, "doors", cancelled([](QDialog&) {}));  // not named
             open(building, "doors", confirmed([](QDialog&) {}));
             open(building, "roof", confirmed([](QDialog&) {}));
         }));
    EXPECT_THAT(workspace.actions, ElementsAre("Byggnadskonstruktion Tak - Port - Tak"));
}

TEST(EnvelopeDialogs, TheirCommandRowsReadAsTheirOwn) {
    TestWorkspace workspace;
    const EnvelopeDraft envelope = envelopeOf(workspace.project());
    // Holds functions that make the dialogs, so each dialog exists only during its own round. With
    // no parent given, the unique pointer below is the sole owner.
    const std::vector<std::pair<std::function<Dialog*()>, QStringList>> cases{
        {[&] { return new RoofDialog(envelope, workspace, nullptr); }, {"Ok", "Avbryt"}},
        {[&] { return new DoorDialog(envelope.building.doors, nullptr); }, {"ok", "Avbryt"}}};
    for (const auto& [make, expected] : cases) {
        const std::unique_ptr<Dialog> dialog(make());
        QStringList captions;
        for (const QAbstractButton* button : dialog->buttonBox()->buttons()) captions << button->text();
        // Compared without order, because Qt arranges a button box after the style of the
        // platform. The case of "Ok" and "ok" does count.
        EXPECT_THAT(captions, testing::UnorderedElementsAreArray(expected))
            << dialog->windowTitle().toStdString();
    }
}

TEST(WallDialog, ItsBridgeButtonReadsAndraWithNoNoteBesideIt) {
    TestWorkspace workspace;
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    for (bool included : {false, true}) {
        envelope.thermalBridges.BridgesIncluded = included;
        WallDialog dialog(envelope, workspace, nullptr);
        dialog.show();
        EXPECT_EQ(control<QPushButton>(dialog, "CooldbrigeChange").text(), "Ändra");
        // The button is there to change bridges that are not included. Its caption is checked in
        // both rounds, as a hidden button keeps its text.
        EXPECT_EQ(control(dialog, "CooldbrigeChange").isVisible(), !included);
        const QStringList captions = captionsIn(dialog);
        EXPECT_FALSE(captions.contains(Strings(3626)) || captions.contains(Strings(15137)))
            << captions.join(", ").toStdString();
    }
}

// From each dialog that opens it, the bridge editor stands beside it and closes with it.
TEST(ThermalBridgeDialog, StandsBesideEachOpenerAndClosesWithIt) {
    TestWorkspace workspace;
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    // The button that opens the editor from the wall dialog is hidden while bridges are included.
    envelope.thermalBridges.BridgesIncluded = false;
    const std::vector<std::pair<std::function<Dialog*()>, QString>> openers{
        {[&] { return new RoofDialog(envelope, workspace, nullptr); }, "CooldbrigeChange"},
        {[&] { return new WallDialog(envelope, workspace, nullptr); }, "CooldbrigeChange"},
        {[&] { return new BuildingDialog(envelope, workspace, nullptr); }, "bridges"}};
    for (const auto& [make, button] : openers) {
        const std::unique_ptr<Dialog> opener(make());
        opener->show();
        // A plain click and not open, because the editor does not hold up the caller: control
        // comes back while it stands there.
        click(*opener, button);
        // Found as a child of its opener, which is also what lets it go away together with it.
        auto* bridges = opener->findChild<ThermalBridgeDialog*>();
        ASSERT_NE(bridges, nullptr) << opener->windowTitle().toStdString();
        EXPECT_FALSE(bridges->isModal());
        EXPECT_TRUE(bridges->isVisible());
        // The editor is still read after this, so closing the opener may hide it but must not
        // delete it on the spot.
        opener->reject();
        EXPECT_FALSE(bridges->isVisible());
    }
}

TEST(HeatStorageDialog, DrawsTheTwoPartsAndTheCurveAloneOnItsHours) {
    // Ten pixels to an hour and to a kelvin: x from -1 to 25, y from 11 at the top to -1.
    QImage image(260, 120, QImage::Format_RGB32);
    // White lets each dark pixel found later be taken as drawn.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawHeatStorage(Canvas(painter, QRectF(0, 0, 260, 120)), std::log(2.0));  // halves each hour
    }
    // Looks at nine pixels around the point, so a thin line that lands one pixel off still counts.
    // Hour 2 at 2.5 K is x = 30, y = 85.
    const auto dark = [&](double hour, double kelvin) {
        const int x = int(std::lround((hour + 1) * 10)), y = int(std::lround((11 - kelvin) * 10));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(image.pixel(x + dx, y + dy)) < 128) return true;
        return false;
    };
    // Hours 0, 10 and 24 are the edges of the two boxes, the middle one shared by both.
    for (double hour : {0, 10, 24}) EXPECT_TRUE(dark(hour, 5)) << "an upright of the boxes at " << hour;
    // The middle of each box, checked at its lower and upper edge.
    for (double hour : {5, 17}) EXPECT_TRUE(dark(hour, 0) && dark(hour, 10)) << hour;
    EXPECT_TRUE(dark(2, 2.5)) << "10 K halved twice";
    // After ten halvings 10 / 1024, about 0.01 K, is left. One hour into the night the curve has
    // come back to about 5 K, at x = 120, y = 60.
    EXPECT_TRUE(dark(11, 10 + 10.0 / 1024 - 5)) << "the first night hour recovers half";
    // Nothing but the boxes and the curve: no axis, no numbers, no grid.
    for (int x = 0; x < 260; ++x)
        for (int y = 0; y < 120; ++y)
            if (x < 8 || x > 252 || y < 8 || y > 112) {
                // The boxes span 10 to 250 across and 10 to 110 down, and 2 pixels are allowed for
                // the width of the line. Asserted, so that a stray line stops at its first pixel
                // instead of failing for hundreds.
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            }
    // At hour 5 the curve is down to 10 / 32, about 0.3 K, so at 7 K there should be nothing but
    // white.
    EXPECT_FALSE(dark(5, 7)) << "inside the day box, above the curve";
}

TEST(BuildingDialog, AnEnvelopeWithoutAreaIsToldItsAreaAndAnOkNotesTheBuildingAlone) {
    TestWorkspace workspace;
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    // Small but not zero, so that the message has a figure to show.
    envelope.building.Bv_Roof.area = 0.05F;
    for (Wall& wall : envelope.building.walls.Bv_Wall) wall.area = 0;
    BuildingDialog dialog(envelope, workspace, nullptr);
    dialog.show();
    User user;
    user.acknowledges().acknowledges();  // the openings larger than their walls are told first
    EXPECT_FALSE(pressOk(dialog));
    // The area follows the words of the message with no blank of its own, and the unit follows it at once.
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_EQ(user.messages.last(), Strings(408) + "0,05m²\n" + Strings(409));
    // Leaves this dialog without an OK, so the list of actions checked below holds nothing from
    // it.
    dialog.reject();

    // With no part confirmed the note is the building's word and its blank.
    open(workspace, editBuilding, confirmed(nothing));
    EXPECT_THAT(workspace.actions, ElementsAre("Byggnadskonstruktion "));
}

TEST(BuildingDialog, ItsRefusalsAtOkAreToldAsInformation) {
    TestWorkspace workspace;
    struct Told {
        QString text;
        QMessageBox::Icon icon;
    };
    // Opens a dialog on the given envelope, applies the edit and presses OK, which must be
    // refused. count is the number of message boxes expected; their texts and icons are returned
    // in the order they came.
    const auto pressOkAndLook = [&workspace](const EnvelopeDraft& envelope,
                                             const std::function<void(QDialog&)>& edit, int count) {
        BuildingDialog dialog(envelope, workspace, nullptr);
        dialog.show();
        edit(dialog);
        QList<Told> told;
        User user;
        const auto look = [&told](QDialog& shown) {
            auto* box = qobject_cast<QMessageBox*>(&shown);
            // ASSERT leaves its function with a bare return, which works because this lambda
            // returns nothing. The outer one returns a list and therefore uses EXPECT.
            ASSERT_TRUE(box);
            told << Told{box->text(), box->icon()};
            // Accepting the box lets pressOk go on to the next message or back to the caller.
            box->accept();
        };
        for (int box = 0; box < count; ++box) user.inDialog(look);
        EXPECT_FALSE(pressOk(dialog));
        EXPECT_TRUE(dialog.isVisible());
        return told;
    };
    const EnvelopeDraft stored = envelopeOf(workspace.project());

    EnvelopeDraft small = stored;
    small.building.Bv_Roof.area = 0.05F;
    for (Wall& wall : small.building.walls.Bv_Wall) wall.area = 0;
    QList<Told> told = pressOkAndLook(
        small, [](QDialog&) {}, 2);
    ASSERT_EQ(told.size(), 2);  // the openings larger than their walls first, with the information sign
    EXPECT_EQ(told[0].text, Strings(7542));
    EXPECT_EQ(told[0].icon, QMessageBox::Information);
    EXPECT_EQ(told[1].text, Strings(408) + "0,05m²\n" + Strings(409));
    EXPECT_EQ(told[1].icon, QMessageBox::Information);

    // A negative reflectance is taken by its box and told at OK.
    told = pressOkAndLook(
        stored, [](QDialog& d) { type(d, "refl", "-0,1"); }, 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, Strings(411) + '\n' + Strings(412));
    EXPECT_EQ(told[0].icon, QMessageBox::Information);

    // A building stored without floor area is refused as one typed so: the year would divide by it.
    EnvelopeDraft noArea = stored;
    // Makes the stored 0 count as the floor area, instead of one taken from the storeys.
    noArea.building.Bv_NrFloor = false;
    noArea.building.Bv_Totalyta = 0;
    told = pressOkAndLook(
        noArea, [](QDialog&) {}, 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, Strings(413));
}

TEST(BuildingDialog, ShowsATurnOf315DegreesOrMoreAsTheTurnBackAndOtherAnglesAsTheyAre) {
    TestWorkspace workspace;
    const std::pair<float, QString> cases[] = {{350, "-10"},   {315, "-45"}, {700, "340"},
                                               {-350, "-350"}, {314, "314"}, {20, "20"}};
    // From 315 upwards 360 is taken off once: 350 gives −10, 315 gives −45, and 700 gives 340,
    // which is not turned back a second time. 314 and the negative angle stay as stored.
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        EnvelopeDraft envelope = envelopeOf(workspace.project());
        envelope.building.Omgivning.ByggnadsVinkel = stored;
        BuildingDialog dialog(envelope, workspace, nullptr);
        dialog.show();
        EXPECT_EQ(shownText(dialog, "vink"), shown);
    }
}

TEST(BuildingDialog, ExploringItsGroundButtonNamesEveryGroundConstruction) {
    // The presence of this file in the user's folder is what switches the exploring on. It is left
    // empty, so its content plays no part.
    QFile marker(QDir(userFolder()).filePath("Exploreing_qh5.txt"));
    ASSERT_TRUE(QDir().mkpath(userFolder()) && marker.open(QIODevice::WriteOnly));
    marker.close();
    TestWorkspace workspace;
    for (const bool english : {false, true}) {
        // Built only in the second round and destroyed at its end. The dialog is made after it, so
        // its captions are set in the language being checked.
        std::optional<InEnglish> language;
        if (english) language.emplace();
        BuildingDialog dialog(envelopeOf(workspace.project()), workspace, nullptr);
        EXPECT_EQ(control<QAbstractButton>(dialog, "ground").text(),
                  english ? "GROUND CONSTRUCTION" : "GRUNDKONSTRUKTION");
    }
    // Removed so that later tests do not run in the exploring mode. The loop above uses EXPECT and
    // not ASSERT, so a wrong caption does not skip this line.
    marker.remove();
}

// The inner volume is taken as typed, however small for its floor, and the year is calculated on it.
TEST(BuildingDialog, TheVolumeIsTakenAsTyped) {
    const struct {
        const char* area;
        const char* volume;
    } cases[] = {{"600", "0"}, {"600", "1"}, {"2000", "1620"}};
    // Even a volume of 0 is among the cases: it must be stored as it is, and the year must still
    // be calculated. The last case has less than a metre of height, 1620 / 2000 = 0.81.
    for (const auto& [area, volume] : cases) {
        SCOPED_TRACE(std::string(area) + " m², " + volume + " m³");
        TestWorkspace flats(DefaultBuilding::Apartments);
        open(flats, editBuilding, confirmed([&](QDialog& d) {
                 click(d, "FLOOR");
                 click(d, "areaMode1");
                 mouseOn(d, "voltext");  // the volume is typed, the room height follows
                 type(d, "totyta", area);
                 type(d, "voltext", volume);
                 click(d, "OK_AREAS");
             }));
        EXPECT_EQ(flats.project().building.Bv_Totalyta, QString(area).toFloat());
        EXPECT_EQ(flats.project().building.Bv_VOLYM, QString(volume).toFloat());
        // Asserted, because the next line reads through the result and must not do so when there
        // is none.
        ASSERT_TRUE(flats.run());
        EXPECT_TRUE(flats.run()->ruleCheck);
    }
}

TEST(BuildingDialog, ItsHiddenEnvelopeFiguresFollowActivationFloorAreaAndFacades) {
    // One facade with a window and a door, and a roof with roof windows; figures by hand.
    TestWorkspace workspace;
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    Building& b = envelope.building;
    b.Bv_NrFloor = false;
    b.walls.Bl_Wall = {FacadeInputMode::PerFacade, FacadeInputMode::PerFacade, FacadeInputMode::PerFacade};
    b.windows.Bl_Window.area = FacadeInputMode::PerFacade;
    b.doors.Bv_PortFlag = {};
    // Clears the four facades first, so that the south alone, filled in below, enters the sums.
    for (const Facade f : facades) {
        b.walls.Bv_Wall(f) = {.area = 0, .heaviness = 0.02F, .uValue = 0.5F};
        b.windows.Bv_Window(f) = {.area = 0, .uValue = 1};
        b.doors.Bv_PortArea(f) = 0;
        b.doors.Bv_PortUVal(f) = 1.5F;
    }
    // With a window of 10 and a door of 2, the opaque wall for the UA is 50 − 10 − 2 = 38 m². The
    // heaviness uses 50 − 10 = 40 m², with the door left in.
    b.walls.Bv_Wall(Facade::South).area = 50;
    b.windows.Bv_Window(Facade::South).area = 10;
    b.doors.Bv_PortArea(Facade::South) = 2;
    b.Bv_Roof.area = 100;
    b.Bv_Roof.uValue = 0.25F;
    b.Bv_Roof.heaviness = 0.05F;
    b.Bv_Roof.windows.area = 4;
    b.Bv_Roof.windows.uValue = 1.25F;

    // The three events checked work out the sum in different ways, and the last reuses the
    // openings' part from the first. The order of the steps therefore belongs to the expected
    // figures.
    BuildingDialog dialog(envelope, workspace, nullptr);
    dialog.show();
    const auto label = [&](const char* name) {
        const auto* shown = dialog.findChild<QLabel*>(name);
        // The labels are filled in though hidden. A missing one is reported here and gives an
        // empty text, so the comparison fails without reading through a null pointer.
        EXPECT_TRUE(shown && shown->isHidden()) << name;
        return shown ? shown->text() : QString();
    };
    const QString ua = Strings(1984), heaviness = Strings(397);
    EXPECT_EQ(ua, "UA - Fasad,Fönster o Tak  [W/°C]");
    EXPECT_EQ(heaviness, "Husets yttre tyngd");
    // Coming to the front: opaque 96 × 0.25 + 38 × 0.5 = 43, openings 4 × 1.25 + 2 × 1.5 + 10 × 1 = 18;
    // heaviness (0.05 × 100 + 40 × 0.02) / (96 + 40) = 0.04264…, cut.
    EXPECT_EQ(label("ua_text0"), ua + "61 W/°C");
    EXPECT_EQ(label("ua_text1"), heaviness + "0,042");

    // The floor area changed: the whole roof at its U-value, windows and doors in the one sum, 25 + 19 + 3
    // + 10.
    click(dialog, "FLOOR");
    type(dialog, "totyta", "120");
    // 100 × 0.25 = 25 for the roof, 38 × 0.5 = 19 for the wall, 2 × 1.5 = 3 for the door and 10 ×
    // 1 for the window make 57. The roof windows' own U-value plays no part in this sum.
    EXPECT_EQ(label("ua_text0"), ua + "57 W/°C");
    EXPECT_EQ(label("ua_text1"), heaviness + "0,042");
    click(dialog, "OK_AREAS");

    // The facades confirmed: 25 + 40 × 0.5 + 10 = 55 beside the openings' 18 kept; (5 + 0.8) / 140 =
    // 0.04142….
    open(dialog, "walls", confirmed([](QDialog&) {}));
    // The wall counts here with 40 m², the door left in. The openings' 18 come from the activation
    // and not from the sum of 57 in between, so 55 + 18 = 73.
    EXPECT_EQ(label("ua_text0"), ua + "73 W/°C");
    EXPECT_EQ(label("ua_text1"), heaviness + "0,041");
}
