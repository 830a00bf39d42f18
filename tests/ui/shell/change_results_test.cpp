/*
 * Checks that the Change results entry opens a non-modal editor holding the results of the latest
 * run, with its OK button hidden.
 */
#include <QPushButton>

#include "results/run.h"
#include "running_program.h"
#include "ui/kit/children_of_kind.h"
#include "ui/runs/zone_result_editor.h"

TEST_F(RunningProgram, ChangeResultsShowsTheLatestRunBesideTheMainWindowWithoutOk) {
    startWith("new1");
    workspace().settings().Pl_AdvancedInput = true;
    entry(5228).trigger();  // Change results
    // value(0) gives null when no editor has opened, so the assertion below fails instead of the
    // list access.
    ZoneResultEditor* editor = childrenOfKind<ZoneResultEditor>(&program->window()).value(0);
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_FALSE(editor->isModal());
    EXPECT_FALSE(editor->buttonBox()->button(QDialogButtonBox::Ok)->isVisible()) << "nothing is taken back";
    EXPECT_EQ(editor->draft().set, workspace().run()->RunResult);
    editor->close();
}
