#pragma once

// A user at the keyboard, for tests that go through the widgets. Controls are found by object name.

#include <gmock/gmock.h>

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>

#include "support/common/sandbox.h"

/// The control with this object name. Throws when there is none.
template <class Widget = QWidget>
Widget& control(const QWidget& window, const QString& name) {
    if (auto* found = window.findChild<Widget*>(name)) return *found;
    throw std::runtime_error("No such control: " + name.toStdString());
}

// These fail the test when the control is hidden or disabled, as a user could not use it.

/// Replaces the text of a box key by key, and leaves the box.
void type(QWidget& window, const QString& name, const QString& text);
/// Clicks a button, check box or radio button, by object name or by caption.
void click(QWidget& window, const QString& nameOrCaption);
/// Picks the option with this stored code.
void choose(QWidget& window, const QString& name, int code);
void chooseRow(QWidget& window, const QString& name, int row);
/// The text of a box, label, choice or button.
QString shownText(const QWidget& window, const QString& name);
/// The texts of every label and every button in a window, shown or not.
QStringList captionsIn(const QWidget& window);
/// The texts that the help buttons of a window pop up, each pressed in turn.
QStringList helpsIn(const QWidget& window);

/// Presses OK, and tells whether the dialog closed.
bool pressOk(QDialog& dialog);
void pressCancel(QDialog& dialog);

/// Deals with the modal windows that open while it lives, in the order given:
///
///     User user;
///     user.inDialog([](QDialog& doors) { type(doors, "Area0", "4"); pressOk(doors); }).answers("Ja");
///     click(building, "doors");
///
/// A window that nobody expects, or that its step leaves open, fails the test and is cancelled. So does a
/// step that is never reached.
class User : public QObject {
public:
    User();
    ~User() override;

    User& inDialog(std::function<void(QDialog&)> step);
    /// Presses the button with this caption in a message box; an empty caption takes the first.
    User& answers(const QString& caption = {});
    User& acknowledges() { return answers(); }
    User& picksFile(const QString& path);
    /// Notes the window's title and captions, then leaves it by Cancel.
    User& looksAt(QString& title, QStringList& captions);
    /// From now on, windows that nobody expects are cancelled without failing the test.
    User& cancelsTheRest();
    /// Takes the next step in the window that was last shown beside the others, without waiting for it,
    /// if one is still open and a step is left.
    void handleShownBeside();

    /// The texts of the message boxes so far, and the sign each carried.
    QStringList messages;
    QList<QMessageBox::Icon> icons;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> steps_;
    QList<QPointer<QDialog>> shownBeside_;
    bool cancelsTheRest_ = false;
};
