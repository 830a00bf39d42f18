#pragma once

#include <QString>

class QComboBox;
class QListWidget;

/// Fills `folders` with the folders in `folder`, with ".." above them unless it is a root, and gives the
/// folder as it is shown.
QString listFolders(const QString& folder, QListWidget* folders);

/// Fills `drives` with the mounted drives that are ready.
void listDrives(QComboBox* drives);
