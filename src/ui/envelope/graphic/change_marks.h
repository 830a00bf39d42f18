#pragma once

#include <QSet>
#include <QString>

#include "ui/kit/bindings.h"
#include "ui/kit/form.h"

/// The fields of a working copy that the user changed and has not saved. Each shows yellow until the marks
/// are cleared; of options only the chosen one, the others keeping the window's colour.
class ChangeMarks {
public:
    explicit ChangeMarks(Bindings& bindings) : bindings_(bindings) {}

    /// A field whose edits mark `name`.
    template <class T, class Locate>
    Bound<T> marking(const QString& name, Locate locate) {
        const Bound<T> field(locate);
        return {field.get, [this, name, set = field.set](const T& value) {
                    set(value);
                    mark(name);
                }};
    }
    void mark(const QString& name) { marks_.insert(name); }
    void clear() { marks_.clear(); }
    bool marked(const QString& name) const { return marks_.contains(name); }
    /// Shows the mark of `name` on a control at every refresh.
    void paint(QWidget* control, const QString& name);
    /// A field of `form` that edits `value` (a place in the working copy, or a getter and setter), named
    /// `name` and marked so at each edit.
    template <class Value>
    Row text(Form& form, LiveText label, const QString& name, Value value) {
        return painted(form.text(std::move(label), marking<QString>(name, std::move(value))), name);
    }
    template <class Value>
    Row number(Form& form, LiveText label, const QString& name, Value value, NumberOptions options = {}) {
        return painted(form.number(std::move(label), marking<double>(name, std::move(value)), options), name);
    }
    template <class Value>
    Row radios(Form& form, LiveText label, const QString& name, Value value, const Options& options,
               Qt::Orientation orientation = Qt::Vertical) {
        return painted(
            form.radios(std::move(label), marking<int>(name, std::move(value)), options, orientation), name);
    }
    /// Names a row `name` and shows the mark of `mark` (by default the same) on its control.
    Row painted(Row row, const QString& name, const QString& mark = {}) {
        row.named(name);
        paint(row.control(), mark.isEmpty() ? name : mark);
        return row;
    }

private:
    Bindings& bindings_;
    QSet<QString> marks_;
};
