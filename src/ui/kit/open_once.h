#pragma once

#include <QPointer>
#include <QWidget>
#include <concepts>

#include "ui/kit/children_of_kind.h"

/// Shows a window that stays open beside the others, in front of them and active.
inline void bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

/// Brings forward the one window that `open` keeps: the one already open, or else the one that `make` makes,
/// which goes when it is closed.
template <class Window, std::invocable Make>
Window* showOnce(QPointer<Window>& open, Make make) {
    if (!open) {
        open = make();
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(open);
    return open;
}

/// The same for the one window of its kind among the children of `parent`.
template <class Window, std::invocable Make>
Window* showOnceBeside(QWidget* parent, Make make) {
    QPointer<Window> open = childrenOfKind<Window>(parent, Qt::FindDirectChildrenOnly).value(0);
    return showOnce(open, make);
}
