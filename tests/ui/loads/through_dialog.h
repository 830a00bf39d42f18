#pragma once

#include "project/project.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/loads/commands.h"

using Command = void (*)(QWidget*, Workspace&);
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

/// A step that makes the edits in a window that opens, and presses OK.
inline auto thenOk(std::function<void(QDialog&)> edits = [](QDialog&) {}) {
    return [edits](QDialog& dialog) {
        edits(dialog);
        EXPECT_TRUE(pressOk(dialog));
    };
}
