/*
 * Works the widgets as a person would, and answers the dialogs that come up meanwhile. A `User`
 * filters the events of the whole application: when a modal dialog shows, it sets a timer that
 * fires inside the dialog's own event loop, and `handle` then takes the front step from the queue.
 * Steps must therefore be queued before the click or command that opens the dialog, since that
 * call does not return until the dialog has closed.
 */
#include "support/gui/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWhatsThis>

#include "core/texts.h"
#include "ui/kit/widgets.h"

namespace {

// The check does not stop the caller: a hidden or disabled control fails the test, and is still
// acted on.
template <class Widget>
Widget& usable(Widget& widget) {
    if (!widget.window()->isVisible()) widget.window()->show();
    EXPECT_TRUE(isOffered(&widget)) << widget.objectName().toStdString() << " is hidden or disabled";
    return widget;
}

void press(QWidget& widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &event);
}

QAbstractButton& buttonOf(QWidget& window, const QString& nameOrCaption) {
    if (!window.window()->isVisible()) window.window()->show();
    // Captions go first, and only for buttons that are on offer. Otherwise the text is taken as an
    // object name, which also finds a hidden button, for `usable` to report, and throws when there
    // is none.
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (plainText(button->text()) == plainText(nameOrCaption) && isOffered(button)) return *button;
    return control<QAbstractButton>(window, nameOrCaption);
}

}  // namespace

void type(QWidget& window, const QString& name, const QString& text) {
    QLineEdit& box = usable(control<QLineEdit>(window, name));
    // With the old text selected, the first key replaces it: typing "12" over "0,5" gives "1",
    // then "12". An empty text has no first key, so Delete does the clearing. The focus never
    // leaves the box, so the end of editing is signalled by hand.
    box.selectAll();
    if (text.isEmpty()) press(box, Qt::Key_Delete);
    for (const QChar character : text) press(box, Qt::Key_unknown, character);
    emit box.editingFinished();
}

void click(QWidget& window, const QString& nameOrCaption) { usable(buttonOf(window, nameOrCaption)).click(); }

void choose(QWidget& window, const QString& name, int code) {
    QComboBox& box = usable(control<QComboBox>(window, name));
    const int index = box.findData(code);
    ASSERT_GE(index, 0) << name.toStdString() << " does not offer " << code;
    // Setting the index from code does not emit `activated`, which Qt keeps for a choice by the
    // user, so it is emitted here.
    box.setCurrentIndex(index);
    emit box.activated(index);
}

void chooseRow(QWidget& window, const QString& name, int row) {
    QTreeWidget& list = usable(control<QTreeWidget>(window, name));
    ASSERT_LT(row, list.topLevelItemCount());
    list.setCurrentItem(list.topLevelItem(row));
}

QString shownText(const QWidget& window, const QString& name) {
    const QWidget& widget = control(window, name);
    if (!widget.window()->isVisible()) widget.window()->show();
    // Reading by property serves labels, boxes and buttons alike; a widget without the property
    // gives an empty text.
    return widget.property(widget.inherits("QComboBox") ? "currentText" : "text").toString();
}

QStringList captionsIn(const QWidget& window) {
    QStringList captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) captions << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) captions << button->text();
    return captions;
}

QStringList helpsIn(const QWidget& window) {
    QStringList helps;
    for (auto* button : window.findChildren<QToolButton*>())
        if (button->property("helpButton").toBool()) {
            if (!button->property("modalHelp").toBool()) button->click();
            helps << button->whatsThis();
        }
    QWhatsThis::hideText();
    return helps;
}

bool pressOk(QDialog& dialog) {
    if (!dialog.isVisible()) dialog.show();
    // Only a direct child counts, so that a button box deeper inside the dialog is not taken for
    // its own. The dialog must have one with an OK button.
    dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)
        ->button(QDialogButtonBox::Ok)
        ->click();
    return !dialog.isVisible();
}

void pressCancel(QDialog& dialog) { press(dialog, Qt::Key_Escape); }

User::User() { qApp->installEventFilter(this); }

User::~User() { EXPECT_EQ(steps_.size(), 0u) << "expected windows never opened"; }

User& User::inDialog(std::function<void(QDialog&)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

// Both are filled in only when the dialog opens, so they must live until then.
User& User::looksAt(QString& title, QStringList& captions) {
    return inDialog([&title, &captions](QDialog& dialog) {
        title = dialog.windowTitle();
        captions = captionsIn(dialog);
        dialog.reject();
    });
}

User& User::answers(const QString& caption) {
    return inDialog([caption](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box) << "expected a message, got " << dialog.windowTitle().toStdString();
        (caption.isEmpty() ? *box->defaultButton() : buttonOf(*box, caption)).click();
    });
}

User& User::picksFile(const QString& path) {
    return inDialog([path](QDialog& dialog) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&dialog)) << "expected a file dialog";
        // This is the name box in Qt's own file dialog; the step depends on that dialog being used
        // and not the system's.
        control<QLineEdit>(dialog, "fileNameEdit").setText(path);
        dialog.accept();
    });
}

void User::handleShownBeside() {
    // Newest first, and at most one is handled. Dialogs that were waited for are in the list too;
    // closed by now, they are dropped on the way.
    while (!shownBeside_.isEmpty()) {
        const QPointer<QDialog> dialog = shownBeside_.takeLast();
        if (dialog && dialog->isVisible() && !steps_.empty()) return handle(*dialog);
    }
}

User& User::cancelsTheRest() {
    cancelsTheRest_ = true;
    return *this;
}

bool User::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // A dialog that a test merely shows starts no event loop, and is left alone.
    // One that starts no event loop of its own stands beside the others, for `handleShownBeside`.
    if (dialog && !event->spontaneous()) shownBeside_ << dialog;
    if (dialog && dialog->isModal() && !event->spontaneous()) {
        // Taken while the dialog shows, before it can start a loop. Shown outside any loop the
        // level is 0; if the dialog then waits, the timer fires at level 1 and the step runs. If
        // it was merely shown, the level has not risen when the timer fires, and it is left alone.
        const int level = QThread::currentThread()->loopLevel();
        QTimer::singleShot(0, this, [this, level, dialog = QPointer(dialog)] {
            const bool waitedFor = QThread::currentThread()->loopLevel() > level;
            if (dialog && dialog == QApplication::activeModalWidget() && waitedFor) handle(*dialog);
        });
    }
    // The event goes on, so the dialog does show, and the filter of another `User` sees it too.
    return false;
}

void User::handle(QDialog& dialog) {
    // The step may delete the dialog, so it is watched from here, and its name is copied before
    // the step runs.
    const QPointer alive(&dialog);
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    const std::string name = (box ? box->text() : dialog.windowTitle()).toStdString();
    if (box) {
        messages << box->text();
        icons << box->icon();
    }
    if (steps_.empty()) {
        EXPECT_TRUE(cancelsTheRest_) << "unexpected window: " << name;
    } else {
        // Removed before it runs, because a step can open a further dialog, which comes back into
        // `handle` and must find its own step in front.
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        // An exception must not pass through Qt's event loop, so it becomes a test failure here.
        EXPECT_NO_THROW(step(dialog));
        EXPECT_FALSE(alive && alive->isVisible()) << "left open: " << name;
    }
    // Without this the dialog's event loop would go on, and the test would hang.
    if (alive && alive->isVisible()) alive->reject();
}
