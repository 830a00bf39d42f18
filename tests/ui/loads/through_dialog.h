#pragma once

#include "project/project.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/loads/commands.h"

/// The user is there to be told about the windows that the edits open.
using Edits = std::function<void(QDialog&, User&)>;

inline void noEdits(QDialog&, User&) {}

/// Opens a dialog by its menu command, makes the edits and presses OK. Gives the project as it then is.
inline const Project& confirmed(TestWorkspace& workspace, Command command, const Edits& edits = noEdits) {
    User user;
    user.inDialog([&](QDialog& dialog) {
        edits(dialog, user);
        EXPECT_TRUE(pressOk(dialog));
    });
    command(nullptr, workspace);
    return workspace.project();
}
