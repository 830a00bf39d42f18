#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/indices.h"
#include "ui/kit/bindings.h"

class QTabWidget;

/// A row of a form. Its calls can be chained: `form.number(…).help(Strings(1899)).enabledIf(…)`.
class Row {
public:
    Row(Bindings& bindings, QGridLayout* grid, int row, QWidget* control)
        : bindings_(&bindings), grid_(grid), row_(row), control_(control) {}

    /// Puts a help button at the end of the row.
    Row& help(LiveText text, QString heading = {});
    /// Puts a further control, such as a unit choice or a button, at the end of the row.
    Row& append(QWidget* widget);
    Row& visibleIf(Condition condition);
    /// Help buttons stay enabled.
    Row& enabledIf(Condition condition);
    /// The object name by which tests find the control. Several controls get "name0", "name1" and so on.
    Row& named(const QString& name);

    /// The row's control; where it has several, the widget that holds them.
    QWidget* control() const { return control_; }
    /// The label of its unit; null where it has none.
    QWidget* unit() const;
    /// The label of its caption; null where it has none.
    QWidget* caption() const;

private:
    Bindings* bindings_;
    QGridLayout* grid_;
    int row_;
    QWidget* control_;
};

/// Lays out bound controls row by row, as label, field, unit and help button. It is a light handle: copy it
/// freely. Rows keep to the top, and what is added with a stretch takes the spare height.
class Form {
public:
    /// Fills `host`, which has no layout yet.
    Form(Bindings& bindings, QWidget* host);

    Row number(LiveText label, Bound<double> value, NumberOptions options = {});
    Row text(LiveText label, Bound<QString> value);
    Row check(LiveText caption, Bound<bool> value);
    Row choice(LiveText label, Bound<int> value, Options options);
    Row choice(LiveText label, Bound<int> value, std::function<Options()> options);
    Row radios(LiveText label, Bound<int> value, const Options& options, Qt::Orientation = Qt::Vertical);
    /// A computed figure with its unit.
    Row figure(LiveText label, LiveText value, LiveText unit = {});
    Row button(LiveText caption, Action action);
    Row note(LiveText text);
    Row heading(LiveText text);

    /// A table is a row of headings and then rows of as many cells, all equally wide. `rows` heads the
    /// column of the rows' labels, `unit` that of their units.
    Row headings(const QList<LiveText>& captions, LiveText rows = {}, LiveText unit = {});
    Row numbers(LiveText label, const QList<Bound<double>>& values, NumberOptions options = {});
    Row figures(LiveText label, const QList<LiveText>& values, LiveText unit = {});
    /// Any controls as cells. A null cell is left empty.
    Row cells(LiveText label, const QList<QWidget*>& cells, LiveText unit = {});

    /// South, east, west and north, as headings and as one number each.
    Row facadeHeadings();
    Row facadeNumbers(LiveText label, const std::function<Bound<double>(Facade)>& value, NumberOptions = {});

    /// Any control, beside a label or across the whole form.
    Row add(LiveText label, QWidget* control);
    Row add(QWidget* widget, int stretch = 0);
    /// Controls side by side from the left, such as buttons.
    Row line(const QList<QWidget*>& widgets);

    /// A titled box, or without a title an invisible one that can be shown and hidden as a whole.
    Form group(LiveText title = {}, int stretch = 0);
    /// Forms side by side, with these shares of the spare width: `auto side = form.columns({0, 1})`.
    QList<Form> columns(const QList<int>& stretches, int stretch = 1);
    QTabWidget* tabs();
    Form page(QTabWidget* tabs, const QString& title);

    /// Call it last: gives the groups of this form equally wide labels, so that their fields line up.
    void alignGroups();

    Form& visibleIf(Condition condition);
    Form& enabledIf(Condition condition);
    QWidget* widget() const { return grid_->parentWidget(); }
    Bindings& bindings() const { return *bindings_; }

private:
    Form borderless(QWidget* host) const;
    int nextRow(int stretch = 0);
    int lastRow() const { return grid_->rowCount() - 2; }
    Row place(const LiveText& label, QWidget* control, const LiveText& unit, int span = 1);

    Bindings* bindings_;
    QGridLayout* grid_;
};
