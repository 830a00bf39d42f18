#pragma once

#include <optional>

#include "support/gui/test_workspace.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"

/// A program workspace with a new office, made with the libraries of `source`. It outlives the window that it
/// is given to, until the next call.
inline ProgramWorkspace& newOffice(TestWorkspace& source) {
    static std::optional<ProgramWorkspace> workspace;
    workspace.emplace(StartUp(), source.libraries());
    newProject(nullptr, *workspace, DefaultBuilding::Office);
    return *workspace;
}
