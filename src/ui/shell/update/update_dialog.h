#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "platform/download.h"
#include "ui/shell/update/update_server.h"

class ProgramWorkspace;
class QLabel;
class QListWidget;
class QPlainTextEdit;

/// The running version beside the newest, a button for each version on offer and the update log. The window
/// and its messages speak Swedish in every language, as the update service does.
class UpdateDialog : public QDialog {
public:
    /// `install` is handed the installer's name of the version whose button was pressed. Without
    /// `information`, no update server is set: the window shows the running version and says so.
    UpdateDialog(std::optional<UpdateInformation> information, QList<UpdateLogRecord> log,
                 std::function<void(const QString&)> install, QWidget* parent);

private:
    QLayout* comparison();
    QLayout* versionButtons();

    std::optional<UpdateInformation> information_;
    std::function<void(const QString&)> install_;
};

/// The update log by itself.
class UpdateLogWindow : public QDialog {
public:
    UpdateLogWindow(QList<UpdateLogRecord> log, QWidget* parent);
};

/// The log as a list of one line a record, with the count and then the chosen record in full below it.
QListWidget* updateLogList(const QList<UpdateLogRecord>& log, QPlainTextEdit* chosen);

/// Opens the update window beside the main window; `endProgram` runs once an installer has been started,
/// after the question about unsaved changes, so that the program's files can be replaced. Without an update
/// server the window opens all the same, and says that none is set.
void checkForUpdates(QWidget* parent, ProgramWorkspace& workspace, std::function<void()> endProgram);
/// Whether an installer that does not come is told of: at the start it is, in the update window it is not.
enum class MissingInstaller { Told, Passed };
/// Gives true when an installer has been started, after the question about unsaved changes.
bool installUpdate(QWidget* parent, ProgramWorkspace& workspace, const QString& installer,
                   int year = runningVersion.year, MissingInstaller missing = MissingInstaller::Passed);

/// What the check at the start has to say.
struct UpdateNotice {
    QString text;                    ///< empty when there is nothing
    bool newer = false;              ///< there is a version to update to
    int year = runningVersion.year;  ///< whose versions were asked for
};
/// Asks the update server only when `CheckVersionStatus` is 1, an address is set and there is a connection.
/// `year` names the versions asked for: the second start form asks for those of its own year.
UpdateNotice CheckAndUpdate(int CheckVersionStatus, bool connected = hasNetworkConnection(),
                            int year = runningVersion.year);
