#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <list>

#include "ui/kit/bound.h"
#include "ui/kit/number_field.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

/// One alternative of a choice: the code that is stored, and its caption.
struct Option {
    template <class Code>
    Option(Code stored, QString text) : code(static_cast<int>(stored)), caption(std::move(text)) {}
    bool operator==(const Option&) const = default;

    int code;
    QString caption;
};
using Options = QList<Option>;

using Condition = std::function<bool()>;
using Action = std::function<void()>;

/// Ties controls to a draft. What the user does in any of them changes the draft, and then all of them show
/// the draft again; no control ever talks to another. The controls come without a place: Form lays them out,
/// or put them in a layout of your own.
class Bindings {
public:
    Bindings() = default;
    Bindings(const Bindings&) = delete;
    Bindings& operator=(const Bindings&) = delete;

    NumberField* number(Bound<double> value, NumberOptions options = {});
    QLineEdit* text(Bound<QString> value);
    QPlainTextEdit* lines(Bound<QString> value);
    QCheckBox* check(LiveText caption, Bound<bool> value);
    /// Checked while `value` is the option's code. Radio buttons of one value need no common parent.
    QRadioButton* radio(const Option& option, Bound<int> value);
    /// A stored code that is none of the options shows as no choice, and stays until the user chooses.
    QComboBox* choice(Bound<int> value, Options options);
    QComboBox* choice(Bound<int> value, std::function<Options()> options);
    QPushButton* button(LiveText caption, Action action, Condition enabled = {});
    QLabel* label(LiveText text);
    /// A computed figure, aligned as the number fields are.
    QLabel* figure(LiveText text);

    /// Calls `show` at every refresh for as long as `widget` lives: the way in for any other control.
    void watch(QWidget* widget, Action show);
    void showIf(QWidget* widget, Condition condition);
    void enableIf(QWidget* widget, Condition condition);

    /// Runs something that the user asked for, reports an Error that it throws, and refreshes. Handlers of
    /// any other control go through here.
    void edit(QWidget* source, const Action& action);

    /// Sets what is done after every change by the user, before the controls are refreshed: the place to
    /// derive the draft's dependent values.
    void afterEdit(Action derive) { derive_ = std::move(derive); }
    /// Sets what is told of the control that the user changed, after each change by the user.
    void onUserEdit(std::function<void(QWidget*)> mark) { mark_ = std::move(mark); }

    /// Shows the draft in all controls.
    void refresh();

    /// Whether every number field that the user can reach holds a number it can take. If not, says so and
    /// puts the cursor in the first that does not. Ask this before showing another day type or list item too.
    bool confirmFields();
    /// A choice that makes the fields show other values, such as those of another day type. It changes only
    /// when `confirmFields` agrees.
    Bound<int> selector(const Bound<int>& choice);

private:
    struct Watcher {
        QPointer<QWidget> widget;
        Action show;
    };

    void edited(QWidget* source);

    std::list<Watcher> watchers_;
    QList<QPointer<NumberField>> fields_;
    Action derive_;
    std::function<void(QWidget*)> mark_;
    bool refreshing_ = false;
};
