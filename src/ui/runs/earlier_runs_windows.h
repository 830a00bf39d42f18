#pragma once

#include <QDialog>
#include <functional>

#include "project/file/read_options.h"

class QLineEdit;
class QListWidget;
class QPushButton;

/// What the windows of earlier runs ask of the shell.
struct EarlierRunServices {
    QString backupFolder;
    /// Reads a backup as the open project, which keeps its file, and calculates it.
    std::function<void(const QString& backup)> restore;
    /// Lets the user choose a project file and opens it read in this way, this once.
    std::function<void(const ReadOptions& options)> chooseAndOpen;
    /// Opens that file read in this way, this once.
    std::function<void(const QString& path, const ReadOptions& options)> open;
    QString projectFolder;
    /// The folder of project files that the settings keep, where a file was chosen.
    std::function<void(const QString& folder)> rememberProjectFolder;
};

/// "Ändra versionsdatum på fil": opens a project file under a version code that the user chooses.
class VersionDateDialog : public QDialog {
public:
    VersionDateDialog(EarlierRunServices services, QWidget* parent = nullptr);

    /// Selects the entry of the file's stored code, or says that none matches.
    void findEntry();
    void loadFile();
    QLineEdit* fileName() const { return fileName_; }
    QListWidget* versions() const { return versions_; }

private:
    EarlierRunServices services_;
    QLineEdit* fileName_;
    QListWidget* versions_;
    QPushButton* load_;
};

/// "Återställning av tidigare körningar": the time-stamped backups, newest first, one of which becomes the
/// open project again; the days that they stay; and projects read under the layout of another version.
class EarlierRunsWindow : public QDialog {
public:
    EarlierRunsWindow(EarlierRunServices services, QWidget* parent = nullptr);

    void restoreSelected();
    QListWidget* list() const { return list_; }

private:
    EarlierRunServices services_;
    QStringList paths_;
    QListWidget* list_;
    QLineEdit* days_;
    QPushButton* ok_;
};
