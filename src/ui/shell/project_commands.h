#pragma once

// The commands that put another project in the place of the open one. Each asks about unsaved changes first,
// and gives false when the open project stays.

#include <QString>

#include "project/defaults/new_project.h"

class ProgramWorkspace;
class QWidget;

bool newProject(QWidget* parent, ProgramWorkspace& workspace, DefaultBuilding building);
bool chooseAndOpenProject(QWidget* parent, ProgramWorkspace& workspace);
bool openProject(QWidget* parent, ProgramWorkspace& workspace, const QString& path);
