#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "core/settings/backups.h"

class MainWindow;
class ProgramWorkspace;

/// The program from start to end. While it lives a marker lies in the backup area, by which the next start
/// can tell that this one was cut short.
class Program {
public:
    Program();
    ~Program();

    /// Everything up to the main window with a calculated project. `commandText` is a project file, "reset"
    /// or empty. Gives false when the program is to end instead.
    bool start(const QString& commandText);

    ProgramWorkspace& workspace() const { return *workspace_; }
    MainWindow& window() const { return *window_; }

private:
    bool setUp(bool reset);
    bool wasInterrupted();
    bool chooseProject(const QString& path);
    bool runStartMenu(bool interrupted);

    ProgramBackup_Class backups_;
    QLockFile firstCopy_;  ///< held by the copy of QH5 that the marker belongs to
    std::unique_ptr<ProgramWorkspace> workspace_;
    std::unique_ptr<MainWindow> window_;
};
