/*
 * Runs the older climate-control window through scripted steps and checks what reaches the
 * project. A step is queued in a User, the window opens beside the main one, and the step then
 * works on its controls by name. Edits stay in the window until its OK, and the parameters' window
 * hands its own edits to it first. The tests share a workspace with constant air volume and
 * separate day types.
 */
#include <QLineEdit>
#include <QPushButton>

#include "project/hvac/set_point_rules.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "systems.h"
#include "ui/hvac/climate_control/climate_control_2017_dialog.h"
#include "ui/hvac/commands.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"

namespace {

using enum SystemType;
using enum DayType;
using enum DayPart;

// The step has to be queued before the window opens. As the window stands beside the main one,
// handleShownBeside is what takes the step, once editOlderClimateControl has returned.
void inOlderLayout(TestWorkspace& workspace, const Step& step) {
    User user;
    user.inDialog(step);
    editOlderClimateControl(nullptr, workspace);  // beside the main window
    user.handleShownBeside();
}

class Layout2017 : public testing::Test {
protected:
    void SetUp() override {
        useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
            splitDayTypes(draft, true);
            // The pairs are lowest, highest and set-point, each as day, then night: by day 21 to
            // 26 °C with cooling set to 24, at night 18 to 27 °C with 25.
            draft.control(Workday).setPoints = {{21, 18}, {26, 27}, {24, 25}};
        });
    }
    TestWorkspace workspace;
};

/// VAV on working days with other temperatures; the weekend is exhaust air.
void editBothDayTypes(QDialog& dialog) {
    click(dialog, "SYSTEMVAL_2");
    type(dialog, "MIN_TEMP_0", "19");
    type(dialog, "MAX_TEMP_1", "28");
    // The same boxes serve both day types: Week_0 turns them to the working day, Week_1 to the
    // weekend. What is typed from here on therefore belongs to the weekend.
    click(dialog, "Week_1");
    EXPECT_NE(control<QLineEdit>(dialog, "MIN_TEMP_0").text(), "19");  // the weekend kept its own
    click(dialog, "SYSTEMVAL_4");
    type(dialog, "MIN_TEMP_1", "15");
}

// Goes with editBothDayTypes and the temperatures from SetUp, so a change in one needs the others.
// The typed 19 and 28 stand beside the untouched 18 and 26, and the set-points remain 24 and 25.
void expectBothDayTypesEdited(const Project& project) {
    const SetPoints& workday = project.control(Workday).setPoints;
    EXPECT_EQ(project.control(Workday).Bv_Systemval, VariableAirVolume);
    EXPECT_EQ(workday.Lv_MinTillatenTemp, (PerDayPart<float>{19, 18}));
    EXPECT_EQ(workday.Lv_MaxTillatenTemp, (PerDayPart<float>{26, 28}));
    EXPECT_EQ(workday.Lv_BörTemp, (PerDayPart<float>{24, 25}));
    const ClimateControl& weekend = project.control(Weekend);
    EXPECT_EQ(weekend.Bv_Systemval, ExhaustAir);
    EXPECT_EQ(weekend.setPoints.Lv_MinTillatenTemp(Night), 15);
    // Exhaust air does not cool.
    EXPECT_FALSE(isCoolingRequiredIn(weekend.setPoints, Day));
    // No step types these: 999 means no upper limit, and it comes with the choice of exhaust air.
    EXPECT_EQ(weekend.setPoints.Lv_MaxTillatenTemp, (PerDayPart<float>{999, 999}));
}

// The day-type label, the temperatures' and the boxes' captions, and the buttons read in Swedish in every
// language.
TEST_F(Layout2017, ItsFixedCaptionsStandInSwedishInEnglishToo) {
    // Has to be in place before the window is built, and lasts to the end of the test.
    const InEnglish english;
    inOlderLayout(workspace, [](QDialog& dialog) {
        // Takes out the access-key marks, so that the words can be compared as they are read.
        const QStringList captions = captionsIn(dialog).replaceInStrings("&", "");
        EXPECT_THAT(captions,
                    testing::IsSupersetOf({"VARDAG", "Fönstervädring", "Energiförluster",
                                           "Lägsta tillåtna innetemperatur", "Max temp",
                                           "Setpoint for cooling", "kontrollerad kyla", "Värme",
                                           "Vardag/Helgdag uppdelning", "Ändra Parametrar i systemet"}));
        // Any number is taken as typed: the window sets no limits of its own.
        type(dialog, "MAX_TEMP_0", "1500");
        EXPECT_TRUE(control<QLineEdit>(dialog, "MAX_TEMP_0").property("refusedBecause").toString().isEmpty());
        click(dialog, "Week_1");
        EXPECT_THAT(captionsIn(dialog), testing::Contains("HELGDAG"));
        dialog.reject();
    });
}

TEST_F(Layout2017, EditsAndCancelChangeNothingAndOkWithoutEditsNothingASecondTime) {
    const Project before = workspace.project();
    inOlderLayout(workspace, cancelled(editBothDayTypes));
    EXPECT_EQ(workspace.project(), before);
    // The first OK may itself store something, even without edits. The comparison therefore starts
    // from its result and not from the project before it.
    inOlderLayout(workspace, confirmed());
    const Project once = workspace.project();
    inOlderLayout(workspace, confirmed());
    EXPECT_EQ(workspace.project(), once);
}

// The parameters of the shown day type stand beside the older dialog, which stays in use; their OK brings
// them into it, and its OK into the project.
TEST_F(Layout2017, TheParametersStandBesideAndTheirOkBringsThemIn) {
    inOlderLayout(workspace, confirmed([](QDialog& dialog) {
                      // The parameters' window gets a User of its own, queued before the click
                      // that opens it. handleShownBeside then confirms it while the older dialog
                      // is still open; only afterwards does the outer confirmed press that
                      // dialog's OK.
                      User user;
                      user.inDialog(confirmed([](QDialog& parameters) {
                          EXPECT_FALSE(parameters.isModal());
                          type(parameters, "fantal", "1,7");
                      }));
                      click(dialog, "WorkMode");
                      user.handleShownBeside();
                  }));
    EXPECT_FLOAT_EQ(workspace.project().control(Workday).fans.Bv_Fantal, 1.7F);
}

// The parameters are those of the system type ticked, with the temperatures typed for it: the ventilation
// window opens on VAV with the 19 °C just typed, and its OK keeps them.
TEST_F(Layout2017, TheParametersAreTheTickedTypesWithItsTemperatures) {
    inOlderLayout(workspace, confirmed([](QDialog& dialog) {
                      click(dialog, "SYSTEMVAL_2");
                      type(dialog, "MIN_TEMP_0", "19");
                      User user;
                      user.inDialog(confirmed([](QDialog& parameters) {
                          // The cast to a reference throws if some other window has opened, so it
                          // checks the kind of window too.
                          const auto& ventilation = dynamic_cast<VentilationDialog&>(parameters);
                          // Read from the window's draft, since the project still holds constant
                          // air volume and 21 °C until the older dialog's OK.
                          const ClimateControl& shown = ventilation.draft().control(Workday);
                          EXPECT_EQ(shown.Bv_Systemval, VariableAirVolume);
                          EXPECT_EQ(shown.setPoints.Lv_MinTillatenTemp(Day), 19);
                      }));
                      click(dialog, "WorkMode");
                      user.handleShownBeside();
                  }));
    const ClimateControl& workday = workspace.project().control(Workday);
    EXPECT_EQ(workday.Bv_Systemval, VariableAirVolume);
    EXPECT_EQ(workday.setPoints.Lv_MinTillatenTemp(Day), 19);
}

TEST_F(Layout2017, EditsOfBothDayTypesSurviveSavingAndOpening) {
    inOlderLayout(workspace, confirmed(editBothDayTypes));
    // Checked before saving as well, so that a failure shows whether the OK or the project file
    // lost a value.
    expectBothDayTypesEdited(workspace.project());
    workspace.saveAndOpen();
    expectBothDayTypesEdited(workspace.project());
}

TEST_F(Layout2017, CoolingFollowsTheSystemType) {
    // Replaces the constant air volume from SetUp. With 999 in both day parts the working day
    // starts without a highest temperature.
    useSystem(workspace, ExhaustAir, [](ClimateControlDraft& draft) {
        draft.control(Workday).setPoints.Lv_MaxTillatenTemp = {999, 999};
    });
    inOlderLayout(workspace, confirmed([](QDialog& dialog) {
                      EXPECT_FALSE(control<QCheckBox>(dialog, "coolon").isChecked());
                      EXPECT_FALSE(control<QCheckBox>(dialog, "coolon").isEnabled());
                      EXPECT_FALSE(control<QLineEdit>(dialog, "MAX_TEMP_0").isVisible());
                      // Boxes without a value get 26 and 23 when a cooling system is chosen.
                      click(dialog, "SYSTEMVAL_1");
                      EXPECT_TRUE(control<QCheckBox>(dialog, "coolon").isChecked());
                      EXPECT_EQ(control<QLineEdit>(dialog, "MAX_TEMP_0").text(), "26");
                      EXPECT_EQ(control<QLineEdit>(dialog, "SET_TEMP_1").text(), "23");
                  }));
    const SetPoints& points = workspace.project().control(Workday).setPoints;
    // The steps looked at one box of each pair; here both day parts must have received the offered
    // value.
    EXPECT_EQ(points.Lv_MaxTillatenTemp, (PerDayPart<float>{26, 26}));
    EXPECT_EQ(points.Lv_BörTemp, (PerDayPart<float>{23, 23}));
}

// A stored 999 is no limit in its day part: shown and kept as it stands, with cooling on by day.
TEST_F(Layout2017, NoLimitAtNightStaysThroughOpeningAndOk) {
    useSystem(workspace, ConstantAirVolume, [](ClimateControlDraft& draft) {
        // Only the night, second in each pair, is without a limit. The day's 26 and 24 are what
        // keep the cooling box ticked.
        for (ClimateControl& control : draft.control) control.setPoints = {{21, 18}, {26, 999}, {24, 999}};
    });
    inOlderLayout(workspace, confirmed([](QDialog& dialog) {
                      EXPECT_TRUE(control<QCheckBox>(dialog, "coolon").isChecked());
                      EXPECT_EQ(control<QLineEdit>(dialog, "MAX_TEMP_1").text(), "999");
                      EXPECT_EQ(control<QLineEdit>(dialog, "SET_TEMP_1").text(), "999");
                  }));
    const SetPoints& points = workspace.project().control(Workday).setPoints;
    EXPECT_EQ(points.Lv_MaxTillatenTemp, (PerDayPart<float>{26, 999}));
    EXPECT_EQ(points.Lv_BörTemp, (PerDayPart<float>{24, 999}));
}

TEST_F(Layout2017, TemperaturesOutOfOrderAreNotCommitted) {
    inOlderLayout(workspace, [](QDialog& dialog) {
        click(dialog, "Week_1");
        type(dialog, "MIN_TEMP_1", "28");
        // Back to the working day, so that the faulty 28 is out of sight when OK is pressed: the
        // check has to cover the day type that is not shown as well.
        click(dialog, "Week_0");
        EXPECT_FALSE(pressOkAndAnswer(dialog));
        click(dialog, "Week_1");
        type(dialog, "MIN_TEMP_1", "18");
        EXPECT_TRUE(pressOk(dialog));
    });
    EXPECT_EQ(workspace.project().control(Weekend).setPoints.Lv_MinTillatenTemp(Night), 18);
}

}  // namespace

// The lambda is called on the spot, which lets the workspace be prepared before the one expression
// yields the new dialog.
GALLERY_WINDOW(ClimateControl2017, [&] {
    useSystem(workspace, VariableAirVolume, [](ClimateControlDraft& draft) { splitDayTypes(draft, true); });
    const Project& project = workspace.project();
    return new ClimateControl2017Dialog(workspace, draftOf(project), project.extraLosses, nullptr);
}())
