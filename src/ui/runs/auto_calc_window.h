#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeView;
class QFileSystemModel;
class WatchedFolder;
class Workspace;

/// "AutoCalc": an unattended calculation station. While it runs, every project file dropped into the
/// in-folder is read into a project of its own, calculated, logged and moved to a dated out-folder; a file
/// that fails goes to a folder of failures with the reason in the log. The open project is not touched.
class AutoCalcWindow : public QWidget {
public:
    AutoCalcWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~AutoCalcWindow() override;

    void go();
    void halt();
    /// The folders as the settings page leaves them.
    void setFolders(const QString& in, const QString& out);
    QListWidget* log() const { return log_; }
    bool busy() const;
    /// The page of the folders ("Properties"), or the main page.
    void showSettings(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showState();
    /// Hides the main window's menus; nothing shows them again before the program ends.
    void hideMainMenus();

    Workspace& workspace_;
    std::unique_ptr<WatchedFolder> watch_;
    QStackedWidget* pages_;
    QLabel* activity_;
    QLabel* activityDetail_;
    QLineEdit* handled_;
    QLabel* inFolder_;
    QLabel* outFolder_;
    QListWidget* inFiles_;
    QListWidget* outFiles_;
    QListWidget* log_;
    QLineEdit* inEdit_;
    QLineEdit* outEdit_;
    QFileSystemModel* inModel_;
    QFileSystemModel* outModel_;
    QTreeView* inTree_;
    QTreeView* outTree_;
    int count_ = 0;
};
