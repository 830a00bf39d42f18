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
