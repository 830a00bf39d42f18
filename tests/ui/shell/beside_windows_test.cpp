#include "climate/sites.h"
#include "running_program.h"
#include "ui/economy/alternatives_window.h"
#include "ui/hvac/humidity_dialog.h"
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

TEST_F(RunningProgram, TheHumidityStudyLeftOpenFollowsTheClimateLoadedMeanwhile) {
    startWith("new1");
    entry(18049).trigger();  // Humidity
    const QList<HumidityDialog*> shown = childrenOfKind<HumidityDialog>(&program->window());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0]->isModal());
    const double before = shown[0]->study().ratio;
    Project kiruna = project();
    kiruna.site.climate = svebyIdentity(findSvebySite("Kiruna"));
    workspace().commit(kiruna, "Climate");
    // What a study opened now on the new site would show.
    const HumidityDialog fresh(workspace().climate(), nullptr);
    EXPECT_NE(fresh.study().ratio, before) << "the two sites' years should differ";
    EXPECT_EQ(shown[0]->study().ratio, fresh.study().ratio);
    EXPECT_EQ(shown[0]->study().designLoad, fresh.study().designLoad);
    shown[0]->close();
}
