#pragma once

// The co-run as the program holds it: the layout being worked on, the latest combined building, and the
// windows that edit, run and show them. One session belongs to the main window.

#include <QFile>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "measures/co_run.h"
#include "project/corun/co_run_layout.h"

class CoRunEditor;
class QThread;
class QWidget;
class Workspace;

class CoRunSession : public QObject {
public:
    /// The main window's session, made at its first use.
    static CoRunSession& of(QWidget& mainWindow, Workspace& workspace);

    CoRunSession(QWidget& mainWindow, Workspace& workspace);
    ~CoRunSession() override;

    Workspace& workspace() const { return workspace_; }
    QWidget& mainWindow() const { return mainWindow_; }

    /// The co-run table and its counts; a new project's until a co-run is defined or loaded.
    CoRunLayout layout = newProjectCoRunLayout();
    /// The latest co-run, while its results are shown.
    std::optional<CoRunResult> result;
    /// Before the editor opens: the open project is saved, or the user lets its changes go.
    std::function<bool()> askSaveChanges = [] { return true; };
    /// The main window's commands that the result window offers too, each given the window to open over.
    struct MainCommands {
        std::function<void(QWidget*)> about, options, exit;
    };
    MainCommands mainCommands;

    /// The editor that runs the co-run at OK, beside the main window; an open one is brought forward.
    void edit();
    /// The editor that calculates each zone as its file is chosen and combines them at RUN.
    void editZoneByZone();
    /// Asks for a layout file and reads it: into the open editor, which then shows it (its Cancel goes back
    /// to the layout before), or into the layout, and then opens the editor.
    void loadLayout();
    /// Reads the layout file `path` into the open editor, which then shows it (its Cancel goes back to the
    /// layout before), or else into the layout. Gives whether an open editor took it.
    bool readLayout(const QString& path);
    /// Asks for a file name and writes the layout there.
    void saveLayout();

    /// Calculates every zone of `edited` side by side, away from the windows, and shows the building. While
    /// one runs, another start says so and waits for the user to start it again.
    void run(const CoRunLayout& edited);
    /// Runs the session's layout as `run` does, once the open project is saved or let go, and hands the
    /// building to `showInResults` instead of a window of its own.
    void runInResults();
    /// Shows a co-run's building in the results window; `ran` is the layout with the zones' change stamps.
    std::function<void(const CoRunLayout& ran, const CoRunResult& combined)> showInResults;
    bool running() const { return running_; }
    CoRunInputs inputs() const;
    /// What a run does on its own thread: calculates the zones and combines them.
    std::function<CoRunResult(CoRunLayout&, const CoRunInputs&, const QDateTime&)> calculation = runCoRun;

    /// The file dialogs' type for layouts.
    static struct FileType layoutFiles();

private:
    /// Shows `editor` beside the main window; its OK takes the edited layout, and `then` follows.
    /// The editor beside the main window that runs at its OK (`runAtOk`) or zone by zone, brought forward, or
    /// one opened on the layout; `then` follows its OK.
    CoRunEditor* open(bool runAtOk, std::function<void()> then);
    void finish(CoRunLayout ran, std::optional<CoRunResult> result, const QString& failure);
    /// The layout takes the run's, with its zones' change stamps, unless it changed since the run began.
    void keepRan(const CoRunLayout& ran);
    /// Shows what a run under way tells, after those told before it.
    void tellInTurn(const QString& text);

    QWidget& mainWindow_;
    Workspace& workspace_;
    bool running_ = false;
    bool toResults_ = false;    ///< the run under way goes to `showInResults`
    CoRunLayout started_;       ///< the layout as the run under way began
    QPointer<QThread> thread_;  ///< of the run under way
    /// The co-run's log, "QH5_Multi.log" in the program's temporary folder: emptied at the start and held
    /// open until the zones are combined.
    QFile log_;
    QStringList untold_;    ///< what a run told that waits for the message shown
    bool telling_ = false;  ///< a message of the run is shown
};
