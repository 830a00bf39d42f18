#pragma once

// The commands that put another project in the place of the open one. Each asks about unsaved changes first,
// and gives false when the open project stays.

#include <QString>
#include <optional>

#include "project/defaults/new_project.h"
#include "project/defaults/quick_start.h"
#include "project/file/read_options.h"

class ProgramWorkspace;
class QWidget;

/// `action` notes the new project's first backup; empty: its title.
bool newProject(QWidget* parent, ProgramWorkspace& workspace, DefaultBuilding building,
                const QString& action = {});
/// A construction of the typical-building library, moved to the standard site `siteNr` (none: it keeps its
/// own) and made to `size`. It starts without a file, so that saving it cannot write over the library.
bool startFromConstruction(QWidget* parent, ProgramWorkspace& workspace, const QString& file,
                           std::optional<int> siteNr, const MainDimensions& size, const QString& title);
/// `options` serve this one opening; `action` names it among the backups, empty for the main window's.
bool chooseAndOpenProject(QWidget* parent, ProgramWorkspace& workspace, const ReadOptions& options = {},
                          const QString& action = {});
/// The open entry of the main menu and of the start menu: the project chosen is opened, and once a file is
/// chosen the results ask which of the bars compared the run shown goes into.
bool openFromTheOpenEntry(QWidget* parent, ProgramWorkspace& workspace, const QString& action = {});
/// `action` names the opening among the backups; empty for the main window's opening.
bool openProject(QWidget* parent, ProgramWorkspace& workspace, const QString& path,
                 const ReadOptions& options = {}, const QString& action = {});
