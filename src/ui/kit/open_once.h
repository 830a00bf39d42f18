#pragma once

#include <QWidget>

/// Shows a window that stays open beside the others, in front of them and active. Windows beside the main
/// window are opened by `openBeside` (ui/kit/edit_beside.h), which brings the one of its kind forward so.
inline void bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
