/*
 * Builds Qt controls tied to bound values and keeps both in step. A user's change runs through
 * edit(), which flushes the number fields, performs the action and calls edited(); that derives,
 * marks the source and ends in refresh(), which redraws the watched widgets and then the number
 * fields. Controls therefore never update one another directly. The handlers capture this object,
 * so it must outlive their use.
 */
#include "ui/kit/bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <memory>

#include "platform/error.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"

NumberField* Bindings::number(Bound<double> value, NumberOptions options) {
    // The callback is needed before the field exists, so it shares a pointer that is filled in
    // afterwards. Until then it is null, and edited() skips the mark.
    auto source = std::make_shared<QPointer<QWidget>>();
    auto* field = new NumberField(std::move(value), std::move(options), [this, source] { edited(*source); });
    *source = field;
    fields_ << field;
    return field;
}

QLineEdit* Bindings::text(Bound<QString> value) {
    auto* box = new QLineEdit;
    // textEdited reports typing only, not setText(), so a refresh does not write back into the
    // value.
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [=, this](const QString& typed) { edit(box, [&] { value.set(typed); }); });
    watch(box, [=] {
        // Setting equal text again would throw the cursor to the start while the user types.
        if (box->text() == value.get()) return;
        box->setText(value.get());
        box->setCursorPosition(0);
    });
    return box;
}

QPlainTextEdit* Bindings::lines(Bound<QString> value) {
    auto* box = new QPlainTextEdit;
    box->setTabChangesFocus(true);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [=, this] {
        // Unlike textEdited, textChanged also fires for setPlainText(), so changes made by a
        // refresh must be ignored here.
        if (!refreshing_) edit(box, [&] { value.set(box->toPlainText()); });
    });
    watch(box, [=] {
        if (box->toPlainText() != value.get()) box->setPlainText(value.get());
    });
    return box;
}

QCheckBox* Bindings::check(LiveText caption, Bound<bool> value) {
    auto* box = new QCheckBox;
    QObject::connect(box, &QCheckBox::clicked, box,
                     [=, this](bool checked) { edit(box, [&] { value.set(checked); }); });
    watch(box, [=] {
        box->setText(caption());
        box->setChecked(value.get());
    });
    return box;
}

QRadioButton* Bindings::radio(const Option& option, Bound<int> value) {
    auto* button = new QRadioButton(option.caption);
    // The bound value alone decides which button is checked. Clicking the button of the current
    // code unchecks it in Qt; no value is set, but the refresh after the edit checks it again.
    button->setAutoExclusive(false);
    const int code = option.code;
    QObject::connect(button, &QRadioButton::clicked, button, [=, this] {
        edit(button, [&] {
            if (value.get() != code) value.set(code);
        });
    });
    watch(button, [=] { button->setChecked(value.get() == code); });
    return button;
}

QComboBox* Bindings::choice(Bound<int> value, Options options) {
    return choice(std::move(value), [options = std::move(options)] { return options; });
}

QComboBox* Bindings::choice(Bound<int> value, std::function<Options()> options) {
    auto* box = new QComboBox;
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMaxVisibleItems(20);
    QObject::connect(box, &QComboBox::activated, box, [=, this](int index) {
        edit(box, [&] {
            if (const int code = box->itemData(index).toInt(); code != value.get()) value.set(code);
        });
    });
    // The list last shown is kept inside the watcher, so the box is refilled only when the options
    // differ.
    watch(box, [=, listed = Options()]() mutable {
        if (Options now = options(); now != listed) {
            listed = std::move(now);
            box->clear();
            for (const Option& option : listed) box->addItem(option.caption, option.code);
        }
        // A code that is not among the options gives index -1, which leaves the box without a
        // selection.
        box->setCurrentIndex(box->findData(value.get()));
    });
    return box;
}

QPushButton* Bindings::button(LiveText caption, Action action, Condition enabled) {
    auto* button = new QPushButton;
    // Otherwise Enter in a dialog could press this button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [=, this] { edit(button, action); });
    watch(button, [=] { button->setText(caption()); });
    if (enabled) enableIf(button, std::move(enabled));
    return button;
}

QLabel* Bindings::label(LiveText text) {
    QLabel* label = plainLabel();
    watch(label, [=] { label->setText(text()); });
    return label;
}

QLabel* Bindings::figure(LiveText text) {
    QLabel* figure = label(std::move(text));
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figure->setContentsMargins(0, 0, 4, 0);
    figure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return figure;
}

void Bindings::watch(QWidget* widget, Action show) { watchers_.push_back({widget, std::move(show)}); }

void Bindings::showIf(QWidget* widget, Condition condition) {
    // Hiding comes before all showing. A window would grow if it held both a part and the part it replaces.
    watchers_.push_front({widget, [=] {
                              if (!condition()) widget->hide();
                          }});
    mayHide(widget);
    watch(widget, [=] { widget->setVisible(condition()); });
}

void Bindings::enableIf(QWidget* widget, Condition condition) {
    watch(widget, [=] { widget->setEnabled(condition()); });
}

void Bindings::edit(QWidget* source, const Action& action) {
    // Typed numbers must be stored before the action reads them. The loop runs over a copy because
    // a field's callback leads to refresh(), which removes entries from fields_.
    for (const auto& field : QList(fields_))
        if (field) field->flush();
    QWidget* window = source->window();
    try {
        action();
    } catch (const Error& error) {
        Prompts(window).warn(error.message());
    }
    // Reached after a reported error too, so the controls return to what the values really hold.
    edited(source);
}

void Bindings::edited(QWidget* source) {
    if (derive_) derive_();
    if (mark_ && source) mark_(source);
    refresh();
}

void Bindings::refresh() {
    // Showing a value can set off signals that lead back here; the nested call returns at once, so
    // the lists are not pruned while they are being walked.
    if (refreshing_) return;
    const QScopedValueRollback guard(refreshing_, true);
    watchers_.remove_if([](const Watcher& watcher) { return !watcher.widget; });
    for (const Watcher& watcher : watchers_)
        if (watcher.widget) watcher.show();
    // Fields come last: they need to know whether they are still on offer.
    fields_.removeAll(nullptr);
    for (const auto& field : fields_) field->refresh();
}

// Stops at the first offered field with a problem, reveals it and selects its content for
// retyping. Fields not on offer do not block.
bool Bindings::confirmFields() {
    for (const auto& field : QList(fields_)) {
        if (!field) continue;
        field->flush();
        if (field->problem().isEmpty() || !isOffered(field)) continue;
        reveal(field);
        const QString name = field->accessibleName();
        Prompts(field->window()).warn(name.isEmpty() ? field->problem() : name + "\n" + field->problem());
        field->selectAll();
        return false;
    }
    return true;
}

Bound<int> Bindings::selector(const Bound<int>& choice) {
    return {choice.get, [this, choice](int code) {
                // If a field is refused, the code stays as it was, and the refresh that follows
                // the edit puts the control back to it.
                if (confirmFields()) choice.set(code);
            }};
}
