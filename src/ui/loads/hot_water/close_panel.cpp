#include "ui/loads/hot_water/close_panel.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>

#include "core/texts.h"

void showClosePanel(QDialog& dialog, const QContextMenuEvent& event) {
    QMenu menu(&dialog);
    menu.addAction(Strings(3645), &dialog, [&dialog] { dialog.accept(); });  // Keep the changes and close
    menu.addAction(Strings(3646), &dialog, [&dialog] { dialog.reject(); });  // Close the window
    menu.addAction(Strings(3647));                                           // Go on in this window
    menu.exec(event.globalPos());
}
