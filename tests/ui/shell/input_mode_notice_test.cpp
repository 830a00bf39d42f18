#include <gmock/gmock.h>

#include "project/project.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/shell/tools/input_mode_notice.h"

TEST(InputModeNotice, TellsWhatTheChangeMeansInTheModeThatHolds) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.graphicModel.Cube.resize(2); });
    InputModeNotice numeric(workspace, nullptr);
    EXPECT_EQ(shownText(numeric, "Convert"), "Ändra till grafiskt läge");
    EXPECT_EQ(shownText(numeric, "Cancel"), "Fortsätt använda numeriskt läge");
    click(numeric, "Convert");
    EXPECT_TRUE(workspace.project().BL_ArchFileUsed);
    EXPECT_TRUE(workspace.project().graphicModel.Cube.empty())
        << "an earlier drawing gives way to one body of the figures";

    InputModeNotice graphic(workspace, nullptr);
    EXPECT_THAT(shownText(graphic, "Label").toStdString(), testing::StartsWith("OBS! Du kan göra om"));
    EXPECT_EQ(shownText(graphic, "Cancel"), "Fortsätt använda grafiskt läge");
    click(graphic, "Convert");
    EXPECT_FALSE(workspace.project().BL_ArchFileUsed) << "the drawing becomes figures";
}
