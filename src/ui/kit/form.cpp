#include "ui/kit/form.h"

#include <QGroupBox>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include "core/index_names.h"
#include "core/texts.h"
#include "ui/kit/equal_cells.h"
#include "ui/kit/widgets.h"

namespace {

enum Column { labelColumn, fieldColumn, unitColumn, extrasColumn, fillerColumn, columnCount };
constexpr int spacing = 6;

/// A widget that only holds others in a line.
QWidget* strip(const QList<QWidget*>& widgets, QBoxLayout::Direction direction = QBoxLayout::LeftToRight) {
    auto* holder = new QWidget;
    auto* layout = new QBoxLayout(direction, holder);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    holder->setProperty("strip", true);
    return holder;
}

QWidget* leftAligned(QWidget* strip) {
    static_cast<QBoxLayout*>(strip->layout())->addStretch();
    return strip;
}

QList<QWidget*> childrenOf(const QWidget* widget) {
    return widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QList<QWidget*> widgetsOfRow(const QGridLayout* grid, int row) {
    QList<QWidget*> widgets;
    for (int column = 0; column < columnCount; ++column)
        if (QLayoutItem* item = grid->itemAtPosition(row, column); item && !widgets.contains(item->widget()))
            widgets << item->widget();
    return widgets;
}

}  // namespace

Row& Row::help(LiveText text, QString heading) {
    return append(helpButton(std::move(text), std::move(heading)));
}

Row& Row::append(QWidget* widget) {
    QLayoutItem* occupant = grid_->itemAtPosition(row_, extrasColumn);
    if (!occupant) {
        grid_->addWidget(leftAligned(strip({widget})), row_, extrasColumn);
        return *this;
    }
    QWidget* holder = occupant->widget();
    if (!holder->property("strip").toBool()) {
        QWidget* wrapper = strip({});
        delete grid_->replaceWidget(holder, wrapper);
        wrapper->layout()->addWidget(holder);
        holder = wrapper;
    }
    auto* layout = static_cast<QBoxLayout*>(holder->layout());
    const bool endsInStretch = layout->itemAt(layout->count() - 1)->spacerItem() != nullptr;
    layout->insertWidget(layout->count() - (endsInStretch ? 1 : 0), widget);
    return *this;
}

QWidget* Row::unit() const {
    QLayoutItem* item = grid_->itemAtPosition(row_, unitColumn);
    return item ? item->widget() : nullptr;
}

QWidget* Row::caption() const {
    QLayoutItem* item = grid_->itemAtPosition(row_, labelColumn);
    return item ? item->widget() : nullptr;
}

Row& Row::visibleIf(Condition condition) {
    // A hidden row that would take spare height leaves it to the others instead of to an empty gap.
    const int stretch = grid_->rowStretch(row_);
    bindings_->watch(control_, [grid = grid_, row = row_, condition, stretch] {
        const bool visible = condition();
        for (QWidget* widget : widgetsOfRow(grid, row)) {
            mayHide(widget);
            widget->setVisible(visible);
        }
        if (stretch > 0) {
            grid->setRowStretch(row, visible ? stretch : 0);
            // When no row that shows wants the spare height, the empty last row takes it, so that the rows
            // stay together at the top instead of spreading over the gap.
            const int last = grid->rowCount() - 1;
            if (widgetsOfRow(grid, last).isEmpty()) {
                bool taken = false;
                for (int other = 0; other < last; ++other) taken |= grid->rowStretch(other) > 0;
                grid->setRowStretch(last, taken ? 0 : 1);
            }
        }
    });
    return *this;
}

Row& Row::enabledIf(Condition condition) {
    bindings_->watch(control_, [grid = grid_, row = row_, condition] {
        const bool enabled = condition();
        for (QWidget* widget : widgetsOfRow(grid, row)) {
            const QList<QWidget*> inside = childrenOf(widget);
            const auto isHelp = [](const QWidget* child) { return child->property("helpButton").toBool(); };
            if (std::ranges::none_of(inside, isHelp))
                widget->setEnabled(enabled);
            else
                for (QWidget* child : inside) child->setEnabled(enabled || isHelp(child));
        }
    });
    return *this;
}

Row& Row::named(const QString& name) {
    control_->setObjectName(name);
    if (control_->property("strip").toBool()) {
        int index = 0;
        for (QWidget* child : childrenOf(control_))
            (child->focusProxy() ? child->focusProxy() : child)
                ->setObjectName(name + QString::number(index++));
    }
    return *this;
}

Form::Form(Bindings& bindings, QWidget* host) : bindings_(&bindings), grid_(new QGridLayout(host)) {
    grid_->setSpacing(spacing);
    grid_->setColumnStretch(fillerColumn, 1);
}

Form Form::borderless(QWidget* host) const {
    Form form(*bindings_, host);
    form.grid_->setContentsMargins({});
    return form;
}

int Form::nextRow(int stretch) {
    // An empty last row takes the spare height until something else wants it.
    const int row = grid_->rowCount() - 1;
    bool stretched = stretch > 0;
    for (int above = 0; above < row; ++above) stretched |= grid_->rowStretch(above) > 0;
    grid_->setRowStretch(row, stretch);
    grid_->setRowStretch(row + 1, stretched ? 0 : 1);
    return row;
}

Row Form::place(const LiveText& label, QWidget* control, const LiveText& unit, int span) {
    const int row = nextRow();
    if (!label.isNone()) {
        QLabel* caption = bindings_->label(label);
        caption->setContentsMargins(0, 0, spacing, 0);
        const QList<QWidget*> inside =
            control->property("strip").toBool() ? childrenOf(control) : QList{control};
        caption->setBuddy(inside.value(0, control));
        bindings_->watch(control, [inside, label] {
            for (QWidget* widget : inside) widget->setAccessibleName(plainText(label()));
        });
        // Beside a list or a text area the caption stands at the top, by the first line.
        if (control->inherits("QAbstractScrollArea")) {
            caption->setContentsMargins(0, 3, spacing, 0);
            grid_->addWidget(caption, row, labelColumn, Qt::AlignLeft | Qt::AlignTop);
        } else {
            grid_->addWidget(caption, row, labelColumn);
        }
    }
    grid_->addWidget(control, row, fieldColumn, 1, span);
    if (!unit.isNone()) grid_->addWidget(bindings_->label(unit), row, unitColumn);
    return {*bindings_, grid_, row, control};
}

Row Form::number(LiveText label, Bound<double> value, NumberOptions options) {
    NumberField* field = bindings_->number(std::move(value), options);
    Row row = place(label, field, options.unit);
    grid_->setAlignment(field, Qt::AlignRight);
    return row;
}

Row Form::text(LiveText label, Bound<QString> value) {
    QLineEdit* box = bindings_->text(std::move(value));
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 28);
    return add(std::move(label), box);
}

Row Form::check(LiveText caption, Bound<bool> value) {
    QCheckBox* box = bindings_->check(std::move(caption), std::move(value));
    line({box});
    return {*bindings_, grid_, lastRow(), box};
}

Row Form::choice(LiveText label, Bound<int> value, Options options) {
    return choice(std::move(label), std::move(value), [options = std::move(options)] { return options; });
}

Row Form::choice(LiveText label, Bound<int> value, std::function<Options()> options) {
    QComboBox* box = bindings_->choice(std::move(value), std::move(options));
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return add(std::move(label), box);
}

Row Form::radios(LiveText label, Bound<int> value, const Options& options, Qt::Orientation orientation) {
    QList<QWidget*> buttons;
    for (const Option& option : options) buttons << bindings_->radio(option, value);
    const bool vertical = orientation == Qt::Vertical;
    QWidget* holder = vertical ? strip(buttons, QBoxLayout::TopToBottom) : leftAligned(strip(buttons));
    if (vertical) {
        // The wrapper keeps a help button beside the list, not under it.
        holder->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        QWidget* wrapper = leftAligned(strip({holder}));
        if (label.isNone()) {
            add(wrapper);
        } else {
            add(label, wrapper);
            // The label stands on the line of the first button.
            QLayoutItem* caption = grid_->itemAtPosition(lastRow(), labelColumn);
            caption->widget()->setMinimumHeight(buttons.first()->sizeHint().height());
            caption->setAlignment(Qt::AlignTop);
        }
        return {*bindings_, grid_, lastRow(), holder};
    }
    return label.isNone() ? add(holder) : add(label, holder);
}

Row Form::figure(LiveText label, LiveText value, LiveText unit) {
    return place(label, bindings_->figure(std::move(value)), unit);
}

Row Form::button(LiveText caption, Action action) {
    QPushButton* button = bindings_->button(std::move(caption), std::move(action));
    line({button});
    return {*bindings_, grid_, lastRow(), button};
}

Row Form::note(LiveText text) {
    QLabel* label = noteLabel();
    bindings_->watch(label, [=] { label->setText(text()); });
    return add(label);
}

Row Form::heading(LiveText text) {
    QLabel* label = headingLabel();
    bindings_->watch(label, [=] { label->setText(text()); });
    return add(label);
}

Row Form::headings(const QList<LiveText>& captions, LiveText rows, LiveText unit) {
    QList<QWidget*> labels;
    for (const LiveText& caption : captions) {
        QLabel* label = bindings_->figure(caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        labels << label;
    }
    Row row = cells(std::move(rows), labels, std::move(unit));
    widget()->setProperty("headings", QVariant::fromValue<QObject*>(row.control()));
    return row;
}

Row Form::numbers(LiveText label, const QList<Bound<double>>& values, NumberOptions options) {
    QList<QWidget*> fields;
    for (const Bound<double>& value : values) fields << bindings_->number(value, options);
    return cells(std::move(label), fields, options.unit);
}

Row Form::figures(LiveText label, const QList<LiveText>& values, LiveText unit) {
    QList<QWidget*> labels;
    for (const LiveText& value : values) labels << bindings_->figure(value);
    return cells(std::move(label), labels, std::move(unit));
}

Row Form::cells(LiveText label, const QList<QWidget*>& cells, LiveText unit) {
    auto* holder = new QWidget;
    holder->setProperty("strip", true);
    holder->setLayout(new EqualCells(spacing));
    for (QWidget* cell : cells) holder->layout()->addWidget(cell ? cell : new QWidget);
    const QPointer<QWidget> headings =
        qobject_cast<QWidget*>(widget()->property("headings").value<QObject*>());
    Row row = place(label, holder, unit);
    if (!headings || label.isNone()) return row;
    // A cell is named by its row and its column, "U-value, East", so that a refusal says which one it is.
    bindings_->watch(holder, [headings, cells, label] {
        if (!headings) return;
        const QList<QWidget*> above = childrenOf(headings);
        for (qsizetype column = 0; column < cells.size() && column < above.size(); ++column)
            if (const auto* heading = qobject_cast<QLabel*>(above[column]); heading && cells[column]) {
                // A cell that holds a field with its unit is named where the field is.
                QWidget* named = cells[column]->focusProxy() ? cells[column]->focusProxy() : cells[column];
                named->setAccessibleName(plainText(label()) + ", " + heading->text().replace('\n', ' '));
            }
    });
    return row;
}

Row Form::facadeHeadings() {
    QList<LiveText> names;
    for (Facade facade : facades) names << nameOf(facade);
    return headings(names);
}

Row Form::facadeNumbers(LiveText label, const std::function<Bound<double>(Facade)>& value,
                        NumberOptions options) {
    QList<Bound<double>> values;
    for (Facade facade : facades) values << value(facade);
    return numbers(std::move(label), values, std::move(options));
}

Row Form::add(LiveText label, QWidget* control) {
    if (control->sizePolicy().horizontalPolicy() != QSizePolicy::Maximum)
        return place(label, control, {}, columnCount - fieldColumn);
    place(label, leftAligned(strip({control})), {}, columnCount - fieldColumn);
    return {*bindings_, grid_, lastRow(), control};
}

Row Form::add(QWidget* widget, int stretch) {
    const int row = nextRow(stretch);
    grid_->addWidget(widget, row, labelColumn, 1, columnCount);
    return {*bindings_, grid_, row, widget};
}

Row Form::line(const QList<QWidget*>& widgets) { return add(leftAligned(strip(widgets))); }

Form Form::group(LiveText title, int stretch) {
    if (title.isNone()) return borderless(add(new QWidget, stretch).control());
    auto* box = new QGroupBox;
    bindings_->watch(box, [=] { box->setTitle(title()); });
    add(box, stretch);
    return {*bindings_, box};
}

QList<Form> Form::columns(const QList<int>& stretches, int stretch) {
    auto* layout = new QHBoxLayout(add(new QWidget, stretch).control());
    layout->setContentsMargins({});
    layout->setSpacing(2 * spacing);
    QList<Form> forms;
    for (int share : stretches) {
        forms << borderless(new QWidget);
        layout->addWidget(forms.last().widget(), share);
    }
    return forms;
}

QTabWidget* Form::tabs() {
    auto* tabs = new QTabWidget;
    add(tabs, 1);
    return tabs;
}

Form Form::page(QTabWidget* tabs, const QString& title) {
    auto* page = new QWidget;
    tabs->addTab(page, title);
    return {*bindings_, page};
}

void Form::alignGroups() {
    const auto boxes = widget()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    bindings_->watch(widget(), [boxes] {
        int width = 0;
        for (const QGroupBox* box : boxes)
            for (const QLabel* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (label->buddy()) width = std::max(width, label->sizeHint().width());
        for (const QGroupBox* box : boxes)
            static_cast<QGridLayout*>(box->layout())->setColumnMinimumWidth(labelColumn, width);
    });
}

Form& Form::visibleIf(Condition condition) {
    QWidget* host = widget();
    bindings_->watch(host, [host, condition] {
        if (QTabWidget* tabs = tabsOf(host))
            tabs->setTabVisible(tabs->indexOf(host), condition());
        else {
            mayHide(host);
            host->setVisible(condition());
        }
    });
    return *this;
}

Form& Form::enabledIf(Condition condition) {
    bindings_->enableIf(widget(), std::move(condition));
    return *this;
}
