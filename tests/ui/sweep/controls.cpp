/*
 * Lists the usable controls of a visible window, works them through their Qt objects and records
 * what the window shows. One scan gathers child widgets and menu entries, and the query functions
 * each repeat it, since no state is kept between calls. The option numbers computed for a control
 * are what operating it takes, while number fields are filled by a separate function. The window's
 * state is read as a list of strings and, for canvases, as a hash of their pixels.
 */
#include "controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>

#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/number_field.h"

namespace {

using Kind = Control::Kind;

/// A part of another control, or a button that closes the window.
bool isLeftAlone(const QWidget& widget) {
    // Dereferenced unchecked, so the widget must have a parent; those found by findChildren do.
    const QWidget* parent = widget.parentWidget();
    return widget.inherits("QHeaderView") || widget.inherits("QTableCornerButton") ||
           parent->inherits("QTabBar") || parent->inherits("QMenuBar") || parent->inherits("QLineEdit") ||
           parent->inherits("QDialogButtonBox");
}

// The order of the tests matters: a radio button is also a QAbstractButton and would otherwise
// come out as a switch. A read-only number field gives nothing.
std::optional<Kind> kindOf(const QWidget& widget) {
    if (const auto* field = dynamic_cast<const NumberField*>(&widget))
        return field->isReadOnly() ? std::nullopt : std::optional(Kind::Number);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return radio->isChecked() ? Kind::ChosenRadio : Kind::Radio;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->property("helpButton").toBool()) return Kind::Help;
        return button->isCheckable() ? Kind::Switch : Kind::Command;
    }
    if (widget.inherits("QTabBar")) return Kind::Tabs;
    if (widget.inherits("QComboBox")) return Kind::Choice;
    if (widget.inherits("QAbstractItemView")) return Kind::List;
    return {};
}

// Falls back from object name to accessible name, button text and finally class name, so unnamed
// widgets can share a caption; controlsOf numbers those.
QString captionOf(const QWidget& widget) {
    if (!widget.objectName().isEmpty()) return widget.objectName();
    if (!widget.accessibleName().isEmpty()) return widget.accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return plainText(button->text());
    return widget.metaObject()->className();
}

/// Backwards, so that files are saved before they are asked for. Those in view that cannot be used go to
/// `grey`.
void addEntries(QList<Control>& controls, QStringList& grey, const QWidget& menu, const QString& path) {
    const QList<QAction*> entries = menu.actions();
    std::for_each(entries.rbegin(), entries.rend(), [&](QAction* entry) {
        if (entry->isSeparator() || !entry->isVisible()) return;
        const QString name = path + plainText(entry->text());
        if (!entry->isEnabled()) return grey.append(name);
        if (!entry->menu())
            return controls.append({entry->isCheckable() ? Kind::Switch : Kind::Command, entry, name});
        // Emitted by hand because the menu is never opened here; a menu that fills itself on this
        // signal has its entries before they are read.
        emit entry->menu()->aboutToShow();
        addEntries(controls, grey, *entry->menu(), name + " > ");
    });
}

/// What `offeredControls` gives, and the names of the buttons and menu entries in view that are disabled.
std::pair<QList<Control>, QStringList> controlsOf(QWidget& window) {
    QList<Control> controls;
    QStringList grey;
    if (!window.isVisible()) return {};
    QHash<QString, int> namesakes;
    // findChildren also reaches into child dialogs, which the comparison of window() leaves out.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const std::optional<Kind> kind = kindOf(*widget);
        if (!kind || widget->window() != &window || isLeftAlone(*widget)) continue;
        QString name = captionOf(*widget);
        // Counted before the visibility test, so a hidden widget keeps its number: of three named
        // "Add" with the second hidden, "Add" and "Add #3" remain.
        if (const int count = ++namesakes[name]; count > 1) name += " #" + QString::number(count);
        if (!widget->isVisible()) continue;
        if (widget->isEnabled())
            controls.append({*kind, widget, name});
        else if (widget->inherits("QAbstractButton"))
            grey << name;
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (bar->window() == &window) addEntries(controls, grey, *bar, {});
    // Stable, so within a kind the widgets keep their order and the menu entries their backward
    // one.
    std::ranges::stable_sort(controls, {}, &Control::kind);
    return {controls, grey};
}

QList<int> upTo(int count) {
    QList<int> numbers;
    for (int number = 0; number < count; ++number) numbers << number;
    return numbers;
}

void addContents(QStringList& contents, const QAbstractItemView& view) {
    const QAbstractItemModel& model = *view.model();
    // The current row comes first, -1 when there is none, so moving the selection alone changes
    // the contents.
    contents << QString::number(view.currentIndex().row());
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; model.hasIndex(row, column); ++column)
            contents << model.index(row, column).data().toString();
}

}  // namespace

QList<Control> offeredControls(QWidget& window) { return controlsOf(window).first; }

QStringList greyControls(QWidget& window) { return controlsOf(window).second; }

// Gives the first match in sorted order, and nothing for a control that is hidden or disabled.
std::optional<Control> offeredControl(QWidget& window, const QString& name) {
    for (const Control& control : offeredControls(window))
        if (control.name == name) return control;
    return {};
}

QList<int> optionsOf(const Control& control) {
    if (const auto* tabs = qobject_cast<QTabBar*>(control.object)) {
        QList<int> shown = upTo(tabs->count());
        shown.removeIf([tabs](int tab) { return !tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab); });
        return shown;
    }
    if (const auto* box = qobject_cast<QComboBox*>(control.object)) {
        QList<int> entries = upTo(box->count());
        // The current entry goes last: with four entries and 1 current, the order is 0, 2, 3, 1.
        if (box->currentIndex() >= 0) entries.move(box->currentIndex(), entries.size() - 1);
        return entries;
    }
    if (const auto* list = qobject_cast<QAbstractItemView*>(control.object)) {
        const int rows = list->model()->rowCount();
        // A longer list is sampled at its last, middle and first row: ten rows give 9, 5, 0.
        return rows <= 3 ? upTo(rows) : QList{rows - 1, rows / 2, 0};
    }
    // One pass for controls without a choice; operate ignores the number for buttons and menu
    // entries.
    return {0};
}

void operate(const Control& control, int option) {
    if (auto* entry = qobject_cast<QAction*>(control.object)) return entry->trigger();
    if (auto* button = qobject_cast<QAbstractButton*>(control.object)) return button->click();
    if (auto* tabs = qobject_cast<QTabBar*>(control.object)) return tabs->setCurrentIndex(option);
    if (auto* list = qobject_cast<QAbstractItemView*>(control.object))
        return list->setCurrentIndex(list->model()->index(option, 0));
    if (auto* box = qobject_cast<QComboBox*>(control.object); box && option < box->count()) {
        box->setCurrentIndex(option);
        // Qt emits these two signals only for a user's choice, not for setCurrentIndex, so
        // handlers connected to them would otherwise not run.
        emit box->textActivated(box->itemText(option));
        emit box->activated(option);
    }
}

void typeInto(const Control& field, const QString& text) {
    // The cast is unchecked: the control must hold a QLineEdit, as one of kind Number does.
    auto& box = *static_cast<QLineEdit*>(field.object);
    box.selectAll();
    box.insert(text);
    // Typing from code neither presses Return nor moves the focus, so the signal that ends an edit
    // is sent here.
    emit box.editingFinished();
}

QStringList contentsOf(QWidget& window) {
    QStringList contents;
    // findChildren leaves out the window itself, so it is added at the end.
    for (const QWidget* widget : window.findChildren<QWidget*>() + QList{&window}) {
        for (const QAction* entry : widget->actions())
            if (entry->isVisible()) contents << entry->text() + (entry->isChecked() ? " x" : "");
        // Tested after the actions, so a hidden widget still contributes its visible actions.
        if (!widget->isVisible()) continue;
        contents << (widget->isEnabled() ? "enabled" : "disabled");
        // A property the widget lacks adds an empty string.
        for (const char* property : {"text", "plainText", "checked", "currentIndex", "windowTitle"})
            contents << widget->property(property).toString();
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) addContents(contents, *view);
    }
    return contents;
}

size_t drawingsOf(const QWidget& window) {
    size_t digest = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !dynamic_cast<CanvasView*>(widget)) continue;
        const QImage picture = widget->grab().toImage();
        // Each hash seeds the next, so the order of the canvases counts too; without a visible
        // canvas the result is 0.
        digest = qHashBits(picture.constBits(), picture.sizeInBytes(), digest);
    }
    return digest;
}
