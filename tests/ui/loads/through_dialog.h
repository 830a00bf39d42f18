#pragma once

#include <QApplication>

#include "project/project.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/loads/commands.h"
#include "ui/loads/internal/internal_loads_dialog.h"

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

/// Takes the window of this kind that stands beside the main window through as one that is waited for.
template <class Window>
void takeThroughBeside() {
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(shown); window && window->isVisible()) {
            window->hide();
            window->exec();
            return;
        }
}

/// The internal loads stand beside the main window; here they are taken through as a window that is waited
/// for.
inline void editInternalLoadsHere(QWidget* parent, Workspace& workspace) {
    editInternalLoads(parent, workspace);
    takeThroughBeside<InternalLoadsDialog>();
}
