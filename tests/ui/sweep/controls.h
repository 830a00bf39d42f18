#pragma once

// The controls of any window, whatever it is about.

#include <QList>
#include <QString>
#include <optional>

class QObject;
class QWidget;

struct Control {
    /// In the order in which to try them: what can be put back comes before what cannot.
    enum class Kind { Number, Help, Switch, Tabs, Choice, Radio, ChosenRadio, List, Command };

    Kind kind;
    QObject* object;  ///< a widget or a menu entry; it may not outlive the next move
    QString name;     ///< unique in its window, and the same each time the window opens
};

/// What a user can reach in the window right now, but for OK, Cancel and Close.
QList<Control> offeredControls(QWidget& window);
std::optional<Control> offeredControl(QWidget& window, const QString& name);
/// The names of the buttons and menu entries that are in view but disabled, as offeredControls would name
/// them.
QStringList greyControls(QWidget& window);

/// The ways to work a control: tab, entry or row numbers, or 0 for one that is just pressed. Those of a
/// choice end with the present one, so that it is put back.
QList<int> optionsOf(const Control& control);
/// Works anything but a number field.
void operate(const Control& control, int option);
void typeInto(const Control& field, const QString& text);

/// All that the window's widgets and menus show, apart from drawings.
QStringList contentsOf(QWidget& window);
/// A digest of the drawings in view.
size_t drawingsOf(const QWidget& window);
