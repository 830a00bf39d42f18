#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "project/project.h"

class QWidget;
class Workspace;

/// The project as a window beside the main window found it when it opened.
struct Opening {
    Project project;
    int changeCount = 0;  ///< the workspace's count of changes then
    /// Keeps the workspace's record of the changes since then, with which the OK is compared.
    std::shared_ptr<const void> changesKept;
};

Opening openingOf(const Workspace& workspace);

/// How a window's OK hands its edits over.
enum class Taking {
    Commit,           ///< as a change, calculated, whether or not it changes anything
    CommitIfChanged,  ///< the same, only where it changes anything
    Amend,            ///< as a change that moves no figure, without calculating
};

/// Brings into the open project what a window beside changed: `edited` is the project that it opened on with
/// its edits, and `action` names the change (the window's title where it is empty). Only what differs between
/// the two is taken, so that what other windows changed meanwhile stays. Where another change since the
/// opening changed the same values otherwise, nothing is taken: `window` says which change that was, and
/// false keeps it open. `alsoTaken` does to the project taken what the OK does whatever the window holds.
bool takeEdits(Workspace& workspace, const Opening& opening, const Project& edited, const QString& action,
               QWidget* window, Taking taking = Taking::CommitIfChanged,
               const std::function<void(Project&)>& alsoTaken = {});

/// Tells that `window` may hold edits that its OK has not yet taken: `pending` says whether it does now.
void holdsEdits(QWidget* window, std::function<bool()> pending);

/// Whether `window` tells already whether it holds edits.
bool tellsOfEdits(const QWidget* window);

/// The same for a window whose edits are `edits(window)`, a comparable value: it holds edits while they
/// differ from what they were when this was first called for it, as it opened.
template <class Window, class Edits>
void holdsEditsOf(Window* window, Edits edits) {
    if (tellsOfEdits(window)) return;
    holdsEdits(window, [window, edits, opened = edits(*window)] { return !(edits(*window) == opened); });
}

/// The same for a draft dialog that stores its draft at its own OK.
template <class Window>
void holdsDraftEdits(Window* window) {
    holdsEditsOf(window, [](const Window& open) { return open.draft(); });
}

/// Before the open project is put aside: where windows beside `main` hold edits not yet taken, asks whether
/// to take them (their OK), to drop them, or to stay. True where the project may go.
bool settleEditsBeside(QWidget* main);

/// Tells that `window` belongs to no project: a calculator that reads nothing of it and writes nothing to it.
void belongsToNoProject(QWidget* window);

/// Closes, storing nothing, every window beside `main` but those that only show the project's figures (the
/// run views), which draw again instead, and those that belong to no project: the others belong to the
/// project that is put aside.
void closeWindowsBeside(QWidget* main);
