#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/prepare/derived_inputs.h"
#include "engine/prepare/shading_factors.h"
#include "platform/files.h"
#include "printing/envelope/horizon_sheet.h"
#include "project/envelope/horizon/horizon_input.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/envelope/horizon/angle_help_dialog.h"
#include "ui/envelope/horizon/commands.h"
#include "ui/envelope/horizon/day_radiation_window.h"
#include "ui/envelope/horizon/horizon_calculation_notice.h"
#include "ui/envelope/horizon/horizon_dialogs.h"
#include "ui/envelope/horizon/horizon_part_dialog.h"

namespace {

/// Goes on from the simple dialog to the detailed one, or opens that where the horizon is a detailed one.
void inDetailed(TestWorkspace& workspace, const Step& step) {
    if (workspace.project().buildingHorizon.WorkingMode != HorizonMode::Simple) {
        open(workspace, editHorizon, step);
        return;
    }
    User user;
    user.inDialog([](QDialog& simple) { click(simple, "Detalj"); }).inDialog(step);
    editHorizon(nullptr, workspace);
    user.handleShownBeside();
    user.handleShownBeside();
}

void addWallInTheEast(QDialog& editor) {
    open(editor, "Add", confirmed([](QDialog& part) {
             type(part, "azimuth0", "-180");
             type(part, "azimuth1", "-1");
             type(part, "top0", "90");
             type(part, "top1", "90");
         }));
}

/// The edits, then an OK that takes the factors as they stand when it asks whether to calculate them: a new
/// horizon has never been calculated.
Step confirmedUncalculated(const Step& edit) {
    return [edit](QDialog& dialog) {
        edit(dialog);
        User user;
        user.answers("Nej");
        EXPECT_TRUE(pressOk(dialog));
        EXPECT_EQ(user.messages, QStringList{Strings(20801)});
    };
}

float directInSummer(const ShadingFactor& horizon, Direction direction) {
    return horizon.Factors(Radiation::Direct, direction, YearPeriod::Summer);
}

}  // namespace

/// The notices shown, by what they name, each as it was shown.
struct ShownNotices : QObject {
    QStringList names;
    QWidget* parent = nullptr;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (auto* notice = dynamic_cast<HorizonCalculationNotice*>(object);
            notice && event->type() == QEvent::Show) {
            names << notice->NameLabel->text();
            EXPECT_FALSE(notice->isModal());
            EXPECT_EQ(notice->parentWidget(), parent);
            EXPECT_EQ(notice->windowTitle(), "Form2");
        }
        return false;
    }
};

TEST(HorizonCalculationNotice, NamesEachHorizonBesideTheMainWindowWhileItIsWorkedOut) {
    Project project;
    project.buildingHorizon.reset();
    project.buildingHorizon.AddPart({0, {}, -180, 180, 15, 15, 0, 0, 1, 1, 1, 1});
    project.HeatingSystem.units.emplace_back().solar.UseHorisont = HorizonChoice::Collectors;
    QWidget main;
    ShownNotices shown;
    shown.parent = &main;
    qApp->installEventFilter(&shown);
    workOutHorizons(project, 57.7f, &main);
    EXPECT_EQ(shown.names, (QStringList{QString::fromUtf8("Beräkning av horisontskuggning"),
                                        QString::fromUtf8("Beräkning av horisontskuggning för solfångare")}));
    const StaleHorizons stale = staleHorizons(project, 57.7f);
    EXPECT_FALSE(stale.building || stale.collectors);
    shown.names.clear();
    workOutHorizons(project, 57.7f, &main);  // nothing left to work out
    EXPECT_TRUE(shown.names.isEmpty());
    qApp->removeEventFilter(&shown);
}

// -10 starts ten steps: step 5 fills half the bar and reads "5,000"; 256 hides the display and keeps the ten
// steps, so 7 fills seven tenths. Before any start a step fills the whole bar; -2.5 starts two steps. The
// stop flag stays down whatever is pressed.
TEST(HorizonCalculationNotice, ShowsTheStepsOfItsProgressOnItsBar) {
    HorizonCalculationNotice notice;
    notice.show();
    auto* display = notice.findChild<QWidget*>("Actvate");
    auto* step = notice.findChild<QLabel*>("ActV");
    auto* base = notice.findChild<QWidget*>("ActvBase");
    auto* bar = notice.findChild<QWidget*>("ActvC");
    ASSERT_TRUE(display && step && base && bar);
    base->setFixedWidth(200);
    QApplication::processEvents();
    std::int16_t steps = 0;
    SetAct(notice, 5, steps);
    EXPECT_EQ(bar->width(), 200) << "no steps started: the whole bar";

    display->hide();
    SetAct(notice, -10, steps);
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(display->isVisibleTo(&notice));
    EXPECT_EQ(bar->width(), 0);
    SetAct(notice, 5, steps);
    EXPECT_EQ(step->text(), "5,000");
    EXPECT_EQ(bar->width(), 100);
    SetAct(notice, 256, steps);
    EXPECT_FALSE(display->isVisibleTo(&notice));
    EXPECT_EQ(steps, 10);
    SetAct(notice, 7, steps);
    EXPECT_EQ(step->text(), "7,000");
    EXPECT_EQ(bar->width(), 140);

    SetAct(notice, -2.5f, steps);
    EXPECT_EQ(steps, 2);

    click(notice, "Stop");
    EXPECT_EQ(notice.RunV, 0) << "\"Stopp\" stops nothing";
}

TEST(HorizonDialogs, CancelChangesNothingAndASecondOkNothingMore) {
    TestWorkspace workspace;
    open(workspace, editHorizon, cancelled([](QDialog& d) { type(d, "Hights", "15"); }));
    EXPECT_TRUE(workspace.actions.isEmpty());
    EXPECT_TRUE(workspace.project() == TestWorkspace().project());

    open(workspace, editHorizon, confirmed([](QDialog& d) { type(d, "Hights", "15"); }));
    const ShadingFactor horizon = workspace.project().buildingHorizon;
    EXPECT_TRUE(horizon.EditData);
    EXPECT_EQ(workspace.actions.last(), "Horizontalshading 2");  // the run names the simple dialog
    // In December the sun stays below 15° in all of Sweden.
    EXPECT_EQ(horizon.Factors(Radiation::Direct, Direction::South, YearPeriod::Winter), 0);
    open(workspace, editHorizon, confirmed(nothing));
    EXPECT_TRUE(workspace.project().buildingHorizon == horizon);
}

// Each dialog names its horizon after its owner as it opens, in the same Swedish words in every language,
// also where a horizon file gave it a name of its own.
TEST(HorizonDialogs, BothNameTheirHorizonAfterItsOwnerInSwedish) {
    const InEnglish english;
    TestWorkspace workspace;
    open(workspace, editHorizon, confirmed([](QDialog& d) { type(d, "Hights", "15"); }));
    EXPECT_EQ(workspace.project().buildingHorizon.Name, "Horisont för byggnad");
    Project named = workspace.project();
    named.buildingHorizon.Name = "Stadsdel";  // as a horizon file names it
    named.buildingHorizon.WorkingMode = HorizonMode::Detailed;
    workspace.commit(named, "file");
    open(workspace, editHorizon, confirmed(addWallInTheEast));
    EXPECT_EQ(workspace.project().buildingHorizon.Name, "Horisont för byggnad");
    ShadingFactor collectors = named.buildingHorizon;
    User user;
    user.inDialog(confirmed(addWallInTheEast));
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, collectors));
    EXPECT_EQ(collectors.Name, "Horisont för solfångare");
}

// The button for the other kind of horizon stores the horizon as it stands, uncalculated and without a run,
// and the other dialog opens on it: a cancel there keeps what was stored, and the next calculation works it
// out. A 15° horizon shades the south facade from all of December's direct sun in Sweden, where the open
// horizon's factors, still stored, let it all through.
TEST(HorizonDialogs, ASwitchStoresTheHorizonAndACancelInTheOtherDialogKeepsIt) {
    TestWorkspace workspace;
    User user;
    user.inDialog([](QDialog& simple) {
            type(simple, "Hights", "15");
            click(simple, "Detalj");
        })
        .inDialog(cancelled(addWallInTheEast));
    editHorizon(nullptr, workspace);
    user.handleShownBeside();
    user.handleShownBeside();
    const ShadingFactor& stored = workspace.project().buildingHorizon;
    EXPECT_EQ(stored.WorkingMode, HorizonMode::Detailed);
    ASSERT_EQ(stored.Parts.size(), 1U);
    EXPECT_EQ(stored.Parts.front().TopAngleHigh, 15);
    EXPECT_TRUE(stored.EditData);
    EXPECT_TRUE(workspace.actions.isEmpty()) << "nothing was calculated";
    EXPECT_EQ(stored.Factors(Radiation::Direct, Direction::South, YearPeriod::Winter), 1);
    ShadingFactor worked = stored;
    updateShadingFactors(worked, workspace.climate().Latitude);
    EXPECT_EQ(worked.Factors(Radiation::Direct, Direction::South, YearPeriod::Winter), 0);

    // The next opening is the detailed dialog's; going back to a simple horizon stores it reset.
    user.inDialog([](QDialog& detailed) {
            EXPECT_NE(dynamic_cast<DetailedHorizonDialog*>(&detailed), nullptr);
            User asked;
            asked.answers("Ja");
            click(detailed, "Detalj");
        })
        .inDialog(cancelled([](QDialog& simple) { type(simple, "Hights", "20"); }));
    editHorizon(nullptr, workspace);
    user.handleShownBeside();
    user.handleShownBeside();
    const ShadingFactor& reset = workspace.project().buildingHorizon;
    EXPECT_EQ(reset.WorkingMode, HorizonMode::Simple);
    EXPECT_EQ(reset.Parts.front().TopAngleHigh, 0);
    EXPECT_FALSE(reset.EditData);
    EXPECT_TRUE(workspace.actions.isEmpty());

    // The collectors' horizon is stored the same way, in the draft that the caller holds.
    ShadingFactor collectors = workspace.project().collectorHorizon;
    user.inDialog([](QDialog& simple) {
            type(simple, "Hights", "15");
            click(simple, "Detalj");
        })
        .inDialog(cancelled(nothing));
    EXPECT_FALSE(editCollectorHorizon(nullptr, workspace, collectors));
    EXPECT_EQ(collectors.WorkingMode, HorizonMode::Detailed);
    EXPECT_EQ(collectors.Parts.front().TopAngleHigh, 15);
    EXPECT_TRUE(workspace.project().buildingHorizon == reset);
}

// A horizon holds 257 parts at most: with all of them, "Lägg till" says so and adds none.
TEST(HorizonDialogs, AFullHorizonTakesNoFurtherPart) {
    TestWorkspace workspace;
    ShadingFactor collectors = workspace.project().collectorHorizon;
    collectors.WorkingMode = HorizonMode::Detailed;
    for (int part = 1; part < 257; ++part) collectors.AddPart({.AngleLow = -180, .AngleHigh = -179});
    ASSERT_EQ(collectors.Parts.size(), 257U);
    User user;
    user.inDialog(cancelled([](QDialog& d) {
        User told;
        told.acknowledges();
        click(d, "Add");
        EXPECT_EQ(told.messages, QStringList{"En horisont kan ha högst 257 delar."});
        EXPECT_EQ(control<QTreeWidget>(d, "PointList").topLevelItemCount(), 257);
    }));
    EXPECT_FALSE(editCollectorHorizon(nullptr, workspace, collectors));
}

// The dialog stands beside the main window; its OK keeps what was changed in the project meanwhile.
TEST(HorizonDialogs, StandBesideTheMainWindowAndKeepWhatChangedMeanwhile) {
    TestWorkspace workspace;
    QWidget main;
    editHorizon(&main, workspace);
    auto* simple = main.findChild<SimpleHorizonDialog*>();
    ASSERT_NE(simple, nullptr);
    EXPECT_FALSE(simple->isModal());
    Project changed = workspace.project();
    changed.building.Bv_Totalyta = 1234;
    workspace.commit(changed, "elsewhere");
    type(*simple, "Hights", "15");
    pressOk(*simple);
    EXPECT_EQ(workspace.project().building.Bv_Totalyta, 1234);
    EXPECT_TRUE(workspace.project().buildingHorizon.EditData);
}

TEST(HorizonDialogs, PartsShadeTheirOwnSideAndSurviveTheFile) {
    TestWorkspace workspace;
    inDetailed(workspace, confirmed([](QDialog& d) {
                   addWallInTheEast(d);
                   click(d, "Simulate");
                   click(d, "PutToTheProgram3");
               }));
    workspace.saveAndOpen();
    const Project& project = workspace.project();
    EXPECT_EQ(project.buildingHorizon.WorkingMode, HorizonMode::Detailed);
    EXPECT_EQ(directInSummer(project.buildingHorizon, Direction::East), 0);
    EXPECT_EQ(directInSummer(project.buildingHorizon, Direction::West), 1);
    const MovableShade& east = project.building.shading.facade(Facade::East);
    EXPECT_EQ(east.Bv_ShadeFaktorDir, (ShadePoints{0, 0}));
    EXPECT_EQ(east.Bv_ShadeOnTemp, (ShadePoints{0, 20}));
}

TEST(HorizonDialogs, TypingAFactorTurnsToManualModeAndEveryRowCanBeHandedOver) {
    TestWorkspace workspace;
    inDetailed(
        workspace, confirmedUncalculated([](QDialog& d) {
            EXPECT_FALSE(control<QWidget>(d, "ManualMode").isVisibleTo(&d));
            // Before any calculation the factors are those that the protection would take: the
            // buttons act all the same.
            for (int row = 0; row <= 4; ++row)
                EXPECT_TRUE(control<QPushButton>(d, QString("PutToTheProgram%1").arg(row)).isEnabled());
            type(d, "ShFak4_3", "0,5");  // the north's direct sun in summer
            EXPECT_TRUE(control<QWidget>(d, "ManualMode").isVisibleTo(&d));
            EXPECT_FALSE(control<QWidget>(d, "Simulate").isVisibleTo(&d));
            click(d, "PutToTheProgram4");
        }));
    const MovableShade& north = workspace.project().building.shading.facade(Facade::North);
    EXPECT_EQ(north.Bv_ShadeFaktorDir, (ShadePoints{1, 0.5f}));
    EXPECT_EQ(north.Bv_ShadeOnTemp, (ShadePoints{0, 20}));
}

// The choice of factors typed by hand stands beside the tabs. Once a factor's box has had the focus, a
// calculation that changes that box's column turns to factors typed by hand; one that leaves it does not.
TEST(HorizonDialogs, ACalculationThatChangesTheColumnLastFocusedTurnsToManualMode) {
    TestWorkspace workspace;
    inDetailed(workspace, cancelled([](QDialog& d) {
                   EXPECT_FALSE(d.findChild<QTabWidget*>()->isAncestorOf(&control(d, "Manual")));
                   addWallInTheEast(d);
                   EXPECT_FALSE(control<QCheckBox>(d, "Manual").isChecked()) << "no box has had the focus";
                   QFocusEvent in(QEvent::FocusIn);
                   QApplication::sendEvent(&control(d, "ShFak2_3"), &in);  // the west's direct sun in summer
                   click(d, "Simulate");
                   EXPECT_FALSE(control<QCheckBox>(d, "Manual").isChecked()) << "the column stays as it was";
                   open(d, "Add", confirmed([](QDialog& part) {  // a wall in the west
                            type(part, "azimuth0", "1");
                            type(part, "azimuth1", "180");
                            type(part, "top0", "90");
                            type(part, "top1", "90");
                        }));
                   EXPECT_NE(shownText(d, "ShFak2_3"), "1,0000") << "the wall shades the west";
                   EXPECT_TRUE(control<QCheckBox>(d, "Manual").isChecked());
                   EXPECT_FALSE(control(d, "Simulate").isVisible());
               }));
}

// Every change of the parts calculates the factors again. Factors that do not belong to the parts, as those
// of a horizon that was taken without a calculation, are asked about at OK.
TEST(HorizonDialogs, PartChangesAreCalculatedAndOkAsksAboutFactorsThatAreNot) {
    TestWorkspace workspace;
    inDetailed(workspace, [](QDialog& d) {
        addWallInTheEast(d);
        EXPECT_EQ(shownText(d, "ShFak3_3"), "0,0000");   // the east's direct sun in summer
        EXPECT_FALSE(control(d, "Change").isVisible());  // no part is chosen after the change
        EXPECT_TRUE(pressOk(d));
    });
    EXPECT_EQ(directInSummer(workspace.project().buildingHorizon, Direction::East), 0);

    // The collectors' horizon, as it stands before the run has worked out its factors.
    ShadingFactor stale = workspace.project().buildingHorizon;
    stale.Parts[1].AngleHigh = 180;  // the wall runs on to the north, unknown to the factors
    stale.Actual = false;
    // Cancel stays in the dialog; No takes the factors as they stand.
    ShadingFactor taken = stale;
    User user;
    user.inDialog([](QDialog& d) {
        User asked;
        asked.answers("Avbryt").answers("Nej");
        EXPECT_FALSE(pressOk(d));
        EXPECT_TRUE(pressOk(d));
        EXPECT_EQ(asked.messages, QStringList(2, Strings(20801)));
    });
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, taken));
    EXPECT_EQ(directInSummer(taken, Direction::West), 1);
    // Yes calculates them before the horizon is taken.
    taken = stale;
    user.inDialog([](QDialog& d) {
        User asked;
        asked.answers("Ja");
        EXPECT_TRUE(pressOk(d));
    });
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, taken));
    EXPECT_LT(directInSummer(taken, Direction::West), 1);
    // So does picking a facade direction to view, whichever it is, and OK asks nothing.
    taken = stale;
    user.inDialog(confirmed([](QDialog& d) { click(d, "DirSt3"); }));
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, taken));
    EXPECT_LT(directInSummer(taken, Direction::West), 1);
}

// The base part's edges are shown as the horizon came, and nothing reads them back; "Check1" starts unticked
// whatever the horizon holds, and sets whether it is worked out by the outside method.
TEST(HorizonDialogs, ShowTheBasePartsEdgesAndSetTheOutsideMethodByCheck1) {
    TestWorkspace workspace;
    ShadingFactor collectors = workspace.project().collectorHorizon;
    collectors.WorkingMode = HorizonMode::Detailed;
    ShadingFactorData& base = collectors.Parts.front();
    base.TopAngleLow = 12;
    base.BottomAngleLow = 3;
    base.OpacTopAngleLow = 0.5F;
    base.OpacBottomAngleLow = 0.25F;
    collectors.DLL = true;
    collectors.Actual = false;
    User user;
    user.inDialog(confirmedUncalculated([](QDialog& d) {
        EXPECT_EQ(shownText(d, "GAV0"), "12");
        EXPECT_EQ(shownText(d, "GAV1"), "0,5");
        EXPECT_EQ(shownText(d, "GAV2"), "");
        EXPECT_EQ(shownText(d, "GAV3"), "0,25");
        EXPECT_EQ(shownText(d, "GLV0"), "3");
        type(d, "GAV0", "40");
        EXPECT_FALSE(control<QCheckBox>(d, "Check1").isChecked());
        EXPECT_EQ(control<QCheckBox>(d, "Coarse").text(), "Hogu");
        EXPECT_EQ(control<QCheckBox>(d, "Check1").text(), "Check1");
        click(d, "Check1");
        click(d, "Check1");
    }));
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, collectors));
    EXPECT_EQ(collectors.Parts.front().TopAngleLow, 12);
    EXPECT_FALSE(collectors.DLL);
}

// A click on a part offers its change, and its removal unless it is the base part; the removal shows the part
// before its OK removes it.
TEST(HorizonDialogs, ChosenPartsCanBeChangedAndRemoved) {
    TestWorkspace workspace;
    inDetailed(workspace, cancelled([](QDialog& d) {
                   addWallInTheEast(d);
                   EXPECT_FALSE(control(d, "Change").isVisible());
                   EXPECT_FALSE(control(d, "Del").isVisible());
                   auto& list = control<QTreeWidget>(d, "PointList");
                   list.setCurrentItem(list.topLevelItem(0));
                   EXPECT_TRUE(control(d, "Change").isVisible());
                   EXPECT_FALSE(control(d, "Del").isVisible());  // the base part stays
                   list.setCurrentItem(list.topLevelItem(1));
                   EXPECT_TRUE(control(d, "Del").isVisible());
                   QString description;
                   User user;
                   user.inDialog([&](QDialog& shown) {
                       description = shownText(shown, "PunktEditor_descript");
                       EXPECT_TRUE(pressOk(shown));
                   });
                   click(d, "Del");
                   EXPECT_EQ(description, "Ta bort värden för del nr 1");
                   EXPECT_EQ(list.topLevelItemCount(), 1);
                   EXPECT_EQ(shownText(d, "ShFak3_3"), "1,0000");  // calculated again without the wall

                   // A double click offers the removal of the base part too, which leaves the parts as they
                   // are and counts as an edit.
                   list.setCurrentItem(list.topLevelItem(0));  // the first click of the two
                   emit list.itemActivated(list.topLevelItem(0), 0);
                   EXPECT_TRUE(control(d, "Del").isVisible());
                   // The base part goes without a description of what is done to it.
                   const auto undescribed = [](QDialog& shown) {
                       EXPECT_EQ(shown.findChild<QWidget*>("PunktEditor_descript"), nullptr);
                   };
                   user.inDialog(cancelled(undescribed));
                   click(d, "Change");
                   user.inDialog(confirmed(undescribed));
                   click(d, "Del");
                   const ShadingFactor& edited = static_cast<DetailedHorizonDialog&>(d).draft().horizon;
                   EXPECT_EQ(edited.NrOfPart(), 0);
                   EXPECT_TRUE(edited.EditData && edited.Actual);
               }));
}

// A horizon reset, as a project from before 2009 opens with, already has the factors of its open sky:
// switched to the detailed dialog untouched, its OK asks nothing. A horizon never worked out is asked about.
TEST(HorizonDialogs, ASwitchUntouchedAsksOnlyAboutAHorizonNeverWorkedOut) {
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        TestWorkspace workspace;
        Project older = workspace.project();
        if (reset) older.buildingHorizon.reset();
        workspace.commit(older, "file");
        QStringList asked;
        inDetailed(workspace, [&asked, reset](QDialog& d) {
            User user;
            if (!reset) user.answers("Nej");
            EXPECT_TRUE(pressOk(d));
            asked = user.messages;
        });
        EXPECT_EQ(asked,
                  reset ? QStringList{} : QStringList{"Dina ändringar är inte beräknade. Vill du beräkna?"});
    }
}

// Any working mode but the simple horizon's is a detailed one, and the detailed dialog keeps it.
TEST(HorizonDialogs, TheDetailedDialogKeepsAnyModeButTheSimpleOne) {
    TestWorkspace workspace;
    ShadingFactor collectors = workspace.project().collectorHorizon;
    collectors.WorkingMode = static_cast<HorizonMode>(3);
    User user;
    user.inDialog([](QDialog& d) {
        EXPECT_NE(dynamic_cast<DetailedHorizonDialog*>(&d), nullptr);
        User asked;
        asked.answers("Nej");
        EXPECT_TRUE(pressOk(d));
    });
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, collectors));
    EXPECT_EQ(collectors.WorkingMode, static_cast<HorizonMode>(3));
}

// A new part starts with its sector and upper angles at 0, and the rest as the part editor showed it last.
TEST(HorizonDialogs, ANewPartStartsFromWhatTheEditorShowedLast) {
    TestWorkspace workspace;
    inDetailed(workspace, cancelled([](QDialog& d) {
                   open(d, "Add", cancelled([](QDialog& part) {
                            EXPECT_EQ(shownText(part, "bottomOpacity0"), "1");
                            type(part, "azimuth0", "-40");
                            type(part, "bottom0", "5");
                            type(part, "bottomOpacity0", "0,5");
                        }));
                   open(d, "Add", cancelled([](QDialog& part) {
                            EXPECT_EQ(shownText(part, "NameS"), "Ny del");
                            EXPECT_EQ(shownText(part, "azimuth0"), "0");
                            EXPECT_EQ(shownText(part, "bottom0"), "5");
                            EXPECT_EQ(shownText(part, "bottomOpacity0"), "0,5");
                        }));
               }));
}

TEST(HorizonDialogs, TypedFactorsAreKeptAndUsed) {
    TestWorkspace workspace;
    inDetailed(workspace, confirmedUncalculated([](QDialog& d) {
                   EXPECT_EQ(shownText(d, "ShFak0_0"), "1,0000");  // with all four decimals
                   EXPECT_FALSE(control(d, "Del").isVisible());    // the base part cannot be removed
                   EXPECT_TRUE(control(d, "Simulate").isVisible());
                   type(d, "ShFak1_3", "0,4");
                   EXPECT_FALSE(control(d, "Simulate").isVisible());  // typed factors are not calculated
               }));
    workspace.saveAndOpen();
    const ShadingFactor& horizon = workspace.project().buildingHorizon;
    EXPECT_TRUE(horizon.Manual && horizon.EditData);
    EXPECT_EQ(directInSummer(horizon, Direction::South), 0.4F);
}

// A horizon is saved over a file that is there, without a question: the dialog takes no new name.
TEST(HorizonDialogs, AFileBringsTheHorizonBackAndADamagedOneChangesNothing) {
    const QTemporaryDir folder;
    const QString good = folder.filePath("good.txt");
    const QString cut = folder.filePath("cut.txt");
    writeFile(good, "an older horizon");
    TestWorkspace workspace;
    inDetailed(workspace, cancelled([&](QDialog& d) {
                   addWallInTheEast(d);
                   click(d, "Simulate");
                   User user;
                   user.inDialog([](QDialog& dialog) {
                       const auto& files = static_cast<QFileDialog&>(dialog);
                       EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
                       EXPECT_TRUE(files.testOption(QFileDialog::DontConfirmOverwrite));
                       dialog.reject();
                   });
                   user.picksFile(good);
                   click(d, "Save");
                   click(d, "Save");
               }));
    ASSERT_NE(readFile(good), "an older horizon");
    writeFile(cut, readFile(good).left(60));

    ShadingFactor collectors = workspace.project().collectorHorizon;
    collectors.WorkingMode = HorizonMode::Detailed;
    User user;
    user.inDialog(confirmed([&](QDialog& d) {
        User reader;
        reader.answers("Ja").picksFile(good).answers("Ja").picksFile(cut).acknowledges();
        click(d, "Load");
        click(d, "Load");
    }));
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, collectors));
    EXPECT_EQ(collectors.NrOfPart(), 1);
    EXPECT_EQ(directInSummer(collectors, Direction::East), 0);
    EXPECT_TRUE(workspace.actions.isEmpty());
}

// A horizon read from a file replaces the one edited whole, its kind too: one saved from a simple horizon is
// a simple one after OK.
TEST(HorizonDialogs, AFileSavedFromASimpleHorizonBringsItBackSimple) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("enkel.txt");
    ShadingFactor simple;
    simple.reset();
    setSimpleHorizonAngle(simple, 15);
    ASSERT_EQ(simple.WorkingMode, HorizonMode::Simple);
    saveHorizon(path, simple);
    TestWorkspace workspace;
    ShadingFactor collectors = workspace.project().collectorHorizon;
    collectors.WorkingMode = HorizonMode::Detailed;
    User user;
    user.inDialog(confirmedUncalculated([&](QDialog& d) {  // its angle was typed, not calculated
        User reader;
        reader.answers("Ja").picksFile(path);
        click(d, "Load");
    }));
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, collectors));
    EXPECT_EQ(collectors.WorkingMode, HorizonMode::Simple);
    EXPECT_EQ(collectors.Parts.front().TopAngleHigh, 15);
}

// Reading a horizon file lets the climate files' dialog start in that folder too, unless its entry keeps its
// own folder.
TEST(HorizonDialogs, ReadingAFileTakesTheClimateFolderAlongWhereItsEntryAllows) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("horisont.txt");
    writeFile(path, {});
    TestWorkspace workspace;
    inDetailed(workspace, cancelled([&](QDialog& d) {
                   User user;
                   user.picksFile(path);
                   click(d, "Save");
               }));
    AdressSpec& climate = workspace.settings().folders(FileKind::Climate);
    for (const bool update : {false, true}) {
        climate.Dir = "/klimat/";
        climate.Update = update;
        inDetailed(workspace, cancelled([&](QDialog& d) {
                       User user;
                       user.answers("Ja").picksFile(path);
                       click(d, "Load");
                   }));
        EXPECT_EQ(climate.Dir, update ? folderPart(path) : QString("/klimat/")) << update;
    }
}

TEST(HorizonDialogs, OkSpreadsTheCollectorsFactorsOverTheClasses) {
    TestWorkspace workspace;
    ShadingFactor collectors = workspace.project().collectorHorizon;
    collectors.WorkingMode = HorizonMode::Detailed;
    User user;
    user.inDialog(
        confirmedUncalculated([](QDialog& d) { type(d, "ShFak1_1", "0"); }));  // direct south in winter
    ASSERT_TRUE(editCollectorHorizon(nullptr, workspace, collectors));
    // The coldest classes take the first period's factor, the warmest the second's.
    const auto south = [&](int c) { return collectors.ClassFactors(Radiation::Direct, Direction::South, c); };
    EXPECT_EQ(south(-100), 1);
    EXPECT_EQ(south(100), 0);
}

TEST(HorizonDialogs, AsksUnderItsOwnTitlesBeforeTheDetailedHorizonIsReplaced) {
    TestWorkspace workspace;
    QStringList titles;
    inDetailed(workspace, cancelled([&](QDialog& d) {
                   const auto seen = [&](QDialog& window) {
                       titles << window.windowTitle();
                       window.reject();
                   };
                   User user;
                   user.inDialog(seen).inDialog(seen).inDialog(seen);
                   click(d, "Load");
                   click(d, "Detalj");
                   click(d, "Save");
               }));
    EXPECT_EQ(titles, (QStringList{"Förenklad", "Förenklad", "Hämta horisont"}));
}

TEST(AngleHelpDialog, GivesTheAnglesFromTopMiddleAndGround) {
    AngleHelpValues values;
    AngleHelpDialog dialog(nullptr, values, true);
    dialog.show();
    EXPECT_EQ(shownText(dialog, "fromMiddle"), "Vinkel är 26,6 grader");
    EXPECT_EQ(shownText(dialog, "fromGround"), "Vinkel är 45,0 grader");
    type(dialog, "Shaddowheight", "10");
    EXPECT_EQ(shownText(dialog, "fromTop"), "Vinkel är -36,9 grader");
    type(dialog, "Distance", "0");
    for (const char* from : {"fromMiddle", "fromTop", "fromGround"})
        EXPECT_EQ(shownText(dialog, from), "Vinkel är 90,0 grader") << from;
}

// The detailed dialog's button only shows the help: the captions read "Vinkel" until a box changes or the
// help is clicked, while the simple dialog's works them out at once.
TEST(AngleHelpDialog, TheDetailedDialogsHelpKeepsItsCaptionsUntilABoxChanges) {
    {
        AngleHelpValues values;
        AngleHelpDialog dialog(nullptr, values, false);
        dialog.show();
        EXPECT_EQ(shownText(dialog, "fromTop"), "Vinkel");
        type(dialog, "Distance", "40");
        EXPECT_EQ(shownText(dialog, "fromTop"), "Vinkel är 0,0 grader");
    }
    AngleHelpValues values;
    AngleHelpDialog dialog(nullptr, values, false);
    dialog.show();
    mouse(dialog, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(shownText(dialog, "fromMiddle"), "Vinkel är 26,6 grader");
}

TEST(AngleHelpDialog, KeepsWhatWasTypedWhileItsHorizonDialogIsOpen) {
    TestWorkspace workspace;
    open(workspace, editHorizon, cancelled([](QDialog& d) {
             open(d, "angleHelp", cancelled([](QDialog& help) { type(help, "Distance", "10"); }));
             open(d, "angleHelp", cancelled([](QDialog& help) {
                      EXPECT_EQ(shownText(help, "Distance"), "10");
                      EXPECT_EQ(shownText(help, "fromMiddle"), "Vinkel är 63,5 grader");  // atan(20 / 10)
                  }));
         }));
}

// The horizon dialogs' fixed words, spelled right: "Horisontell", "höjdvinkel", "de horisontella vinklar",
// "delar. Lägg", "en förenklad", "avancerade" and "fortsätta".
TEST(HorizonDialogs, TheirFixedWordsAreSpeltRight) {
    EXPECT_EQ(Strings(621), "Horisontell");
    EXPECT_EQ(Strings(21244), "Horisontell");  // the facade option of the detailed dialog
    EXPECT_EQ(Strings(21262), "Använd en förenklad horisont");
    EXPECT_TRUE(Strings(21252).startsWith("Här anges de horisontella vinklar som hindret"));
    EXPECT_EQ(Strings(21253), "Här anges den övre höjdvinkel som hindret för solstrålning har.");
    EXPECT_EQ(Strings(21254), "Här anges den nedre höjdvinkel som hindret för solstrålning har.");
    EXPECT_TRUE(Strings(21263).contains("olika delar. Lägg till"));
    for (const int question : {21281, 21282}) {
        EXPECT_TRUE(Strings(question).startsWith("De data som är inlagda i den avancerade horisonten"));
        EXPECT_TRUE(Strings(question).endsWith("Vill du fortsätta?"));
    }
}

// Saving a horizon checks the boxes first: a factor that cannot be read stops it before the file dialog.
TEST(HorizonDialogs, SavingChecksTheBoxesFirst) {
    TestWorkspace workspace;
    inDetailed(workspace, cancelled([](QDialog& d) {
                   type(d, "ShFak1_1", "0,4x");
                   User user;
                   user.answers();  // the box's complaint; a file dialog after it would fail the test
                   click(d, "Save");
                   EXPECT_EQ(user.messages.size(), 1);
               }));
}

// The printout's captions are Swedish in every language, a caption for each column and "Vinkel" under the
// start and the stop; a table longer than the room above the diagram pushes the diagram down, never under
// its rows.
TEST(HorizonSheet, KeepsItsSwedishCaptionsAndALongTableOffTheDiagram) {
    const InEnglish english;
    TestWorkspace workspace;
    ShadingFactor horizon;
    horizon.reset();
    horizon.Name = QStringLiteral("Stadsdel");
    for (int n = 1; n <= 30; ++n)
        horizon.AddPart({1, n == 30 ? QStringLiteral("Sista") : QStringLiteral("Hus"), -100, -40, 20, 35, 5,
                         5, 0.9F, 0.9F, 0.3F, 0.3F});
    const QList<PrintedWord> words =
        printedWords(workspace, [&](PrintJob& job) { printHorizon(job, horizon, 59.3F, false); });
    const auto count = [&words](const QString& text) {
        return std::ranges::count_if(words, [&](const PrintedWord& w) { return w.text == text; });
    };
    for (const char* caption : {"Nr", "Namn", "Start", "Stopp", "HögTäthet", "LågTäthet"})
        EXPECT_GE(count(caption), 1) << caption;
    EXPECT_GE(count(QStringLiteral("Vinkel")), 2);
    EXPECT_GE(count(QStringLiteral("Högvinkel")), 2);
    EXPECT_GE(count(QStringLiteral("Öster")), 2);  // "Direkt Öster faktor", "Diffus Öster faktor"
    EXPECT_EQ(count(QStringLiteral("Österl")), 0);
    const auto last =
        std::ranges::find_if(words, [](const PrintedWord& w) { return w.text == QStringLiteral("Sista"); });
    // The diagram holds no text; the captions of the factor bars under it stand the diagram's 8 cm and more
    // below the table's last row, or on a later page.
    const auto factors =
        std::ranges::find_if(words, [](const PrintedWord& w) { return w.text == QStringLiteral("Direkt"); });
    ASSERT_NE(last, words.end());
    ASSERT_NE(factors, words.end());
    EXPECT_TRUE(factors->page > last->page || factors->top - last->top > 8)
        << last->page << " " << last->top << " " << factors->page << " " << factors->top;
}

// A horizon whose parts changed after its factors were worked out prints the factors of its present parts,
// those that the calculation takes: a 15° wall all round hides all of December's direct sun at 59° N, where
// the open horizon's factors, still stored, would print 1 everywhere.
TEST(HorizonSheet, PrintsTheFactorsOfTheHorizonsPresentParts) {
    TestWorkspace workspace;
    ShadingFactor horizon;
    horizon.reset();
    horizon.Parts.front().TopAngleLow = horizon.Parts.front().TopAngleHigh = 15;
    horizon.EditData = true;
    horizon.Actual = false;
    const QList<PrintedWord> words =
        printedWords(workspace, [&](PrintJob& job) { printHorizon(job, horizon, 59.3F, false); });
    EXPECT_TRUE(std::ranges::any_of(words, [](const PrintedWord& w) { return w.text == "0,00"; }));
}

// The horizon dialogs' own words are Swedish in every language: only the tabs, a new part's name and the
// title of adding it follow the language.
TEST(HorizonDialogs, TheirOwnWordsStandInSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    HorizonDraft draft{.protection = SolarProtection()};
    draft.horizon.reset();
    AngleHelpValues angleHelp;
    const std::unique_ptr<QDialog> windows[] = {
        std::make_unique<SimpleHorizonDialog>(draft, workspace, nullptr),
        std::make_unique<DetailedHorizonDialog>(draft, workspace, nullptr),
        std::make_unique<HorizonPartDialog>("Del", ShadingFactorData{}, false, angleHelp, nullptr),
        std::make_unique<AngleHelpDialog>(nullptr, angleHelp, false)};
    const QStringList expected[] = {{"Vinkel på horisontavskuggning", "grader", "Hjälp för Höjdvinklar",
                                     "Skriv Ut", "Använd en detaljerad horisont", "Ok", "Avbryt"},
                                    {"Lägg till",
                                     "Hämta data från fil",
                                     "Spara data på fil",
                                     "Använd en förenklad horisont",
                                     "Beräkna",
                                     "Skriv ut",
                                     "Hjälp för Höjdvinklar",
                                     "Manuell inmatning av solfaktorer",
                                     "Manuellt läge",
                                     "Horisontell",
                                     "Söder",
                                     "Väster",
                                     "Öster",
                                     "Norr",
                                     "Diffusinstrålning vintertid",
                                     "Direktinstrålning vintertid",
                                     "Diffusinstrålning sommartid",
                                     "Direktinstrålning sommartid",
                                     "Fasadriktning",
                                     "Horisontell yta",
                                     "Söderfasad",
                                     "Västerfasad",
                                     "Österfasad",
                                     "Norrfasad",
                                     "Lägg in värdena i qh5",
                                     "ok",
                                     "avbryt"},
                                    {"Namn", "Start", "Stopp", "Riktning", "Övre vinkel", "Lägre vinkel",
                                     "Täthet", "grader", "Hjälp för Höjdvinklar", "ok", "avbryt"},
                                    {"Höjd på simulerad byggnad", "Höjd på skuggande föremål",
                                     "Avstånd till skuggande föremål", "Vinkel", "Avbryt"}};
    const QStringList helps[] = {
        {},
        {"Bygg upp solavskärmningen med ett eller flera olika delar. Lägg till dessa genom knapp",
         "Klicka på den del av solstrålningshinder som skall editeras eller tas bort"},
        {"Här anges de horisontella vinklar som hindret för solstrålning har. Start och stopp vinklar",
         "Här anges den övre höjdvinkel som hindret för solstrålning har.",
         "Här anges den nedre höjdvinkel som hindret för solstrålning har.",
         "Här anges i ett tal från 0 till 1 hur mycket som hindret tar bort av solstrålning."},
        {}};
    const QString titles[] = {"Horisontavskuggning", "Horisontavskuggning", "Horisontavskuggning",
                              "Hjälp för Höjdvinklar"};
    for (int n = 0; n < 4; ++n) {
        QDialog& window = *windows[n];
        window.show();
        EXPECT_EQ(window.windowTitle(), titles[n]);
        const QStringList shown = captionsIn(window);
        for (const QString& caption : expected[n])
            EXPECT_TRUE(shown.contains(caption)) << caption.toStdString();
        const QString popped = helpsIn(window).join('|');
        for (const QString& help : helps[n]) EXPECT_TRUE(popped.contains(help)) << help.toStdString();
        window.reject();
    }
    // The file dialog's words, the questions and the titles of a part's change and removal
    const std::pair<int, const char*> texts[] = {
        {21285, "Hämta horisont"},
        {24888, "Textfil"},
        {21251, "Alla filer"},
        {21284, "Förenklad"},
        {20802, "Beräkning"},
        {20801, "Dina ändringar är inte beräknade. Vill du beräkna?"},
        {21257, "Ändra värden för del nr %1"},
        {24881, "Ta bort värden för del nr %1"}};
    for (const auto& [number, text] : texts) EXPECT_EQ(Strings(number), text) << number;
    for (const int question : {21281, 21282})
        EXPECT_TRUE(Strings(question).startsWith("De data som är inlagda i den avancerade")) << question;
}

// The surface angles are offered as the numbers they are; a horizontal surface is the angle -99.
TEST(DayRadiation, SurfaceAnglesAreListedAsNumbers) {
    DayRadiationWindow window(nullptr);
    window.show();
    auto& list = control<QComboBox>(window, "surface");
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.itemText(1), "0");
    EXPECT_EQ(list.itemText(5), "-99");
}
