/*
 * Checks the notice that offers a change between figures and drawing, and the question asked on
 * leaving a started graphic model. BL_ArchFileUsed tells which mode holds: the notice words itself
 * by it, and "Convert" turns it over in the workspace. A new notice is therefore built after a
 * conversion.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/files.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/shell/dialogs/commands.h"
#include "ui/shell/tools/input_mode_notice.h"

TEST(InputModeNotice, TellsWhatTheChangeMeansInTheModeThatHolds) {
    TestWorkspace workspace;
    // Two bodies are put in first, so that the conversion has a drawing to remove.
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

TEST(InputModeNotice, FallsBackOnItsOwnSwedishWhereTheLanguageFileLacksItsTexts) {
    QTemporaryDir folder;
    // The file has just two texts, a number and its wording parted by a tab. Text 5253 is the one
    // on "Convert" in graphic mode; the others shown must come from the notice itself.
    writeFile(folder.filePath("Egen.cod"), "1\tEtt\r\n5253\tTill siffror\r\n");
    SetLanguage("Egen", folder.path());
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.BL_ArchFileUsed = true; });
    {
        InputModeNotice notice(workspace, nullptr);
        EXPECT_THAT(shownText(notice, "Label").toStdString(), testing::StartsWith("OBS! Du kan göra om"));
        EXPECT_EQ(shownText(notice, "Convert"), "Till siffror") << "the file's own text stands";
        EXPECT_EQ(shownText(notice, "Cancel"), "Fortsätt använda grafiskt läge");
    }
    // This text belongs to numeric mode, which was not shown here, so the notice fills in more
    // than what it displays.
    EXPECT_EQ(Strings(5257), "Fortsätt använda numeriskt läge") << "kept in the table for later uses";
    // The language holds for the whole program and no scope object restores it here. Without this
    // line later tests would read their texts from "Egen".
    useSwedish();
}

// The envelope in figures after a graphic model was started: the question stands under the title "?", No
// keeps the model and Yes lets it go.
TEST(InputModeNotice, LeavingAStartedGraphicModelIsAskedUnderAQuestionMark) {
    TestWorkspace workspace;
    EXPECT_TRUE(leaveGraphicModel(nullptr, workspace)) << "no model started, no question";
    workspace.change([](Project& project) { project.BL_GraphmenuStarted = true; });
    // No must come first: it leaves the model started, so there is still something to ask about in
    // the second round. The User is made anew in each round, so its messages count from zero.
    for (const bool yes : {false, true}) {
        User user;
        user.inDialog([yes](QDialog& box) {
            EXPECT_EQ(box.windowTitle(), "?");
            click(box, yes ? "Ja" : "Nej");
        });
        EXPECT_EQ(leaveGraphicModel(nullptr, workspace), yes);
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_EQ(user.messages[0], Strings(7278));
        EXPECT_EQ(workspace.project().BL_GraphmenuStarted, !yes);
    }
}
