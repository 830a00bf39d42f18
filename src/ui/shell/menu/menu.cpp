#include "ui/shell/menu/menu.h"

#include <QMenuBar>

#include "core/texts.h"
#include "ui/kit/prompts.h"

namespace {

QString entryName(int text) { return "menu" + QString::number(text); }

LiveText captionOf(int text) {
    return [text] { return Strings(text); };
}

/// What `action` throws is reported.
Entry addEntry(MenuState& state, QWidget& container, const LiveText& caption, const QString& name,
               Action action) {
    auto* entry = new QAction(&container);
    container.addAction(entry);
    entry->setObjectName(name);
    entry->setEnabled(action != nullptr);
    state.rules.push_back([entry, caption] { entry->setText(caption()); });
    QObject::connect(entry, &QAction::triggered, entry, [state = &state, action] {
        try {
            if (action) action();
        } catch (const std::exception& error) {
            Prompts(state->window).warn(QString::fromUtf8(error.what()));
        }
        state->refresh();
    });
    return {state, entry};
}

}  // namespace

void MenuState::refresh() const {
    // Backwards, so that a submenu comes after its entries.
    std::for_each(rules.rbegin(), rules.rend(), [](const Action& rule) { rule(); });
}

Entry& Entry::follow(void (QAction::*set)(bool), Condition condition) {
    state_->rules.push_back([action = action_, set, condition] { (action->*set)(condition()); });
    return *this;
}

Entry& Entry::shortcut(const QKeySequence& keys, Qt::ShortcutContext context) {
    action_->setShortcut(keys);
    action_->setShortcutContext(context);
    return *this;
}

Entry& Entry::visibleIf(Condition condition) { return follow(&QAction::setVisible, std::move(condition)); }

Entry& Entry::enabledIf(Condition condition) {
    return action_->isEnabled() ? follow(&QAction::setEnabled, std::move(condition)) : *this;
}

Entry& Entry::checkedIf(Condition condition) {
    action_->setCheckable(true);
    return follow(&QAction::setChecked, std::move(condition));
}

Menu::Menu(MenuState& state, QMenuBar* bar, int text) : Menu(state, bar->addMenu(QString()), text) {
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [&state] { state.refresh(); });
}

Menu::Menu(MenuState& state, QMenu* menu, int text)
    : state_(&state), menu_(menu), enabled_(std::make_shared<Condition>()) {
    state.rules.push_back([menu, text, enabled = enabled_] {
        menu->setTitle(Strings(text));
        menu->menuAction()->setEnabled(!*enabled || (*enabled)());
    });
}

Entry Menu::add(int text) { return add(text, Action()); }

Entry Menu::add(int text, WindowCommand command) {
    return add(text, Action([state = state_, command] { command(state->window, state->workspace); }));
}

Entry Menu::add(int text, Action action) { return add(captionOf(text), entryName(text), std::move(action)); }

Entry Menu::add(const LiveText& caption, const QString& name, Action action) {
    return addEntry(*state_, *menu_, caption, name, std::move(action));
}

Entry Menu::barEntry(MenuState& state, QMenuBar* bar, int text, Action action) {
    return addEntry(state, *bar, captionOf(text), entryName(text), std::move(action));
}

Entry Menu::toggle(int text, const Bound<bool>& flag, const Action& changed) {
    const Action flip = [flag, changed] {
        flag.set(!flag.get());
        if (changed) changed();
    };
    return add(text, flip).checkedIf(flag.get);
}

Entry Menu::separator() { return {*state_, menu_->addSeparator()}; }

Menu Menu::submenu(int text) { return {*state_, menu_->addMenu(QString()), text}; }

Menu& Menu::visibleIf(Condition condition) {
    Entry(*state_, menu_->menuAction()).visibleIf(std::move(condition));
    return *this;
}

Menu& Menu::enabledIf(Condition condition) {
    *enabled_ = std::move(condition);
    return *this;
}
