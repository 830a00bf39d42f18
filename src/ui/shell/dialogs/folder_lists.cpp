/*
 * Fills the folder list anew at each call, but adds the drives to whatever their box already
 * holds.
 */
#include "ui/shell/dialogs/folder_lists.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStorageInfo>

QString listFolders(const QString& folder, QListWidget* folders) {
    // Resolves the ".." row once it is joined to a path: "/home/a/.." is listed and returned as
    // "/home".
    const QString shown = QDir::cleanPath(folder);
    const QDir dir(shown);
    folders->clear();
    if (!dir.isRoot()) folders->addItem("..");
    folders->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    return shown;
}

void listDrives(QComboBox* drives) {
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) drives->addItem(volume.rootPath());
}
