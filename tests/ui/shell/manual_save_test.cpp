/*
 * Drives the manual save dialog through its widgets and checks the file on disk, the state of the
 * workspace and the messages shown. Tests work on a new office from newOffice and let a scripted
 * User answer the questions that a button brings up. The place last used lives in the workspace,
 * not in the dialog, which is how one dialog hands it to the next.
 */
#include <QListWidget>
#include <QSettings>

#include "office_workspace.h"
#include "platform/files.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/shell/dialogs/manual_save_dialog.h"
#include "ui/shell/project_commands.h"

namespace {

TEST(ManualSave, SavesToANamedFileAfterYesAndRemembersThePlace) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    const QString folder = freshFolder(), path = folder + "/Hand.qh5";
    {
        ManualSaveDialog dialog(workspace, workspace.manualSavePlace, nullptr);
        dialog.show();
        type(dialog, "name", path);
        // A "Nej" writes nothing and leaves the dialog usable, so the same one can be asked again
        // below.
        clickAndAnswer(dialog, "Spara", "Nej");
        EXPECT_FALSE(fileExists(path));
        User user;
        user.answers("Ja");
        click(dialog, "Spara");
        EXPECT_TRUE(user.messages.value(0).startsWith("Vill du spara till fil vid namn:"));
    }
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(workspace.projectPath(), path);
    EXPECT_FALSE(workspace.isChanged());
    EXPECT_EQ(workspace.manualSavePlace.name, path);

    // Built from the place that the first dialog left in the workspace. The file exists by now, so
    // the question must warn of overwriting.
    ManualSaveDialog again(workspace, workspace.manualSavePlace, nullptr);
    again.show();
    EXPECT_EQ(shownText(again, "name"), path);
    User user;
    user.answers("Ja");
    click(again, "Spara");
    EXPECT_TRUE(user.messages.value(0).startsWith("FILEN EXISTERAR! Vill du skriva över fil vid namn:"));
}

TEST(ManualSave, FetchingAFileThatIsNotThereKeepsTheDialogOpen) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    ManualSaveDialog dialog(workspace, workspace.manualSavePlace, nullptr);
    dialog.show();
    type(dialog, "name", freshFolder() + "/saknas.qh5");
    User user;
    user.acknowledges();
    click(dialog, "Hämta");
    EXPECT_TRUE(user.messages.value(0).startsWith("Kan inte hitta filen!"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(ManualSave, APickedFileIsNamedWithItsFolder) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    const QString folder = freshFolder();
    writeFile(folder + "/Vald.qh5", "x");
    workspace.manualSavePlace.fileFolder = folder;
    ManualSaveDialog dialog(workspace, workspace.manualSavePlace, nullptr);
    dialog.show();
    auto* files = dialog.findChild<QListWidget*>("files");
    ASSERT_EQ(files->count(), 1);
    // Qt sends itemClicked for a mouse click, not when the current row is set, so the signal is
    // emitted by hand.
    emit files->itemClicked(files->item(0));
    EXPECT_EQ(shownText(dialog, "name"), folder + "/Vald.qh5");
}

TEST(ManualSave, ClearMemoryMakesTheFileDialogsForgetTheirPlaces) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    {
        QSettings dialogs(QSettings::UserScope, "QtProject");
        // Two entries of history and one folder last visited make the 3 addresses counted below,
        // although that folder is in the history too. The view mode is no address and has to
        // survive.
        dialogs.setValue("FileDialog/history", QStringList{"file:///home/anna", "file:///home/anna/Projekt"});
        dialogs.setValue("FileDialog/lastVisited", "file:///home/anna/Projekt");
        dialogs.setValue("FileDialog/viewMode", "Detail");
    }
    ManualSaveDialog dialog(workspace, workspace.manualSavePlace, nullptr);
    dialog.show();
    User user;
    user.acknowledges().acknowledges();
    click(dialog, "ClearMemory");
    click(dialog, "ClearMemory");
    EXPECT_EQ(user.messages, (QStringList{"Tog bort 3 sparade adresser!", "Hittade inga sparade adresser!"}));
    EXPECT_EQ(QSettings(QSettings::UserScope, "QtProject").value("FileDialog/viewMode"), "Detail");
}

}  // namespace

// Both calls give the same static workspace, so the place belongs to the workspace that the dialog
// works on.
GALLERY_WINDOW(ShellManualSave,
               new ManualSaveDialog(newOffice(workspace), newOffice(workspace).manualSavePlace, nullptr))
