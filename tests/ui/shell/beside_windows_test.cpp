#include <QMenuBar>
#include "running_program.h"

#include "ui/economy/alternatives_window.h"
#include "ui/envelope/building_dialog.h"
#include "ui/kit/children_of_kind.h"
#include "ui/results/control_state_window.h"

TEST_F(RunningProgram, TheStateOfTheClimateControlOpensBesideAnotherWindowOfItsOwn) {
    startWith("new1");
    showAlternativesWindow(workspace(), &program->window());
    entry(18088).trigger();  // Show the state
    const QList<ControlStateWindow*> shown = childrenOfKind<ControlStateWindow>(&program->window());
    ASSERT_EQ(shown.size(), 1) << "and not the comparison of alternatives brought forward in its place";
    EXPECT_TRUE(shown[0]->isVisible());
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
}

TEST_F(RunningProgram, TheBuildingDialogStandsBesideTheMainWindowWhoseMenusWaitAndGoesWithItsProject) {
    startWith("new1");
    QMenuBar* menus = program->window().menuBar();
    entry(75).trigger();  // Construction
    const QList<BuildingDialog*> shown = childrenOfKind<BuildingDialog>(&program->window());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0]->isModal());
    EXPECT_FALSE(menus->isEnabled());
    type(*shown[0], "refl", "0,321");
    ASSERT_TRUE(pressOk(*shown[0]));
    EXPECT_TRUE(menus->isEnabled());
    EXPECT_FLOAT_EQ(project().building.Kv_MarkReflektion, 0.321F);

    // A project that comes in its place while the dialog is open is not given the other one's envelope.
    entry(75).trigger();
    const QPointer<BuildingDialog> open = childrenOfKind<BuildingDialog>(&program->window()).value(0);
    ASSERT_TRUE(open);
    type(*open, "refl", "0,456");
    workspace().startNew(Project{}, "Ny");
    EXPECT_TRUE(!open || !open->isVisible());
    EXPECT_TRUE(menus->isEnabled());
    EXPECT_NE(project().building.Kv_MarkReflektion, 0.456F);
}
