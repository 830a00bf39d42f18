/*
 * Puts menus and entries on a dialog: the first addMenu() gives the layout a menu bar that later
 * calls reuse, and a triggered entry hands its action to the dialog's bindings.
 */
#include "ui/supply/menus.h"

#include <QMenuBar>

QMenu* addMenu(Dialog& dialog, const QString& title) {
    if (!dialog.layout()->menuBar()) dialog.layout()->setMenuBar(new QMenuBar);
    return static_cast<QMenuBar*>(dialog.layout()->menuBar())->addMenu(title);
}

QAction* addEntry(Dialog& dialog, QMenu* menu, const QString& name, const QString& caption, Action action) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    QObject::connect(entry, &QAction::triggered, &dialog,
                     [&dialog, action = std::move(action)] { dialog.bindings().edit(&dialog, action); });
    return entry;
}
