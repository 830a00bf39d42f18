/*
 * Fills a fresh folder with files, points the workspace's project folder at it and drives the
 * project search dialog through its widgets, found by object name. The folder setting is changed
 * before the dialog is built, since the dialog is handed those folders in its constructor. The
 * first test compares the labels with what was written to disk and checks that looking at a file
 * leaves the workspace's project alone; the second follows the mask as it is typed.
 */
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include "core/settings/program_settings.h"
#include "platform/files.h"
#include "project/file/project_file.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/shell/dialogs/project_search_dialog.h"

namespace {

TEST(ProjectSearch, ShowsWhatAFileSaysOfItselfAndLeavesTheProjectAlone) {
    TestWorkspace workspace;
    const QString folder = freshFolder();
    // A copy: the edits below reach only the file written from it, while the workspace keeps its
    // own project.
    Project project = workspace.project();
    project.identification.Bs_beskriv(IdText::ProjectName) = "Kv. Älgen";
    project.site.climateName = "Kiruna";
    WriteProjectFile(project, folder + "/algen.qh5");
    writeFile(folder + "/lista.txt", "inte ett projekt");
    workspace.settings().folders(FileKind::Project).Dir = folder;
    const Project before = workspace.project();

    ProjectSearchDialog dialog(workspace.settings().folders, nullptr);
    dialog.show();
    auto* files = dialog.findChild<QListWidget*>("files");
    ASSERT_EQ(files->count(), 1);  // only qh5 files at first
    EXPECT_EQ(dialog.windowTitle(), "Leta efter fil");
    QStringList captions;
    for (const char* name : {"DriveL", "DirL", "PatternL", "FileL", "MainVersionL", "DatumL", "Cancel"})
        captions << shownText(dialog, name);
    EXPECT_EQ(captions, QStringList({"Enhet", "Mapp", "Mask", "Filer", "Version", "Datum på fil", "Avbryt"}));
    // Before a click the labels say what they will show.
    EXPECT_EQ(shownText(dialog, "beskriv9"), "Beskrivning");
    EXPECT_EQ(shownText(dialog, "ClimateFilename"), "Klimatfil");
    EXPECT_EQ(shownText(dialog, "Actklimatort"), "");
    EXPECT_EQ(shownText(dialog, "MainVersion") + ' ' + shownText(dialog, "PartVersion"), "2007 0");
    // The default locale is shared by the whole process, so the current one is kept here and put
    // back as soon as showFile() returns; otherwise later tests would run with Swedish formats.
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    dialog.showFile("algen.qh5");
    QLocale::setDefault(locale);
    EXPECT_EQ(shownText(dialog, "Datum"),
              QFileInfo(folder + "/algen.qh5").lastModified().toString("yyyy-MM-dd hh:mm:ss"))
        << "the date with the separators of Sweden";
    EXPECT_EQ(shownText(dialog, "MainVersion"), "2016");
    EXPECT_EQ(shownText(dialog, "PartVersion"), "21");
    EXPECT_EQ(shownText(dialog, "beskriv1"), "Kv. Älgen");
    EXPECT_EQ(shownText(dialog, "ClimateFilename"), QString::number(project.site.climate.Kl_SiteNr))
        << "the first climate text as filed";
    EXPECT_EQ(shownText(dialog, "Actklimatort"), "Kiruna");

    click(dialog, "PatternIsAll");
    EXPECT_EQ(files->count(), 2);
    dialog.showFile("lista.txt");  // no reader knows its first four bytes
    // The labels keep the values of the file shown before.
    EXPECT_EQ(shownText(dialog, "beskriv1"), "Kv. Älgen");
    EXPECT_EQ(workspace.project(), before);

    User user;
    user.acknowledges();
    dialog.showFile("borta.qh5");
    EXPECT_TRUE(user.messages.value(0).startsWith("No File: ")) << user.messages.value(0).toStdString();
}

TEST(ProjectSearch, AMaskTakesEffectAtEveryKey) {
    TestWorkspace workspace;
    const QString folder = freshFolder();
    for (const char* name : {"a.qh5", "b.txt", "bb.txt"}) writeFile(folder + '/' + name, "x");
    workspace.settings().folders(FileKind::Project).Dir = folder;
    ProjectSearchDialog dialog(workspace.settings().folders, nullptr);
    dialog.show();
    auto* files = dialog.findChild<QListWidget*>("files");
    auto* mask = dialog.findChild<QLineEdit*>("Pattern");
    mask->clear();
    for (const QString typed : {"b", "b*", "bb*"}) {
        // setText() does not emit textEdited(), so the signal is sent by hand, as typing would.
        // "b*" fits b.txt and bb.txt, "bb*" only the latter, so a list that grew instead of being
        // refilled would end with more than one row.
        mask->setText(typed);
        emit mask->textEdited(typed);
    }
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "bb.txt");
}

}  // namespace

GALLERY_WINDOW(ShellProjectSearch, new ProjectSearchDialog(workspace.settings().folders, nullptr))
