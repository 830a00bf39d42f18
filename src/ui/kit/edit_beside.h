#pragma once

#include <QDialog>
#include <concepts>

#include "project/project.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/dialog.h"
#include "ui/kit/open_once.h"
#include "ui/kit/workspace.h"

// Every window that stands beside the main window, the main window staying in use, is opened by one of these.
// It is the one of its kind there: a second command brings the open one forward. It closes, storing nothing,
// when another project takes the open one's place or an earlier state of it comes back (New, Open, a restore,
// Undo), unless it only shows the project's figures (a `RunView`), which draws again instead. A window that
// edits the project edits a draft made when it opened; its OK brings into the project, as it stands then,
// only what the user changed in it (`takeEdits`), and New, Open, a restore and Exit ask first about edits
// that it has not yet taken.

/// Opens a window beside its opener, or brings forward the one of its kind there; `ok` runs at its OK, and
/// for a `Dialog` an `ok` that gives false keeps it open.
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
    if constexpr (std::derived_from<Window, Dialog>) {
        window->takeAtOk([window, ok] {
            if constexpr (std::same_as<std::invoke_result_t<Ok, Window&>, bool>)
                return ok(*window);
            else
                return ok(*window), true;
        });
    } else {
        QObject::connect(window, &QDialog::accepted, window, [window, ok] { ok(*window); });
    }
    bringForward(window);
    return window;
}

/// The same for a window that stores nothing itself: a viewer, a calculator, or one whose entries take effect
/// as they are made.
template <class Window, std::invocable Make>
Window* showBeside(QWidget* parent, Make make) {
    return openBeside<Window>(parent, make, [](Window&) {});
}

/// The same for a window that edits the open project. `write(project, window)` writes what the window edits
/// into the project that it opened on; OK takes what the user changed since the opening (see `takeEdits`).
template <class Window, std::invocable Make, class Write>
Window* editProjectBeside(QWidget* parent, Workspace& workspace, Make make, Write write,
                          const QString& action, Taking taking = Taking::CommitIfChanged) {
    auto opening = std::make_shared<Opening>(openingOf(workspace));
    const Project opened = opening->project;
    const auto edited = [opened, write](Window& window) {
        Project project = opened;
        write(project, window);
        return project;
    };
    // The window as it opens, untouched, stands for the project it opened on: what it shows of it in its own
    // way is no edit of the user's.
    const auto makeNoting = [&, make] {
        Window* made = make();
        opening->project = edited(*made);
        return made;
    };
    Window* window = openBeside<Window>(parent, makeNoting, [=, &workspace](Window& window) {
        return takeEdits(workspace, *opening, edited(window), action, &window, taking);
    });
    if (!window->template findChild<QObject*>("pendingEdits", Qt::FindDirectChildrenOnly))
        holdsEdits(window, [window, opening, edited] { return edited(*window) != opening->project; });
    return window;
}

/// The same for a draft dialog: `take(project, draft)` stores the draft in the project.
template <class Window, std::invocable Make, class Take>
Window* editBeside(QWidget* parent, Workspace& workspace, Make make, Take take, const QString& action) {
    return editProjectBeside<Window>(
        parent, workspace, make, [take](Project& project, Window& window) { take(project, window.draft()); },
        action);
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
