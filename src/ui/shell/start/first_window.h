#pragma once

#include <QDialog>
#include <QListWidget>
#include <functional>
#include <optional>

#include "core/settings/start_up.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

/// A list of folders as a folder list box shows them: the folders from the root down to its own, each a step
/// further in, then the folders in it. Opening one makes it the list's folder.
class FolderList : public QListWidget {
public:
    explicit FolderList(QWidget* parent = nullptr);

    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    /// Called when a mouse button is let go over the list.
    std::function<void()> mouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString folder_;
};

/// What the drive box shows for a folder typed in: its drive letter, the part before a ":", or for a network
/// folder its server and share. Nothing where none of these can be told.
std::optional<QString> driveOf(const QString& folder);

/// The first start: confirm the folder to work in or choose another, choose the language of the start with
/// the flags, and make the folder the program's standard place. Its texts are the built-in start-up texts.
class FirstWindow : public QDialog {
public:
    static constexpr int endProgram = 2;  ///< a result, beside Accepted

    FirstWindow(const QString& SROOTDIR, const QString& language, QWidget* parent = nullptr);

    /// "Start" while the question stands, "Selected" after Ok and "End" after "End QH5".
    QString StatusString() const { return StatusString_; }
    FirstRunChoice choice() const;

private:
    void load();
    void switchTo(int flag);
    void rootDirChanged();
    void showDrive();
    void confirm();
    void finish(const QString& status, int result);

    QString SROOTDIR_;
    QString language_;
    QString StatusString_ = "Start";
    bool DefaultCheckCounts_ = false;  ///< the window ended by Ok, which registers a ticked folder
    QStackedWidget* pages_;
    QLabel* DefaultWindowInfo0_;
    QPushButton* DefaultWindowOk_;
    QPushButton* DefaultWindowNo_;
    QFrame* SelectLanguage_[2];
    QToolButton* flag_[2];
    QLineEdit* RootDir_;
    QLabel* ResultL_;
    QPushButton* Change_to_standard_;
    QPushButton* Change_;
    QCheckBox* DefaultCheck_;
    QPushButton* ok_;
    QPushButton* ends_;
    QFrame* ChangeWindow_;
    QLineEdit* ShowDrive_;
    FolderList* ShowDir_;
    QLabel* DriveL_;
    QLabel* DirL_;
    QFrame* netadress_;
    QLabel* confirmInfo_;
};

/// Shows the window until the user has answered. Nothing when the user ends the program, with "End QH5",
/// "End" or the close box.
std::optional<FirstRunChoice> askFirstRun(QWidget* parent, const QString& SROOTDIR, const QString& language);

/// Which of two settings files to use, when the program starts among settings other than the registered
/// ones, and whether to ask again. All its words are the caller's.
class IniFileselector : public QDialog {
public:
    IniFileselector(const SettingsFileQuestion& question, QWidget* parent = nullptr);
    SettingsFileChoice choice() const;

private:
    int pressed_ = 0;
    QCheckBox* Force_;
};

/// Shows it until an answer is pressed. The close box keeps the registered file.
SettingsFileChoice askSettingsFile(QWidget* parent, const SettingsFileQuestion& question);

/// Six folders for a first start, each chosen from the drives and folders or typed as a network address. No
/// start opens it; the developer's panel does. Its words are its own, in English.
class StartQH5 : public QDialog {
public:
    static constexpr int rows = 6;

    explicit StartQH5(QWidget* parent = nullptr);
    /// "running" until Ok, then "ok".
    QString Anser() const;
    QStringList Directory() const;

private:
    void change(int row);
    void where(int option);
    void changeOk();

    int row_ = 0;  ///< whose folder the chooser is choosing
    QList<QLineEdit*> Directory_;
    QLineEdit* Anser_;
    QWidget* Change_Menu_;
    QWidget* sets_[2];
    QComboBox* Change_Drive_;
    FolderList* Change_Dir_;
    QLineEdit* NetAdress_;
    int Where_ = 0;
};

/// The start's own windows, as the start-up sequence takes them.
StartWindows startWindows();
