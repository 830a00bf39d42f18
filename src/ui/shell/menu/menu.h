#pragma once

#include <QKeySequence>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "ui/kit/bindings.h"

class QAction;
class QMenu;
class QMenuBar;
class Workspace;

/// What the entries of one menu bar share.
struct MenuState {
    QWidget* window;
    Workspace& workspace;
    std::list<Action> rules;  ///< each sets one entry's state

    void refresh() const;
};

/// A menu entry. Its calls can be chained.
class Entry {
public:
    Entry(MenuState& state, QAction* action) : state_(&state), action_(action) {}

    Entry& shortcut(const QKeySequence& keys, Qt::ShortcutContext context = Qt::WindowShortcut);
    Entry& visibleIf(Condition condition);
    /// An entry without a command stays disabled all the same.
    Entry& enabledIf(Condition condition);
    Entry& checkedIf(Condition condition);

private:
    Entry& follow(void (QAction::*set)(bool), Condition condition);

    MenuState* state_;
    QAction* action_;
};

/// Fills a menu. Captions are text numbers, and the entry of text 36 has the object name "menu36".
class Menu {
public:
    using WindowCommand = void (*)(QWidget*, Workspace&);

    Menu(MenuState& state, QMenuBar* bar, int text);

    /// An entry whose window is yet to be built: it is disabled.
    Entry add(int text);
    Entry add(int text, WindowCommand command);
    /// What `action` throws is reported.
    Entry add(int text, Action action);
    Entry add(const LiveText& caption, const QString& name, Action action);
    /// An entry that shows and switches a flag; `changed` runs after the switch.
    Entry toggle(int text, const Bound<bool>& flag, const Action& changed);
    /// A line between entries; it may be shown only with the entries it sets apart.
    Entry separator();

    /// It opens with its entries grey or not, as they are.
    Menu submenu(int text);
    Menu& visibleIf(Condition condition);
    /// It is disabled while the condition does not hold.
    Menu& enabledIf(Condition condition);

    /// An entry of the menu bar itself, beside its menus.
    static Entry barEntry(MenuState& state, QMenuBar* bar, int text, Action action);

private:
    Menu(MenuState& state, QMenu* menu, int text);

    MenuState* state_;
    QMenu* menu_;
    std::shared_ptr<Condition> enabled_;  ///< shared by the copies of the menu; empty for always
};
