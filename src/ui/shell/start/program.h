#pragma once

#include <QLockFile>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <memory>

#include "core/settings/backups.h"
#include "ui/shell/dialogs/about_dialog.h"
#include "ui/shell/start/start_menu.h"

class MainWindow;
class ProgramWorkspace;

/// What sets one start apart from another. Besides its usual start form the program has a second one, which
/// differs from the first only in these.
struct StartOptions {
    int captionYear = 0;  ///< the year in the start menu's caption; 0 for the running version's
    /// A project named on the command line that is there but cannot be read ends the program, in place of
    /// leading to the start menu.
    bool endOnUnreadableProject = false;
    AboutWindow about = AboutWindow::Usual;  ///< what the Help menu's about entry shows
    QRgb menuColour = startMenuBlue;         ///< the start menu's choices when not lit
};
inline constexpr StartOptions secondStart{.captionYear = 2017,
                                          .endOnUnreadableProject = true,
                                          .about = AboutWindow::Later,
                                          .menuColour = qRgb(192, 64, 0)};

/// Where the status lamp stands on the start window's status face, in pixels.
inline constexpr QPoint startLampCentre{16, 94};
/// The face of the status window shown while the libraries load, its lamp lit green.
QPixmap startStatusFace();

/// The program from start to end. While it lives a marker lies in the backup area, by which the next start
/// can tell that this one was cut short.
class Program {
public:
    Program();
    ~Program();

    /// Everything up to the main window with a calculated project. `commandText` is a project file, "reset"
    /// or empty. Gives false when the program is to end instead. It runs once: the main window, once it
    /// stands, never loads the start again.
    bool start(const QString& commandText, const StartOptions& options = {});

    ProgramWorkspace& workspace() const { return *workspace_; }
    /// How far the last start came; a failed start names it in its message.
    int startStep() const { return StartStep; }
    MainWindow& window() const { return *window_; }

private:
    bool setUp(bool reset);
    /// Whether the program was interrupted last time and left backups; what goes wrong is told over `status`.
    bool wasInterrupted(QWidget* status);
    bool chooseProject(const QString& path);
    bool runStartMenu(bool interrupted);

    StartOptions options_;
    /// How far the start came, as its failure message tells: 0 the command line, 1 to 7 the settings and
    /// texts, 10 the number format, 30 the check for an interrupted run, 40 the libraries, 50 the project, 60
    /// the start menu, 70 its choice, 80 the main window; 101 to 106 the project named on the command line
    /// (102 not found, 104 read, 105 read well, 106 made new in its place); 108 a new project shown, 109 one
    /// read from its file.
    int StartStep = 0;
    /// The project named on the command line could not be read, and the program ends once the main window
    /// stands.
    bool endsUnread_ = false;
    bool interrupted_ = false;  ///< the last run was interrupted and left backups
    ProgramBackup_Class backups_;
    QLockFile firstCopy_;  ///< held by the copy of QH5 that the marker belongs to
    std::unique_ptr<ProgramWorkspace> workspace_;
    std::unique_ptr<MainWindow> window_;
};

/// Goes through the start once more beside the running program, with the command line that it was given: the
/// developer's way to try the second start form. What that start opens lives until the program ends.
void startAgain(const StartOptions& options);
