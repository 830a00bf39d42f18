#pragma once

// What a user does in dialogs that open from each other.

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include "support/gui/user.h"

class Workspace;

/// What a menu entry does.
using Command = void (*)(QWidget*, Workspace&);
using Step = std::function<void(QDialog&)>;

inline const Step nothing = [](QDialog&) {};

/// The edits, followed by an OK that closes the dialog.
inline Step confirmed(const Step& edit = nothing) {
    return [edit](QDialog& dialog) {
        edit(dialog);
        EXPECT_TRUE(pressOk(dialog));
    };
}

inline Step cancelled(const Step& edit) {
    return [edit](QDialog& dialog) {
        edit(dialog);
        pressCancel(dialog);
    };
}

/// Gives a command, and does `step` in the dialog that it opens, whether it waits for it or shows it beside
/// the others.
inline void open(Workspace& workspace, Command command, const Step& step) {
    User user;
    user.inDialog(step);
    command(nullptr, workspace);
    user.handleShownBeside();
}

/// Presses a button, and does `step` in the dialog that it opens, whether it waits for it or shows it beside.
inline void open(QDialog& parent, const QString& button, const Step& step) {
    User user;
    user.inDialog(step);
    click(parent, button);
    user.handleShownBeside();
}

inline void clickAndAnswer(QDialog& dialog, const QString& button, const QString& answer) {
    User user;
    user.answers(answer);
    click(dialog, button);
}

/// Presses OK and answers the one message that comes. Tells whether the dialog closed.
inline bool pressOkAndAnswer(QDialog& dialog, const QString& answer = {}) {
    User user;
    user.answers(answer);
    return pressOk(dialog);
}

/// Sends an event of the left mouse button.
inline void mouse(QWidget& widget, QEvent::Type kind, QPointF position) {
    const Qt::MouseButtons held = kind == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(kind, position, widget.mapToGlobal(position), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

/// The number that a shown text begins with, with either decimal sign.
inline double numberIn(const QString& text) {
    return text.trimmed().section(' ', 0, 0).replace(',', '.').toDouble();
}

/// The window of kind `Window` that a command has just shown on its own, other than `other`; none if there is
/// none.
template <class Window>
Window* shownWindow(const QWidget* other = nullptr) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<Window*>(window); found && found != other) return found;
    return nullptr;
}
