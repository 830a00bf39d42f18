#include "ui/loads/standard_input_window.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "project/library/libraries.h"
#include "project/loads/standard_input_apply.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/loads/commands.h"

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

// It holds the main window while it is open: what it commits as it closes is the project it opened on.
TEST_F(StandardInputWindowTest, HoldsTheOtherWindowsUntilItCloses) {
    bool modal = false;
    user.inDialog([&modal](QDialog& window) {
        modal = dynamic_cast<StandardInputWindow*>(&window) && window.isModal();
        window.close();
    });
    QWidget main;
    showStandardInput(&main, workspace);
    EXPECT_TRUE(modal);
}

// A source that the tables do not have, as a file may hold, is named in every row, and counts no persons.
TEST_F(StandardInputWindowTest, ASourceOutsideTheTablesIsNamedInEveryRow) {
    workspace.change([](Project& project) {
        project.standardInput.Pl_SchablonKälla = 7;
        project.standardInput.Bv_AntalLägenheter(2) = 10;
    });
    StandardInputWindow window(workspace, nullptr);
    window.show();
    for (int size = 0; size < flatSizes; ++size)
        EXPECT_EQ(shownText(window, "AntalPersoner" + QString::number(size)), "Unknew source 7");
    EXPECT_EQ(numberIn(shownText(window, "AntalPersoner7")), 0);
    window.close();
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
    const Project before = workspace.project();
    StandardInputWindow window(workspace, nullptr);
    window.show();
    user.answers("OK");
    click(window, "Set_Window_U0");
    EXPECT_EQ(user.messages, QStringList{Strings(32197)});  // No window is chosen
    window.close();
    EXPECT_EQ(workspace.project().building, before.building);

    // With a type chosen (the shipped list's old double glazing, U 2.8 W/m²K and g 0.76), the east facade's
    // windows take its U-value and the roof's its solar factor.
    ASSERT_NE(before.building.windows.Bv_Window(Facade::East).uValue, 2.8f);
    ASSERT_NE(before.building.Bv_Roof.windows.solarFactor, 0.76f);
    StandardInputWindow again(workspace, nullptr);
    again.show();
    control<QListWidget>(again, "List0").setCurrentRow(1);
    click(again, "Set_Window_U1");
    click(again, "Set_Window_S4");
    again.close();
    const Building& building = workspace.project().building;
    EXPECT_FLOAT_EQ(building.windows.Bv_Window(Facade::East).uValue, 2.8f);
    EXPECT_FLOAT_EQ(building.Bv_Roof.windows.solarFactor, 0.76f);
    EXPECT_EQ(building.windows.Bv_Window(Facade::South), before.building.windows.Bv_Window(Facade::South));
}

TEST_F(StandardInputWindowTest, TheReferenceTablesArePagedEightRowsAtATimeAndChooseARowInEveryList) {
    const auto& types = workspace.libraries().WindowTypeList;
    const auto n = static_cast<int>(types.size());
    ASSERT_GT(n, 9);
    StandardInputWindow window(workspace, nullptr);
    window.show();
    auto& scroll = control<QScrollBar>(window, "ListScroll");
    EXPECT_FALSE(scroll.isHidden());
    EXPECT_EQ(scroll.maximum(), n - 7);
    auto& names = control<QListWidget>(window, "List0");
    auto& uValues = control<QListWidget>(window, "List1");
    EXPECT_EQ(names.count(), 8);
    EXPECT_EQ(names.item(0)->text(), types[0].Name);
    scroll.setValue(2);
    EXPECT_EQ(names.item(0)->text(), types[2].Name);
    uValues.setCurrentRow(1);  // the fourth type, chosen by its U-value
    EXPECT_EQ(names.currentRow(), 1);
    EXPECT_EQ(control<QListWidget>(window, "List2").currentRow(), 1);
    scroll.setValue(n - 7);
    EXPECT_EQ(names.count(), 7) << "the last page ends with the table";
    EXPECT_EQ(names.currentRow(), -1) << "the chosen row lies on another page";
    // The window's own words, with the units beside the heads; two misspellings mended.
    const QStringList captions = captionsIn(window);
    for (const char* caption :
         {"Fönster Typ", "Uvärde", "W/(m²·K)", "Sol Faktor", "Söder fasad", "Sätt UVärde",
          "Ungefärlig värmeavgivning", "[W]", "Fördelning av närvaro  [%]", "Tappvarmvatten förbrukning",
          "Individuell mätning av tappvarmvatten"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

TEST_F(StandardInputWindowTest, WithoutLoadsOfTheirOwnAtWeekendsTheButtonsHaveNoRowNames) {
    workspace.change([](Project& project) { project.loads.USERDAY = false; });
    StandardInputWindow window(workspace, nullptr);
    window.show();
    int named = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == Strings(32209) || label->text() == Strings(32210)) {
            EXPECT_TRUE(label->isHidden()) << label->text().toStdString();
            ++named;
        }
    }
    EXPECT_EQ(named, 2);
}

}  // namespace
