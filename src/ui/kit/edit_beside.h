#pragma once

#include <QDialog>
#include <concepts>

#include "project/project.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/dialog.h"
#include "ui/kit/open_once.h"
#include "ui/kit/workspace.h"

/// Leaves a dialog that edits the open project beside the window that opened it (the main window or another
/// dialog), the one of its kind there: a second command brings the open one forward. The opener stays in use
/// meanwhile; `ok` runs with the dialog at its OK. It closes, storing nothing, when another project takes the
/// open one's place.
template <class Window, std::invocable Make, class Ok>
Window* openBeside(QWidget* parent, Make make, Ok ok) {
    for (Window* open : childrenOfKind<Window>(parent, Qt::FindDirectChildrenOnly))
        if (open->isVisible()) {
            bringForward(open);
            return open;
        }
    Window* window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    closesWithProject(window);
    QObject::connect(window, &QDialog::accepted, window, [window, ok] { ok(*window); });
    bringForward(window);
    return window;
}

/// The same for a window that stores nothing itself: a viewer, a calculator, or one whose entries take effect
/// as they are made.
template <class Window, std::invocable Make>
Window* showBeside(QWidget* parent, Make make) {
    return openBeside<Window>(parent, make, [](Window&) {});
}

/// The same for a draft dialog whose OK brings what it edits into the project as it stands then, so that what
/// was changed elsewhere meanwhile is kept; an OK that changes nothing recalculates nothing.
template <class Window, std::invocable Make, class Take>
Window* editBeside(QWidget* parent, Workspace& workspace, Make make, Take take, const QString& action) {
    return openBeside<Window>(parent, make, [take, action, &workspace](Window& window) {
        Project edited = workspace.project();
        take(edited, window.draft());
        if (edited != workspace.project()) workspace.commit(edited, action);
    });
}

/// The same for a dialog opened from another dialog, both in use together: `take` stores what the dialog
/// edits in the opener's draft at its OK, and the opener shows it. `take` stores only what the dialog itself
/// edits, so that what was changed in the opener meanwhile is kept. It closes, storing nothing, with its
/// opener.
template <class Window, std::invocable Make, class Take>
Window* editBesideOpener(Dialog* opener, Make make, Take take) {
    Window* window = openBeside<Window>(opener, make, [opener, take](Window& window) {
        take(window);
        opener->refresh();
    });
    QObject::connect(opener, &QDialog::finished, window, &QDialog::reject, Qt::UniqueConnection);
    return window;
}
