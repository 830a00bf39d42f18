/*
 * Starts new projects from the menu of a running program and checks what is carried over from the
 * project before, and what the change line and title say of the new one.
 */
#include "core/settings/presentation_settings.h"
#include "project/project_start.h"
#include "running_program.h"

namespace {

constexpr int newSchool = 5224;
constexpr int guideLines = DiagramSettings::auxiliaryLines;

}  // namespace

TEST_F(RunningProgram, ANewProjectKeepsTheGuideLinesOfDiagramsAndTurnsTheOtherOptionsOn) {
    startWith("new1");
    Project edited = project();
    // Only the guide lines are on beforehand, so a kept value and options turned on afresh can be
    // told apart.
    edited.Partdesk.fill(false);
    edited.Partdesk(guideLines) = true;
    workspace().commit(edited, "Diagram");
    user.answers("Nej");
    entry(newSchool).trigger();
    EXPECT_TRUE(project().Partdesk(guideLines));
    for (const int option : {0, 2, 3, 4, 5}) EXPECT_TRUE(project().Partdesk(option)) << option;
}

TEST_F(RunningProgram, EachNewProjectIsToldByItsOwnStartUntilItIsChanged) {
    startWith("new2");  // a dwelling
    EXPECT_EQ(changeLine(project(), workspace().start()), "Ny bostad");
    entry(5222).trigger();  // a new office, built in: untitled
    EXPECT_EQ(changeLine(project(), workspace().start()), "Nytt kontor");
    EXPECT_EQ(workspace().title(), "Namnlös");
    // Doubling the area is a real change, after which the line no longer tells of the start.
    setFloorArea(2 * floorArea());
    EXPECT_NE(changeLine(project(), workspace().start()), "Nytt kontor");
}
