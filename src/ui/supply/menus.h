#pragma once

// Menus of a dialog.

#include <QMenu>

#include "ui/kit/dialog.h"

/// A menu in the dialog's menu bar, which is made with the first.
QMenu* addMenu(Dialog& dialog, const QString& title);

/// An entry that acts as a bound button does: errors are reported, and the dialog is refreshed.
QAction* addEntry(Dialog& dialog, QMenu* menu, const QString& name, const QString& caption, Action action);
