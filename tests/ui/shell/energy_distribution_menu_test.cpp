/*
 * Opens the energy distribution from its menu entry and checks that a committed change reaches the
 * table while the window stays open.
 */
#include "project/project.h"
#include "results/run.h"
#include "running_program.h"
#include "ui/results/distribution/energy_distribution_window.h"

TEST_F(RunningProgram, TheEnergyDistributionOpensBesideTheMainWindowAndFollowsEveryRun) {
    startWith("new1");
    entry(3544).trigger();  // Energy distribution
    auto* view = program->window().findChild<EnergyDistributionWindow*>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    const double windows = *view->table().value(lossRow::WindowsAndDoors, DayPart::WholeDay);

    Project edited = project();
    // Twice the window area on each facade must raise the loss through windows and doors.
    for (Facade facade : facades) edited.building.windows.Bv_Window(facade).area *= 2;
    workspace().commit(edited, "Windows");
    EXPECT_GT(*view->table().value(lossRow::WindowsAndDoors, DayPart::WholeDay), windows);
    // The expected value comes from a table built afresh on the latest run.
    EXPECT_EQ(view->table().value(lossRow::WindowsAndDoors, DayPart::WholeDay),
              LossTable(workspace().run()->RunResult, {}).value(lossRow::WindowsAndDoors, DayPart::WholeDay));
    view->close();
}
