#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/start_up_texts.h"
#include "platform/paths.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/shell/start/first_window.h"

namespace {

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
    EXPECT_EQ(proposal.choice(), (FirstRunChoice{.RootDir = root, .language = "Svenska"}));

    // Another folder, made the standard place: the browser follows what is typed.
    const QString work = freshFolder();
    makeFolder(work + "/Calc");
    FirstWindow other(root, "Svenska");
    other.show();
    click(other, "DefaultWindowNo");
    click(other, "Change");
    type(other, "RootDir", work + "/Calc");
    EXPECT_EQ(control<FolderList>(other, "ShowDir").folder(), work + "/Calc");
    type(other, "RootDir", work + "/borta");  // not there: the last folder typed through stays
    EXPECT_EQ(control<FolderList>(other, "ShowDir").folder(), work);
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
    for (const char* name : {"DefaultWindowInfo0", "DefaultWindowNo", "DefaultWindowOk", "ResultL",
                             "Change_to_standard", "Change", "DefaultCheck", "ok", "ends"})
        captions << control<QWidget>(window, name).property("text").toString();
    EXPECT_EQ(captions, QStringList({"Do you want to start QH5 at the location", "No (Change it)", "Ok",
                                     "Root dir for QH5", "Change to standard directory", "Browse",
                                     "Make this the default place for QH5", "Ok", "End QH5"}));
    EXPECT_EQ(window.choice().language, "English");
}

TEST(FirstWindow, EndingGivesNothing) {
    User user;
    user.inDialog([](QDialog& window) {
        click(window, "DefaultWindowNo");
        click(window, "ends");
        EXPECT_EQ(dynamic_cast<FirstWindow&>(window).StatusString(), "End");
    });
    EXPECT_EQ(askFirstRun(nullptr, freshFolder(), "English"), std::nullopt);
    user.inDialog([](QDialog& window) { click(window, "EndProgram"); });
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
    EXPECT_EQ(shownText(window, "confirmInfo"), "Not a correct directory!");
    const QString folder = freshFolder();
    makeFolder(folder + "/a");
    type(window, "ShowDrive", folder);
    click(window, "confirm");
    EXPECT_FALSE(control(window, "netadress").isVisible());
    EXPECT_EQ(shownText(window, "confirmInfo"), "");
    EXPECT_EQ(control<FolderList>(window, "ShowDir").folder(), folder);
}

TEST(IniFileselector, GivesTheAnswerPressedAndTheBoxBesideIt) {
    const SettingsFileQuestion question{
        .Info = {"i0", "i1", "i2", "i3"}, .Chois = {"c0", "c1", "c2"}, .Force = "f"};
    User user;
    user.inDialog([](QDialog& window) {
        EXPECT_EQ(shownText(window, "Info2"), "i2");
        click(window, "Force");
        click(window, "Chois1");
    });
    const SettingsFileChoice choice = askSettingsFile(nullptr, question);
    EXPECT_EQ(choice.Chois, 1);
    EXPECT_TRUE(choice.Force);
}

FirstWindow* browsing(FirstWindow* window) {
    window->findChild<QPushButton*>("DefaultWindowNo")->click();
    window->findChild<QPushButton*>("Change")->click();
    return window;
}

}  // namespace

GALLERY_WINDOW(ShellFirstWindow, new FirstWindow(programFolder(), currentLanguage()))
GALLERY_WINDOW(ShellFirstWindowBrowsing, browsing(new FirstWindow(programFolder(), currentLanguage())))
GALLERY_WINDOW(ShellIniFileselector,
               new IniFileselector({.Info = {LStrings(41), LStrings(42), "/home/QH5.INI", "/work/QH5.INI"},
                                    .Chois = {LStrings(43), LStrings(45), LStrings(47)},
                                    .Force = LStrings(49)}))
