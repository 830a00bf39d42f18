#include "ui/loads/standard_input_window.h"

#include "support/gui/gallery.h"
#include "support/gui/user.h"

namespace {

GALLERY_WINDOW(StandardInput, new StandardInputWindow(workspace, nullptr))

struct StandardInputWindowTest : testing::Test {
    TestWorkspace workspace{DefaultBuilding::Apartments};
    User user;
};

TEST_F(StandardInputWindowTest, PutsThePersonsOfTheFlatsIntoTheBuildingWhenClosed) {
    StandardInputWindow window(workspace, nullptr);
    window.show();
    type(window, "AntalLägenheter2", "10");
    EXPECT_EQ(workspace.project().standardInput.Bv_AntalLägenheter(2), 0)
        << "nothing before the window closes";
    click(window, "Set_PersonHeat_1");
    window.close();
    const Project& project = workspace.project();
    EXPECT_EQ(project.standardInput.Bv_AntalLägenheter(2), 10);
    // Ten flats of two rooms hold 15 persons by the default source; 30 % of their 80 W for 14 h falls by day.
    const float expected = 15.0f * 80 * 14 / 12 * 0.30f / project.building.Bv_Totalyta;
    EXPECT_NEAR(project.loads.roomType(1)
                    .load(DayType::Workday, LoadKind::Persons)
                    .Lv_Load(DayPart::Day, Season::Summer),
                expected, 1e-5);
}

TEST_F(StandardInputWindowTest, KeepsItsChoicesButChangesNothingElseWithoutAButton) {
    const Project before = workspace.project();
    StandardInputWindow window(workspace, nullptr);
    window.show();
    type(window, "PersonDygnsFördelning1", "40");
    EXPECT_EQ(shownText(window, "PersonDygnsFördelning0"), "60");
    click(window, "DataSelect1");
    window.close();
    Project expected = before;
    expected.standardInput.Lv_PersonDagAndel = 60;
    EXPECT_EQ(workspace.project(), expected);
}

TEST_F(StandardInputWindowTest, AsksForAWindowTypeBeforeSettingOne) {
    StandardInputWindow window(workspace, nullptr);
    window.show();
    user.answers("OK");
    click(window, "Set_Window_U0");
}

}  // namespace
