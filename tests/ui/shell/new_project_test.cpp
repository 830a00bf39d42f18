#include "core/settings/presentation_settings.h"
#include "running_program.h"

namespace {

constexpr int newSchool = 5224;
constexpr int guideLines = DiagramSettings::auxiliaryLines;

}  // namespace

TEST_F(RunningProgram, ANewProjectKeepsTheGuideLinesOfDiagramsAndTurnsTheOtherOptionsOn) {
    startWith("new1");
    Project edited = project();
    edited.Partdesk.fill(false);
    edited.Partdesk(guideLines) = true;
    workspace().commit(edited, "Diagram");
    user.answers("Nej");
    entry(newSchool).trigger();
    EXPECT_TRUE(project().Partdesk(guideLines));
    for (const int option : {0, 2, 3, 4, 5}) EXPECT_TRUE(project().Partdesk(option)) << option;
}
