/*
 * Runs the pressure-test dialog on a workspace and compares what it shows with what it leaves in
 * the project. Inputs typed by widget name become leakage figures at once. Closing through
 * closed() keeps only the inputs in pressureTest, confirmed() also stores the result in
 * building.leakage, and reject() leaves the project as it was. Other cases cover the question
 * asked when the base is ticked or unticked, the captions in several languages, and the layout
 * after a change of flow unit.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/facade/commands.h"
#include "ui/facade/pressure_test_dialog.h"

namespace {

/// The window's Cancel, which remembers the inputs, unlike Escape and the close box.
Step closed(const Step& edit) {
    // The edit is captured by value, so that the returned step does not depend on the life of the
    // argument.
    return [edit](QDialog& dialog) {
        edit(dialog);
        click(dialog, "Ok");
    };
}

/// The worked example of the leakage: 500 m² of envelope, 1000 m³ and 6 m high, 0.6 l/s·m² at 50 Pa.
void describeTest(QDialog& dialog) {
    type(dialog, "FloorArea", "400");
    type(dialog, "BuildinVolume", "1000");
    type(dialog, "Surroundingarea", "500");
    type(dialog, "höjd", "6");
    type(dialog, "Temp", "20");
    type(dialog, "Flow", "0.6");
    type(dialog, "PressureMeasurment", "50");
}

}  // namespace

TEST(PressureTestWindow, ShowsTheLeakageOfTheWorkedExample) {
    TestWorkspace workspace;
    open(workspace, showPressureTest, closed([](QDialog& dialog) {
             describeTest(dialog);
             EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "AirChanges0")), 0.12);
             EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "AirChanges1")), 0.15);
             // The totals are in l/s and agree with the air changes above: 32.32 · 3.6 / 1000 m³ =
             // 0.116, shown as 0.12, and 42.76 gives 0.154, shown as 0.15. Over the 400 m² of
             // floor, 32.32 is 0.0808, shown as 0.08.
             EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Total0")), 32.32);
             EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Total1")), 42.76);
             EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "PerFloorArea0")), 0.08);
         }));
    // Cancel remembers what was typed, but stores no leakage.
    EXPECT_TRUE(workspace.project().pressureTest.Bl_WindCalc);
    EXPECT_FLOAT_EQ(workspace.project().pressureTest.height, 6);
    EXPECT_EQ(workspace.project().building.leakage, Leakage{});
}

TEST(PressureTestWindow, StoredLeakageIsCalculatedAndSaved) {
    TestWorkspace workspace;
    open(workspace, showPressureTest, confirmed([](QDialog& dialog) {
             describeTest(dialog);
             type(dialog, "Temp", "5");  // the second value still holds at 20 K
         }));
    const Leakage stored = workspace.project().building.leakage;
    EXPECT_FLOAT_EQ(stored.Bv_Leaking, 0.12F);
    EXPECT_FLOAT_EQ(stored.Bv_Leaking2, 0.15F);
    // Built from the two rounded values: 100 · (0.15 / 0.12 - 1) / √20 = 25 / 4.472 = 5.590. The
    // totals of the worked example, 42.76 / 32.32, would give about 7.22 instead.
    EXPECT_NEAR(stored.Bv_Leakfakt, 5.590, 0.001);
    EXPECT_EQ(workspace.actions.back(), Strings(30227));  // Pressure test values
    ASSERT_TRUE(workspace.run());
    // The run keeps the inputs it was calculated from, so equality here shows that the stored
    // leakage reached the calculation.
    EXPECT_EQ(workspace.run()->inputs->building.leakage, stored);

    // The file must carry both the result and the typed temperature, which is why leakage and
    // pressureTest are both read again after opening.
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().building.leakage, stored);
    EXPECT_FLOAT_EQ(workspace.project().pressureTest.temperatureDifference, 5);
    ASSERT_TRUE(workspace.run());
    EXPECT_EQ(workspace.run()->inputs->building.leakage, stored);
}

TEST(PressureTestWindow, NoLeakageCanBeStoredFromAnInvalidTest) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    open(workspace, showPressureTest, [](QDialog& dialog) {
        // A pressure of 0 gives no leakage to store, so the total falls to 0.00 and OK is
        // disabled.
        type(dialog, "PressureMeasurment", "0");
        EXPECT_DOUBLE_EQ(numberIn(shownText(dialog, "Total0")), 0.00);
        EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
        dialog.reject();  // the close box: nothing is remembered
    });
    EXPECT_EQ(workspace.project(), before);
}

TEST(PressureTestWindow, UntickedRoofLeavesTheEnclosingArea) {
    TestWorkspace workspace;
    const Building& building = workspace.project().building;
    // The envelope with each part counted: four walls, roof and base. It is summed from the
    // project, so the expectation follows the default building instead of a fixed number.
    const float all = building.walls.Bv_Wall(Facade::South).area + building.walls.Bv_Wall(Facade::East).area +
                      building.walls.Bv_Wall(Facade::West).area + building.walls.Bv_Wall(Facade::North).area +
                      building.Bv_Roof.area + building.Bv_Base.area;
    open(workspace, showPressureTest, closed([&](QDialog& dialog) {
             choose(dialog, "Startvalue", 0);  // the user's own start values free the parts
             click(dialog, "Part4");
             EXPECT_NEAR(numberIn(shownText(dialog, "Surroundingarea")), all - building.Bv_Roof.area, 0.05);
         }));
    EXPECT_FALSE(workspace.project().pressureTest.roofCounts);
}

TEST(PressureTestWindow, BesideTheOthersItKeepsWhatTheyChangeMeanwhile) {
    TestWorkspace workspace;
    open(workspace, showPressureTest, closed([&](QDialog& dialog) {
             EXPECT_FALSE(dialog.isModal());
             // Another window counts the floor in the envelope while this one is open.
             workspace.change([](Project& project) { project.building.Bl_FloorInEnvelope = true; });
             choose(dialog, "Startvalue", 0);
             User user;
             // The answer has to be waiting before the click, because the question opens inside
             // the click and holds it up until answered.
             user.answers("Nej");  // the base row's box, not stored for the building
             click(dialog, "Part5");
         }));
    // The dialog was already open when the other window set this flag, so closing it must not put
    // the earlier value back.
    EXPECT_TRUE(workspace.project().building.Bl_FloorInEnvelope);
    EXPECT_FALSE(workspace.project().pressureTest.baseCounts);

    open(workspace, showPressureTest, closed([&](QDialog& dialog) {
             choose(dialog, "Startvalue", 0);
             User user;
             user.answers("Ja");  // stored for the building
             click(dialog, "Part5");
         }));
    // With "Ja" the two flags agree afterwards. They are compared with each other, so the check
    // holds whether the click turns the part on or off.
    EXPECT_EQ(workspace.project().building.Bl_FloorInEnvelope, workspace.project().pressureTest.baseCounts);
}

TEST(PressureTestWindow, TheHeightTheTemperatureTheWestFacadeAndTheThermalHeadingStaySwedish) {
    const InEnglish english;
    TestWorkspace workspace;
    open(workspace, showPressureTest, closed([](QDialog& dialog) {
             const QStringList texts = captionsIn(dialog);
             for (const char* fixed : {"Byggnadens höjd", "Temperaturskillnad ute/inne", "Väster fasad",
                                       "Omsättningar per timma beroende på vindtryck och termisk effekt."})
                 EXPECT_TRUE(texts.contains(fixed)) << fixed;
             // The north facade differs from the fixed captions above: its name is looked up in
             // the text table, while "Väster fasad" is expected word for word in English too.
             EXPECT_TRUE(texts.contains(Strings(339))) << "the north facade by its own name";
         }));
}

TEST(PressureTestWindow, ItsCaptionsKeepTheirWordsAndAddNone) {
    const InEnglish english;
    TestWorkspace workspace;
    open(workspace, showPressureTest, closed([](QDialog& dialog) {
             describeTest(dialog);
             const QStringList texts = captionsIn(dialog);
             for (const char* worded :
                  {"heated floor area", "enclosing area", " Air flow [l/s och m² enclosing area]",
                   " Air flow [l/s och m² heated floor area]", " Air flow [l/s Total]",
                   "Lägg in dessa data i byggnaden"})
                 EXPECT_TRUE(texts.contains(worded)) << worded;
             // No caption beside the flow, no unit after the air changes, no heading over the parts.
             for (const char* added : {"Air flow", "1/h", "Heated floor area", "Enclosing area"})
                 EXPECT_FALSE(texts.contains(added)) << added;
             for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
                 EXPECT_NE(group->title(), "Enclosing area");
             auto* units = dialog.findChild<QComboBox*>();
             ASSERT_TRUE(units);
             EXPECT_EQ(units->itemText(1), "m³/h och m² enclosing area");
             // In m³/h each row has one bracket.
             units->setCurrentIndex(1);
             // Setting the index from code does not emit activated, which Qt sends only when the
             // user picks an entry. It is emitted by hand so that the dialog reacts as it would to
             // a user.
             emit units->activated(1);
             EXPECT_THAT(captionsIn(dialog),
                         testing::IsSupersetOf(
                             {" Air flow [m³/h och m² heated floor area]", " Air flow [m³/h Total]"}));
         }));
}

// The change that names the next backup reads the same in every language.
TEST(PressureTestWindow, NamesItsChangeInSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    open(workspace, showPressureTest, confirmed([](QDialog& dialog) { describeTest(dialog); }));
    ASSERT_FALSE(workspace.actions.empty());
    // Compared with the literal words, because a lookup in the text table could follow the
    // language in force and hide a translated name.
    EXPECT_EQ(workspace.actions.back(), "Provtryckningsvärden");
}

// The longer captions of another flow unit leave the headings over the figures whole, in the languages whose
// headings wrap into most lines.
TEST(PressureTestWindow, AnotherFlowUnitLeavesTheHeadingsWhole) {
    for (const char* language : {germanLanguage, estonianLanguage}) {
        SCOPED_TRACE(language);
        // Declared before the workspace and the dialog, so it is destroyed after them and the
        // language holds for their whole life.
        const InLanguage other(language, ',');
        TestWorkspace workspace;
        PressureTestDialog dialog(workspace, nullptr);
        dialog.show();
        auto* units = dialog.findChild<QComboBox*>();
        ASSERT_TRUE(units);
        for (int unit = 0; unit < units->count(); ++unit) {
            units->setCurrentIndex(unit);
            emit units->activated(unit);
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();  // Nested layouts settle in turn.
            SCOPED_TRACE(unit);
            expectFinishedLook(dialog);
        }
    }
}
