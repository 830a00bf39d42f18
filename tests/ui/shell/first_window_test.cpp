/*
 * Covers the windows that settle folders, language and settings file when the program starts. Some
 * cases build a window, show it and work its controls by object name; others queue a handler on a
 * User and then call the function that asks, to check what it returns. Folders that have to exist
 * are made on disk, because the folder lists follow the typed path only to folders that are there.
 * The last part registers the same windows for the gallery.
 */
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

#include "core/start_up_texts.h"
#include "platform/paths.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/shell/start/first_window.h"
#include "ui/shell/start/program_location_dialog.h"

namespace {

// The language in use is marked by a box frame around its flag. Number 0 is English and 1 is
// Swedish, the same numbers as in the flag buttons' names.
bool framed(const QWidget& window, int flag) {
    return control<QFrame>(window, QString("SelectLanguage%1").arg(flag)).frameShape() == QFrame::Box;
}

TEST(FirstWindow, TheProposedFolderStandsOrAnotherIsChosen) {
    const QString root = freshFolder();
    FirstWindow proposal(root, "Svenska");
    proposal.show();
    EXPECT_EQ(shownText(proposal, "DefaultWindowInfo0"), "Vill du starta QH5 i bibliotek");
    EXPECT_EQ(shownText(proposal, "DefaultWindowInfo1"), QDir::toNativeSeparators(root));
    click(proposal, "DefaultWindowOk");
    EXPECT_EQ(proposal.result(), QDialog::Accepted);
    EXPECT_EQ(proposal.StatusString(), "Start") << "the proposal stands without Ok";
    // DefaultCheck is left out of the expected value and so has its default there, which means the
    // proposal must not have touched it.
    EXPECT_EQ(proposal.choice(), (FirstRunChoice{.RootDir = root, .language = "Svenska"}));

    // Another folder, made the standard place: the browser follows what is typed.
    const QString work = freshFolder();
    makeFolder(work + "/Calc");
    FirstWindow other(root, "Svenska");
    other.show();
    click(other, "DefaultWindowNo");
    click(other, "Change");
    // The list moves whenever the text so far names an existing folder. It reaches work + "/Calc"
    // here; with "/borta" typed below, the last match on the way is work itself, so the list goes
    // back there.
    type(other, "RootDir", work + "/Calc");
    EXPECT_EQ(control<FolderList>(other, "ShowDir").folder(), work + "/Calc");
    type(other, "RootDir", work + "/borta");  // not there: the last folder typed through stays
    EXPECT_EQ(control<FolderList>(other, "ShowDir").folder(), work);
    // The standard is the folder the window was built with, not the one typed last.
    click(other, "Change_to_standard");
    EXPECT_EQ(shownText(other, "RootDir"), root);
    type(other, "RootDir", work);
    click(other, "DefaultCheck");
    click(other, "ok");
    EXPECT_EQ(other.StatusString(), "Selected");
    EXPECT_EQ(other.choice(), (FirstRunChoice{.RootDir = work, .language = "Svenska", .DefaultCheck = true}));
}

TEST(FirstWindow, TheFlagsSwitchTheLanguageOfTheWholeWindow) {
    FirstWindow window(freshFolder(), "Svenska");
    window.show();
    EXPECT_TRUE(framed(window, 1) && !framed(window, 0));
    click(window, "flag1");  // Swedish already
    EXPECT_EQ(shownText(window, "DefaultWindowNo"), "Nej (Ändra det)");
    click(window, "flag0");
    EXPECT_TRUE(framed(window, 0) && !framed(window, 1));
    QStringList captions;
    // Labels, buttons and the check box have no common text method, so the caption is read as a Qt
    // property. That also works for controls in a part of the window that is not shown yet.
    for (const char* name : {"DefaultWindowInfo0", "DefaultWindowNo", "DefaultWindowOk", "ResultL",
                             "Change_to_standard", "Change", "DefaultCheck", "ok", "ends"})
        captions << control<QWidget>(window, name).property("text").toString();
    EXPECT_EQ(captions, QStringList({"Do you want to start QH5 at the location", "No (Change it)", "Ok",
                                     "Root dir for QH5", "Change to standard directory", "Browse",
                                     "Make this the default place for QH5", "Ok", "End QH5"}));
    EXPECT_EQ(window.choice().language, "English");
}

// Three ways out are tried: "ends" after declining the proposal, "EndProgram" on the proposal
// itself, and the close box. The handler is queued before each call, because askFirstRun doesn't
// return until its dialog is answered.
TEST(FirstWindow, EndingGivesNothing) {
    User user;
    user.inDialog([](QDialog& window) {
        click(window, "DefaultWindowNo");
        click(window, "ends");
        // The handler gets a plain QDialog. The cast to a reference throws if some other dialog
        // has come up, so a wrong window can't go unnoticed.
        EXPECT_EQ(dynamic_cast<FirstWindow&>(window).StatusString(), "End");
    });
    EXPECT_EQ(askFirstRun(nullptr, freshFolder(), "English"), std::nullopt);
    user.inDialog([](QDialog& window) { click(window, "EndProgram"); });
    EXPECT_EQ(askFirstRun(nullptr, freshFolder(), "English"), std::nullopt);
    // The close box answers nothing, and the program does not start without an answer.
    user.inDialog([](QDialog& window) { window.close(); });
    EXPECT_EQ(askFirstRun(nullptr, freshFolder(), "English"), std::nullopt);
}

TEST(FirstWindow, TheDriveBoxTakesTheDriveOrServerAndShare) {
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {"D:\\Work\\Calc", "D"},
        {"\\\\srv\\share\\sub", "\\\\srv\\share"},
        {"\\\\srv\\share", "\\\\srv\\share"},
        {"//srv/share/sub", "//srv/share"},
        {"\\\\srv", std::nullopt},
        {"http://x", "http"},
        {"/home/work", std::nullopt},
    };
    for (const auto& [folder, drive] : cases) EXPECT_EQ(driveOf(folder), drive) << folder.toStdString();
}

TEST(FirstWindow, ANetworkDriveOpensItsPanelWhichTellsAWrongFolder) {
    FirstWindow window(freshFolder(), "English");
    window.show();
    click(window, "DefaultWindowNo");
    click(window, "Change");
    type(window, "ShowDrive", "\\\\nowhere\\share");
    ASSERT_TRUE(control(window, "netadress").isVisible());
    click(window, "confirm");
    // A wrong folder leaves the panel open with the message in it.
    EXPECT_EQ(shownText(window, "confirmInfo"), "Not a correct directory!");
    const QString folder = freshFolder();
    makeFolder(folder + "/a");
    // An ordinary folder is accepted in the same box. Confirming it closes the panel, clears the
    // message left from the first try and moves the folder list there.
    type(window, "ShowDrive", folder);
    click(window, "confirm");
    EXPECT_FALSE(control(window, "netadress").isVisible());
    EXPECT_EQ(shownText(window, "confirmInfo"), "");
    EXPECT_EQ(control<FolderList>(window, "ShowDir").folder(), folder);
}

TEST(IniFileselector, GivesTheAnswerPressedAndTheBoxBesideIt) {
    // The texts carry their own index, so a label filled from the wrong place in the list would
    // show at once.
    const SettingsFileQuestion question{
        .Info = {"i0", "i1", "i2", "i3"}, .Chois = {"c0", "c1", "c2"}, .Force = "f"};
    User user;
    user.inDialog([](QDialog& window) {
        EXPECT_EQ(shownText(window, "Info2"), "i2");
        click(window, "Force");
        click(window, "Chois1");
    });
    const SettingsFileChoice choice = askSettingsFile(nullptr, question);
    // The answer is the index of the button pressed, counted from 0.
    EXPECT_EQ(choice.Chois, 1);
    EXPECT_TRUE(choice.Force);

    // Closed without an answer, it keeps the registered file.
    user.inDialog([](QDialog& window) {
        click(window, "Force");
        window.close();
    });
    // Closing gives the same number as the first button, while the box is still read as the user
    // left it.
    const SettingsFileChoice closed = askSettingsFile(nullptr, question);
    EXPECT_EQ(closed.Chois, 0);
    EXPECT_TRUE(closed.Force);
}

TEST(StartQH5, ChoosesEachRowsFolderFromTheListsOrAsANetworkAddress) {
    StartQH5 window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Start QH5 for the first time");
    // A row that has not been chosen holds "*.*".
    EXPECT_EQ(window.Directory(), QStringList(StartQH5::rows, "*.*"));
    EXPECT_EQ(window.Anser(), "running");

    const QString folder = freshFolder();
    type(window, "Directory2", folder);
    click(window, "change2");
    ASSERT_TRUE(control(window, "Change_Menu").isVisible());
    EXPECT_EQ(control<FolderList>(window, "Change_Dir").folder(), folder) << "the row's folder is listed";
    // This path ends in "/..", but the row is expected to hold the plain parent folder in native
    // form, so the dots must be resolved on the way.
    control<FolderList>(window, "Change_Dir").setFolder(QDir(folder).absoluteFilePath(".."));
    click(window, "Change_ok");
    EXPECT_FALSE(control(window, "Change_Menu").isVisible());
    EXPECT_EQ(window.Directory()[2], QDir::toNativeSeparators(QFileInfo(folder).absolutePath()));

    click(window, "change4");
    // "Where1" turns the panel from the folder lists to a typed network address. The share need
    // not exist: it is stored as written.
    click(window, "Where1");
    EXPECT_FALSE(control(window, "sets0").isVisible());
    type(window, "NetAdress", "\\\\srv\\share");
    click(window, "Change_ok");
    EXPECT_EQ(window.Directory()[4], "\\\\srv\\share");
    // Cancel leaves the row as it was before the panel opened.
    click(window, "change0");
    click(window, "Change_Cancel");
    EXPECT_EQ(window.Directory()[0], "*.*");
    click(window, "ok");
    EXPECT_EQ(window.Anser(), "ok");
}

// Takes the window past the proposal to the folder browser and gives the same pointer back, so it
// can stand inside a gallery entry. The buttons are clicked directly, which Qt allows before the
// window is shown. Both names must exist, as the result of findChild is used unchecked.
FirstWindow* browsing(FirstWindow* window) {
    window->findChild<QPushButton*>("DefaultWindowNo")->click();
    window->findChild<QPushButton*>("Change")->click();
    return window;
}

}  // namespace

// Each entry pairs a name with the expression that makes the window.
GALLERY_WINDOW(ShellFirstWindow, new FirstWindow(programFolder(), currentLanguage()))
GALLERY_WINDOW(ShellFirstWindowBrowsing, browsing(new FirstWindow(programFolder(), currentLanguage())))
GALLERY_WINDOW(ShellStartQH5, new StartQH5)
GALLERY_WINDOW(ShellIniFileselector,
               new IniFileselector({.Info = {LStrings(41), LStrings(42), "/home/QH5.INI", "/work/QH5.INI"},
                                    .Chois = {LStrings(43), LStrings(45), LStrings(47)},
                                    .Force = LStrings(49)}))

TEST(ProgramLocation, TheQuestionKeepsItsEnglishWordsSpeltRight) {
    // The dialog is made without a parent, so the test has to delete it.
    const std::unique_ptr<QInputDialog> dialog(newProgramLocationDialog(nullptr));
    EXPECT_EQ(dialog->labelText(),
              "In the registry following information was found about where the program is located enter the "
              "right location of the program.");
    EXPECT_EQ(dialog->cancelButtonText(), "End program");
}
