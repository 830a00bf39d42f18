#pragma once

#include <QDialog>
#include <concepts>
#include <functional>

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

/// The window of this kind that stands open beside `opener`, or null. The windows beside are the children of
/// their opener, the main window or a window beside it, and are found there and nowhere else: this is the one
/// lookup, for the helpers below and for a command that passes something to the open one.
template <class Window>
Window* windowBeside(const QWidget* opener, const std::function<bool(const Window&)>& sameKind = {}) {
    for (Window* open : childrenOfKind<Window>(opener, Qt::FindDirectChildrenOnly))
        if (open->isVisible() && (!sameKind || sameKind(*open))) return open;
    return nullptr;
}

/// Opens a window beside its opener, or brings forward the one of its kind there; `ok` runs at its OK. For a
/// `Dialog`, an `ok` that gives a bool runs before it closes, and false keeps it open. A window that `make`
/// makes modal to its opener (`Qt::WindowModal`) stays so: the opener waits, the other windows beside do not.
/// Where one class makes windows of several kinds, `sameKind` tells an open one of this kind.
template <class Window, std::invocable Make, class Ok>
Window* openBeside(QWidget* parent, Make make, Ok ok, std::function<bool(const Window&)> sameKind = {}) {
    if (Window* open = windowBeside<Window>(parent, sameKind)) {
        bringForward(open);
        return open;
    }
    Window* window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    if constexpr (std::derived_from<Window, QDialog>) {
        if (window->windowModality() != Qt::WindowModal) window->setModal(false);
        // An OK that can refuse runs before the window closes, and keeps it open when it refuses.
        if constexpr (std::derived_from<Window, Dialog> &&
                      std::same_as<std::invoke_result_t<Ok, Window&>, bool>)
            window->takeAtOk([window, ok] { return ok(*window); });
        else
            QObject::connect(window, &QDialog::accepted, window, [window, ok] { ok(*window); });
    } else {
        // A plain window has no OK: it takes effect as it is used.
        static_assert(std::is_invocable_v<Ok, Window&>);
    }
    bringForward(window);
    return window;
}

/// The same for a window that stores nothing: a viewer or a calculator, whose OK, if it has one, only closes
/// it.
template <class Window, std::invocable Make>
Window* showBeside(QWidget* parent, Make make, std::function<bool(const Window&)> sameKind = {}) {
    return openBeside<Window>(
        parent, make, [](Window&) {}, std::move(sameKind));
}

/// The same for a window that stores what it edits by itself: at its own OK (`Dialog::takeAtOk`, with an
/// `Opening` and `takeEdits`), from its own buttons, or as each entry is made. Where it holds edits that it
/// has not yet stored, it tells so as it opens (`holdsDraftEdits`, `holdsEditsOf`, `holdsEdits`).
template <class Window, std::invocable Make>
Window* openBesideStoringItself(QWidget* parent, Make make,
                                std::function<bool(const Window&)> sameKind = {}) {
    return openBeside<Window>(
        parent, make, [](Window&) {}, std::move(sameKind));
}

/// The same for a window that edits the open project. `write(project, window)` writes what the window edits
/// into the project that it opened on, and is called whenever the window's edits are looked at, so it changes
/// nothing else; `atOk` does what else OK does, before the edits are taken. OK takes what the user changed
/// since the opening (see `takeEdits`).
template <class Window, std::invocable Make, class Write>
Window* editProjectBeside(QWidget* parent, Workspace& workspace, Make make, Write write,
                          const QString& action, Taking taking = Taking::CommitIfChanged,
                          std::function<void()> atOk = {}, std::function<bool(const Window&)> sameKind = {}) {
    auto opening = std::make_shared<Opening>(openingOf(workspace));
    const auto edited = [opening, write](Window& window) {
        Project project = opening->project;
        write(project, window);
        return project;
    };
    bool made = false;
    const auto makeNoting = [&made, make] {
        made = true;
        return make();
    };
    Window* window = openBeside<Window>(
        parent, makeNoting,
        [=, &workspace](Window& window) {
            if (atOk) atOk();
            return takeEdits(workspace, *opening, edited(window), action, &window, taking);
        },
        std::move(sameKind));
    // What the window, untouched, would write once it is shown: what it shows of the project in its own way,
    // or proposes, is no edit that the user could lose.
    if (made && !tellsOfEdits(window))
        holdsEdits(window,
                   [window, untouched = edited(*window), edited] { return edited(*window) != untouched; });
    return window;
}

/// The same for a draft dialog: `take(project, draft)` stores the draft in the project.
template <class Window, std::invocable Make, class Take>
Window* editBeside(QWidget* parent, Workspace& workspace, Make make, Take take, const QString& action,
                   std::function<void()> atOk = {}) {
    return editProjectBeside<Window>(
        parent, workspace, make, [take](Project& project, Window& window) { take(project, window.draft()); },
        action, Taking::CommitIfChanged, std::move(atOk));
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
