#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "core/settings/program_settings.h"
#include "platform/files.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/shell/dialogs/browse_dialogs.h"

namespace {

TEST(FolderChoice, OkGivesTheFolderShownAndCancelNone) {
    const QString folder = freshFolder();
    {
        FolderChoiceDialog dialog(folder, nullptr);
        dialog.showFolder("/");
        dialog.showFolder(folder + "/saknas");  // leaves the lists as they were
        User user;
        user.inDialog([](QDialog& shown) { click(shown, "ok"); });
        EXPECT_EQ(dialog.choose(), "/");  // a root keeps its separator
    }
    FolderChoiceDialog dialog(folder, nullptr);
    User user;
    user.inDialog([](QDialog& shown) { click(shown, "cancel"); });
    EXPECT_FALSE(dialog.choose());
}

TEST(ClimateFolder, OkOnlyWhereThereAreFilesAndItMovesTheClimateFolder) {
    TestWorkspace workspace;
    const QString empty = freshFolder(), climates = freshFolder();
    writeFile(climates + "/Kiruna.clm", "x");
    Adress& folders = workspace.settings().folders;
    ClimateFolderDialog dialog(folders, nullptr);
    dialog.show();
    auto* ok = dialog.findChild<QPushButton*>("Okbutt");
    EXPECT_EQ(ok->text(), "&OK");  // with its Alt key, beside the other buttons' own
    dialog.showFolder(empty);
    EXPECT_FALSE(ok->isEnabled());
    dialog.showFolder(climates);
    EXPECT_TRUE(ok->isEnabled());
    const QString before = QDir::currentPath();
    click(dialog, "Okbutt");
    EXPECT_EQ(folders(FileKind::Climate).Dir, climates);
    EXPECT_EQ(QDir::currentPath(), QFileInfo(climates).canonicalFilePath());  // the process works there too
    QDir::setCurrent(before);
}

TEST(ClimateFolder, SpeaksInItsOwnWordsUnderAnEmptyTitle) {
    TestWorkspace workspace;
    ClimateFolderDialog dialog(workspace.settings().folders, nullptr);
    EXPECT_TRUE(dialog.windowTitle().isEmpty());  // the question stands in the window
    const QStringList captions = captionsIn(dialog);
    for (const char* caption : {"&Disk enhet", "&Bibliotek", "Filer", "Var finns klimatfiler", "&Ny Fil"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

// "&AVSLUTA QH5" closes the windows as the main window's close does, which asks about unsaved changes and may
// be declined; it does not end the program at once.
TEST(ClimateFolder, EndingQh5AsksTheOpenWindowsFirst) {
    // A window whose project has unsaved changes, and whose user declines to end.
    struct Unsaved : QWidget {
        int asked = 0;
        void closeEvent(QCloseEvent* event) override {
            ++asked;
            event->ignore();
        }
    } unsaved;
    unsaved.show();
    TestWorkspace workspace;
    ClimateFolderDialog dialog(workspace.settings().folders, nullptr);
    dialog.show();
    click(dialog, "slutabutt");
    EXPECT_EQ(unsaved.asked, 1);
    EXPECT_TRUE(unsaved.isVisible()) << "the program goes on with the project";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace

GALLERY_WINDOW(ShellFolderChoice,
               new FolderChoiceDialog(workspace.settings().folders.DirName(FileKind::Project), nullptr))
GALLERY_WINDOW(ShellFileBrowser, new FileBrowserDialog(nullptr))
GALLERY_WINDOW(ShellClimateFolder, new ClimateFolderDialog(workspace.settings().folders, nullptr))
