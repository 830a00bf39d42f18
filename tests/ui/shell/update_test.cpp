#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <tuple>

#include "platform/files.h"
#include "platform/text_files.h"
#include "running_program.h"
#include "support/common/scoped_language.h"
#include "ui/shell/start/start_menu.h"
#include "ui/shell/update/update_dialog.h"
#include "ui/shell/update/update_server.h"

namespace {

/// Sets a folder up as the update server, and gives the place of its files.
QString serve(const QStringList& information) {
    const QString root = freshFolder();
    const QString folder = root + "/Program/2016";
    makeFolder(folder);
    writeLines(folder + "/Infofile.txt", information);
    storeWebAddresses({QUrl::fromLocalFile(root).toString(), {}});
    return folder;
}

QStringList announcing(Version version) {
    return {"Senaste",
            "Version=" + QString::number(version.year),
            QString::number(version.edition),
            "Rev=" + QString::number(version.revision),
            "Datum= 2027-01-10 ",
            "Lista",
            "Ny;ny.exe;x",
            "utan fil",
            "Slut;x"};
}

}  // namespace

TEST_F(RunningProgram, TellsOnlyOfNewerVersions) {
    EXPECT_EQ(CheckAndUpdate(0).text, "");
    // With no server set the version file cannot be fetched.
    EXPECT_EQ(CheckAndUpdate(1).text, "Kan inte uppdatera information är låst!");
    EXPECT_EQ(CheckAndUpdate(1, false).text, "Kan inte få kontakt med internet!");
    serve(announcing(runningVersion));
    EXPECT_EQ(CheckAndUpdate(1).text, "");
    const QString folder = serve(announcing({2017, 0, 0}));
    const UpdateNotice newer = CheckAndUpdate(1);
    EXPECT_TRUE(newer.newer);
    EXPECT_EQ(newer.text,
              "En ny version finns att uppdatera till\nTillgänglig version 2017.0.0. Tillverkad:2027-01-10");
    EXPECT_EQ(CheckAndUpdate(0).text, "");

    writeFile(folder + "/ViewLogdata.php", "V#1@D#2027@A#Rättat: tak|");
    const UpdateServer server(webAddresses().updateServer);
    // A line without its installer keeps its place; the last line is never offered.
    EXPECT_EQ(server.information().offered.size(), 2);
    EXPECT_EQ(server.log().value(0).action, "Rättat058 tak");
    // A version's text and its installer's name are the line's parts as they stand.
    serve({"Senaste", "Version=2017", "0", "Rev=0", "Datum=x", "Lista", " Ny 2 ; ny.exe ;x", "Slut"});
    const OfferedVersion spaced = UpdateServer(webAddresses().updateServer).information().offered.value(0);
    EXPECT_EQ(spaced.text, " Ny 2 ");
    EXPECT_EQ(spaced.installer, " ny.exe ");

    serve({"<html>"});
    EXPECT_FALSE(CheckAndUpdate(1).newer);
    storeWebAddresses({QUrl::fromLocalFile(freshFolder()).toString(), {}});
    EXPECT_EQ(CheckAndUpdate(1).text, "Kan inte uppdatera information är låst!");
    storeWebAddresses({"https://uppdatering.invalid", {}});
    EXPECT_EQ(CheckAndUpdate(1, false).text, "Kan inte få kontakt med internet!");
    {
        const InEnglish english;  // the update service's words are Swedish in every language
        EXPECT_EQ(CheckAndUpdate(1, false).text, "Kan inte få kontakt med internet!");
    }
    EXPECT_THROW(UpdateServer("http://example.com"), Error);
}

/// Versions are compared by year, then edition, then revision: an edition beyond 32, or a revision beyond
/// 999, is as much a version as any other.
TEST_F(RunningProgram, AVersionIsNewerByItsEditionAndRevisionWhateverTheirSize) {
    const auto [year, edition, revision] = runningVersion;
    ASSERT_TRUE(edition > 0 && edition < 33) << "the cases stand on either side of the running edition";
    for (const auto& [announced, newer] : {std::pair{Version{year, 33, 0}, true},
                                           {Version{year, 40, 7}, true},
                                           {Version{year, edition, revision + 1}, true},
                                           {Version{year, edition - 1, 1500}, false},
                                           {runningVersion, false}}) {
        serve(announcing(announced));
        EXPECT_EQ(CheckAndUpdate(1).newer, newer) << announced.text().toStdString();
    }
}

/// The second start form asks for the versions of its own year, in that year's folder of the server.
TEST_F(RunningProgram, TheSecondStartAsksForTheVersionsOfItsYear) {
    const QString folder = serve(announcing({2017, 1, 0}));
    QDir(folder).rename(folder, folderPart(folder) + "/2017");
    const UpdateNotice second = CheckAndUpdate(1, true, 2017);
    EXPECT_TRUE(second.newer);
    EXPECT_EQ(second.year, 2017);
    EXPECT_EQ(CheckAndUpdate(1).text, "Kan inte uppdatera information är låst!");  // nothing under 2016
    EXPECT_EQ(UpdateServer::newestInstaller(2017), "Qh5_Update_2017.exe");
}

TEST_F(RunningProgram, AnInstallerMustBeVerifiedAndTheProjectSafe) {
    startWith("new1");
    setFloorArea(701);
    const QString folder = serve(announcing({2017, 0, 0}));
    const QString local = resolvePath(ProgramTempFolder(), UpdateServer::newestInstaller());
    writeFile(folder + "/ny.exe", "abd");
    writeFile(folder + "/ny.exe.sha256",
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  ny.exe");
    user.acknowledges();
    EXPECT_FALSE(installUpdate(nullptr, workspace(), "ny.exe"));
    EXPECT_FALSE(fileExists(local));

    writeFile(folder + "/ny.exe", "abc");
    user.answers("Avbryt");
    EXPECT_FALSE(installUpdate(nullptr, workspace(), "ny.exe"));
    EXPECT_EQ(readFile(local), "abc");
    user.messages.clear();
    EXPECT_FALSE(installUpdate(nullptr, workspace(), "saknas.exe"));
    EXPECT_EQ(user.messages, QStringList()) << "an installer that does not come is not told of";
    // From the start menu, whose button has no window to try again from, it is told of.
    user.acknowledges();
    EXPECT_FALSE(
        installUpdate(nullptr, workspace(), "saknas.exe", runningVersion.year, MissingInstaller::Told));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("Kan inte få kontakt med internet!"));
    user.messages.clear();
    {
        const InEnglish english;  // the update's messages are Swedish in every language
        user.acknowledges();
        EXPECT_FALSE(
            installUpdate(nullptr, workspace(), "saknas.exe", runningVersion.year, MissingInstaller::Told));
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_THAT(user.messages[0].toStdString(),
                    testing::StartsWith("Kan inte få kontakt med internet! Kan inte hämta fil"));
        user.messages.clear();
    }

    // An older installer that cannot be removed stops the update before anything is fetched.
    QFile::remove(local);
    makeFolder(local);
    writeFile(local + "/kvar", "x");
    storeWebAddresses({webAddresses().updateServer, "https://qh5.example"});
    user.messages.clear();
    user.acknowledges();
    EXPECT_FALSE(installUpdate(nullptr, workspace(), "ny.exe"));
    EXPECT_EQ(user.messages,
              QStringList{"Kan ej ta bort äldre uppladdningsfil. Gör uppdateringen från hemsidan "
                          "https://qh5.example"});
}

// Once the installer has started from the start menu, the program ends 300 ms later, so that the installer
// can replace the program's files.
TEST_F(RunningProgram, TheStartMenusUpdateEndsTheProgramShortlyAfterTheInstallerStarts) {
    startWith("new1");
    const QString folder = serve(announcing({2017, 0, 0}));
    const QString installer = UpdateServer::newestInstaller();
    const QString local = resolvePath(ProgramTempFolder(), installer);
    QDir(local).removeRecursively();  // as an earlier test may leave it
    QFile::remove(local);
    const QByteArray script = "#!/bin/sh\nexit 0\n";
    writeFile(folder + '/' + installer, script);
    writeFile(
        folder + '/' + installer + ".sha256",
        QCryptographicHash::hash(script, QCryptographicHash::Sha256).toHex() + "  " + installer.toUtf8());
    StartMenu menu(workspace(), false, CheckAndUpdate(1));
    menu.show();
    QElapsedTimer clock;
    clock.start();
    click(menu, "update");
    EXPECT_TRUE(menu.isVisible()) << "the program waits a moment after the installer has started";
    while (menu.isVisible() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(menu.outcome(), StartMenu::Outcome::Exit);
}

TEST(Updates, TheWindowOffersAButtonForEachVersionAndShowsTheChosenRecordInFull) {
    const QString action = QString("a").repeated(300);
    QList<OfferedVersion> offered{{"2016.22.0", "ny.exe"}, {}};
    QStringList installed;
    UpdateDialog dialog(
        UpdateInformation{{2016, 22, 0}, "2027-01-10", offered},
        {{"2016.21.0", "2026-12-26", "Rättat058 tak"}, {"2016.22.0", "2027-01-10", action}},
        [&](const QString& installer) { installed << installer; }, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Kontroll av uppdateringar");
    EXPECT_EQ(shownText(dialog, "INfolab"), "Det finns ny version att hämta");
    EXPECT_EQ(shownText(dialog, "Command1_0"), "Version : 2016.22.0");
    EXPECT_EQ(shownText(dialog, "Command1_1"), "Version : ");
    click(dialog, "Command1_1");  // fetches nothing
    click(dialog, "Command1_0");
    EXPECT_EQ(installed, QStringList{"ny.exe"});

    const auto& list = control<QListWidget>(dialog, "ListOfUpdate");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "2016.21.0 Datum:2026-12-26 Rättat058 tak");
    EXPECT_EQ(list.item(1)->text(), "2016.22.0 Datum:2027-01-10 " + action.left(250));
    const auto record = [&] { return control<QPlainTextEdit>(dialog, "SelectedUnit").toPlainText(); };
    EXPECT_EQ(record(), "2 st uppdateringar");
    control<QListWidget>(dialog, "ListOfUpdate").setCurrentRow(1);
    EXPECT_EQ(record(), "Version 2016.22.0\nDatum 2027-01-10\nÅtgärd: \n" + action);
}

TEST_F(RunningProgram, TheUpdateWindowWithoutAServerCannotFetchItsFileAndStaysClosed) {
    startWith("new1");
    storeWebAddresses({});
    QAction& updates = entry(18086);  // Program updates
    ASSERT_TRUE(updates.isEnabled());
    user.acknowledges();
    updates.trigger();
    EXPECT_EQ(user.messages, QStringList{"Kan inte få kontakt med internet! Kan inte hämta fil"});
    auto* window = program->window().findChild<UpdateDialog*>("CheckUpdate");
    EXPECT_TRUE(window == nullptr || !window->isVisible());
}

TEST(Updates, TheLogMendsItsSwedishLettersAndCodesTheSignsItDoesNotKeep) {
    // "å" and "é" in UTF-8, read a byte at a time; the colon and the slash are given by their codes.
    EXPECT_EQ(readableLog("V#1@D#2027-01-10@A#R\xc3\xa5tt: caf\xc3\xa9/ny|"),
              "V#1@D#2027-01-10@A#Rått058 caf195169047ny|");
    // The capitals' second bytes 133, 132 and 150 are signs of the code page, not control codes.
    EXPECT_EQ(readableLog("A#\xc3\x85r \xc3\x84ndrat \xc3\x96ver \xc3\xa4 \xc3\xb6|"),
              "A#År Ändrat Över ä ö|");
}

TEST(Version, CaptionsTellTestAndInternalIssuesApart) {
    const InEnglish english;
    for (const auto& [version, caption, made] :
         {std::tuple{Version{2016, 21, 4}, "Version 2016:21:4", "Skapad 2027-01-10"},
          {Version{2016, 0, 3}, "Version 2016Beta:3", "Testutgåva, skapad 2027-01-10"},
          {Version{2016, 999, 5}, "Version 2016Alfa:5", "Intern förversion, skapad 2027-01-10"},
          // A trial edition keeps the year of the program it tries out.
          {Version{2018, 0, 7}, "Version 2016Beta:7", "Testutgåva, skapad 2027-01-10"}}) {
        EXPECT_EQ(versionCaption(version), caption);
        EXPECT_EQ(releaseCaption(version, "2027-01-10"), made);
        // What the update check found stands in place of the date of a released version only.
        EXPECT_EQ(releaseCaption(version, "2027-01-10", "Kan inte få kontakt med internet!"),
                  version.edition == 21 ? "Kan inte få kontakt med internet!" : made);
    }
}

// An installer's name from the server is a file name alone: one that holds a folder or ".." fetches the file
// of that name in the version's own folder, never one elsewhere.
TEST(Updates, AnInstallersNameIsAFileNameInTheVersionsFolder) {
    const QString root = freshFolder();
    const QString folder = root + "/Program/2016";
    makeFolder(folder);
    for (const auto& [place, contents] : {std::pair{folder, QByteArray("abc")}, {root, QByteArray("abd")}}) {
        writeFile(place + "/ny.exe", contents);
        writeFile(place + "/ny.exe.sha256",
                  QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex() + "  ny.exe");
    }
    // No installer of an earlier test stands in the way.
    const QString local = resolvePath(ProgramTempFolder(), UpdateServer::newestInstaller(2016));
    QDir(local).removeRecursively();
    QFile::remove(local);
    const UpdateServer server(QUrl::fromLocalFile(root).toString(), 2016);
    for (const QString name : {"ny.exe", "../../ny.exe", "sub/ny.exe"})
        EXPECT_EQ(readFile(server.fetchInstaller(name)), "abc") << name.toStdString();
}
