#include "ui/loads/hot_water/close_panel.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/texts.h"

namespace {

/// The panel of the window, made at its first showing and kept hidden in between.
QFrame& closePanelOf(QDialog& dialog) {
    if (auto* panel = dialog.findChild<QFrame*>("RithButton", Qt::FindDirectChildrenOnly)) return *panel;
    auto* panel = new QFrame(&dialog);
    panel->setObjectName("RithButton");
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    auto* buttons = new QVBoxLayout(panel);
    const auto add = [panel, buttons](int text, const char* name, auto act) {
        auto* button = new QPushButton(Strings(text), panel);
        button->setObjectName(name);
        // Opened by the mouse and answered by it: the Tab key keeps to the window's own order.
        button->setFocusPolicy(Qt::ClickFocus);
        QObject::connect(button, &QPushButton::clicked, panel, act);
        buttons->addWidget(button);
    };
    add(3645, "ok_2", [&dialog] { dialog.accept(); });      // Keep the changes and close
    add(3646, "Cancel_2", [&dialog] { dialog.reject(); });  // Close the window
    add(3647, "GoOn", [panel] { panel->hide(); });          // Go on in this window
    panel->hide();
    return *panel;
}

}  // namespace

void showClosePanel(QDialog& dialog, const QContextMenuEvent& event) {
    QFrame& panel = closePanelOf(dialog);
    panel.adjustSize();
    // At the pointer, kept inside the window.
    const QPoint at(std::clamp(event.pos().x(), 0, std::max(0, dialog.width() - panel.width())),
                    std::clamp(event.pos().y(), 0, std::max(0, dialog.height() - panel.height())));
    panel.move(at);
    panel.raise();
    panel.show();
}
