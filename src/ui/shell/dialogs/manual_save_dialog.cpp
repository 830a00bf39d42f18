/*
 * Lets the user walk through drives and folders to a file, then opens that project file or saves
 * the open project under its name. Choosing a drive or a folder ends in showFolder, which sets
 * folder_ and fills both lists from it; clicking a file puts its full path in name_. Fetching and
 * saving act on name_, so a path typed by hand needs no browsing. Both ask first, then write the
 * place back through place_ and close the dialog; cancelling leaves the place as it was.
 */
#include "ui/shell/dialogs/manual_save_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStorageInfo>

#include "core/texts.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "ui/shell/dialogs/folder_lists.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"

namespace {

QString withSeparator(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

}  // namespace

ManualSaveDialog::ManualSaveDialog(ProgramWorkspace& workspace, ManualSavePlace& place, QWidget* parent)
    : Dialog(Strings(32070), parent, Buttons::Cancel),  // Manual save / restore
      workspace_(workspace),
      place_(place),
      drives_(new QComboBox),
      folders_(new QListWidget),
      files_(new QListWidget),
      name_(place.name) {
    listDrives(drives_);
    drives_->setObjectName("drives");
    folders_->setObjectName("folders");
    files_->setObjectName("files");
    form().add(Strings(32071), drives_);                                             // Disks
    form().add(Strings(32072), folders_);                                            // Folders
    form().add(Strings(32073), files_);                                              // Files
    form().text(Strings(32074), name_).named("name");                                // File name
    form().line({bindings().button(Strings(32075), [this] { fetch(); }),             // Fetch
                 bindings().button(Strings(32076), [this] { store(); })});           // Save
    form().button(Strings(32077), [this] { forgetPlaces(); }).named("ClearMemory");  // Clear memory

    connect(drives_, &QComboBox::textActivated, this, [this](const QString& drive) { showDrive(drive); });
    connect(folders_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showFolder(QDir(folder_).absoluteFilePath(item->text())); });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        name_ = withSeparator(folder_) + item->text();
        refresh();
    });

    // A remembered drive or folder that is gone is passed over.
    if (const int index = drives_->findText(place.drive); index >= 0) drives_->setCurrentIndex(index);
    // Setting the index in code does not emit textActivated, so the drive is listed here. Each
    // remembered folder that exists then replaces what was listed before: fileFolder wins over
    // folder, and folder over the drive.
    showDrive(drives_->currentText());
    if (folderExists(place.folder)) showFolder(place.folder);
    if (folderExists(place.fileFolder)) showFolder(place.fileFolder);
}

void ManualSaveDialog::showDrive(const QString& drive) {
    // The text is empty when the box holds no drive; the root folder is listed instead.
    showFolder(drive.isEmpty() ? QDir::rootPath() : drive);
}

void ManualSaveDialog::showFolder(const QString& folder) {
    // The cleaned path must be in folder_ before the files are read from it; the next folder
    // activated is resolved against it too.
    folder_ = listFolders(folder, folders_);
    files_->clear();
    files_->addItems(QDir(folder_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void ManualSaveDialog::forgetPlaces() {
    if (const int removed = forgetFileDialogPlaces(); removed > 0)
        prompts().withoutIcon().inform(Strings(22308).arg(removed));  // Removed %1 remembered places
    else
        prompts().withoutIcon().inform(Strings(22309));  // Found no remembered places
}

// Both folders of the place get the one folder shown.
void ManualSaveDialog::remember() { place_ = {drives_->currentText(), folder_, folder_, name_}; }

void ManualSaveDialog::fetch() {
    if (!fileExists(name_)) {
        // Can't find the file: give the whole path
        prompts().withoutIcon().inform(Strings(32079));
        return;
    }
    // Do you want to fetch the file named:
    if (!Prompts(this, Strings(32080))
             .withoutIcon()
             .askYesNo(Strings(32081) + ' ' + QDir::toNativeSeparators(name_)))
        return;
    // Done before the opening, so the place is kept even if openProject throws and accept is not
    // reached.
    remember();
    openProject(this, workspace_, name_);
    accept();
}

void ManualSaveDialog::store() {
    // The file exists; do you want to overwrite / save to the file named:
    const QString question =
        (fileExists(name_) ? Strings(32082) : Strings(32083)) + ' ' + QDir::toNativeSeparators(name_);
    if (!Prompts(this, Strings(32084)).withoutIcon().askYesNo(question)) return;
    remember();
    workspace_.saveTo(name_);
    accept();
}
