#pragma once

// Small dialogs that walk drives, folders and files with lists of the program's own.

#include <QDialog>
#include <optional>

class Adress;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

/// Lists of drives, folders and files, and the folder that they show.
class FolderBrowser : public QDialog {
public:
    /// The folder that the lists show.
    const QString& folder() const { return folder_; }
    void showFolder(const QString& folder);

protected:
    FolderBrowser(const QString& title, QWidget* parent);
    /// Puts the lists in the window, with their captions.
    void addLists(const QString& driveCaption, const QString& folderCaption, const QString& fileCaption);
    /// Called when the lists show another folder.
    virtual void folderShown() {}

    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* files_;
    QString mask_ = "*";

private:
    QString folder_;
};

/// Picks a folder. The files of the folder are shown for orientation.
class FolderChoiceDialog : public FolderBrowser {
public:
    FolderChoiceDialog(const QString& start, QWidget* parent);
    /// The folder after OK; nothing after Cancel.
    std::optional<QString> choose();
};

/// Browses folders and files with a mask. It hands nothing back.
class FileBrowserDialog : public FolderBrowser {
public:
    explicit FileBrowserDialog(QWidget* parent);

private:
    void folderShown() override;
    QLineEdit* shown_;
};

/// Asks where the climate files are, and makes the folder that holds them that of the folder table. OK can
/// only be pressed where the folder has files that match the filter.
class ClimateFolderDialog : public FolderBrowser {
public:
    ClimateFolderDialog(Adress& folders, QWidget* parent);

private:
    void folderShown() override;
    Adress& folders_;
    QPushButton* ok_;
};
