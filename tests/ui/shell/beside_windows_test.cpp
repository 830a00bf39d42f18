#include "running_program.h"
#include "ui/economy/alternatives_window.h"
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
