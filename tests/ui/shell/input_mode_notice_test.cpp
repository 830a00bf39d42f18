#include <gmock/gmock.h>

#include <QPushButton>

#include "project/project.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/shell/tools/input_mode_notice.h"

TEST(InputModeNotice, TellsWhatTheChangeMeansInTheModeThatHolds) {
    TestWorkspace workspace;
    const InputModeNotice numeric(workspace, nullptr);
    EXPECT_EQ(shownText(numeric, "Convert"), "Ändra till grafiskt läge");
    EXPECT_EQ(shownText(numeric, "Cancel"), "Fortsätt använda numeriskt läge");
    EXPECT_FALSE(control<QPushButton>(numeric, "Convert").isEnabled())
        << "there is no graphic input to go to";

    workspace.change([](Project& project) { project.BL_ArchFileUsed = true; });
    InputModeNotice graphic(workspace, nullptr);
    EXPECT_THAT(shownText(graphic, "Label").toStdString(), testing::StartsWith("OBS! Du kan göra om"));
    EXPECT_EQ(shownText(graphic, "Cancel"), "Fortsätt använda grafiskt läge");
    click(graphic, "Convert");
    EXPECT_FALSE(workspace.project().BL_ArchFileUsed) << "the drawing becomes figures";
}
