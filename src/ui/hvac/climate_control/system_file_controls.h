#pragma once

#include <functional>

#include "ui/kit/form.h"

struct Project;
class Workspace;

/// The systems of the climate-control folder and the buttons that save the window's system to a file and
/// fetch one. `shown` is the project as the window would leave it; `take` brings a system that was read into
/// the window, so that only its OK brings it into the project.
void addSystemFileControls(Form form, QWidget* window, Workspace& workspace, std::function<Project()> shown,
                           std::function<void(const Project&)> take);
