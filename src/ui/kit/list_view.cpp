#include "ui/kit/list_view.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

void showRows(QTreeWidget& list, const QList<ListColumn>& columns, const QList<QStringList>& rows) {
    // Items are reused, so the list keeps its scroll position.
    while (list.topLevelItemCount() > rows.size()) delete list.topLevelItem(list.topLevelItemCount() - 1);
    while (list.topLevelItemCount() < rows.size()) new QTreeWidgetItem(&list);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns.size(); ++column) {
            QTreeWidgetItem& item = *list.topLevelItem(row);
            item.setText(column, rows[row].value(column));
            if (columns[column].numeric) item.setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

QTreeWidget* emptyList(const QList<ListColumn>& columns) {
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(true);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setColumnCount(static_cast<int>(columns.size()));
    for (int column = 0; column < columns.size(); ++column) {
        list->headerItem()->setText(column, columns[column].title);
        if (columns[column].numeric)
            list->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    list->setHeaderHidden(columns.size() == 1 && columns.first().title.isEmpty());
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto widest = std::ranges::find(columns, false, &ListColumn::numeric);
    if (widest != columns.end())
        list->header()->setSectionResizeMode(static_cast<int>(widest - columns.begin()),
                                             QHeaderView::Stretch);
    return list;
}

}  // namespace

QTreeWidget* boundList(Bindings& bindings, const QList<ListColumn>& columns,
                       std::function<QList<QStringList>()> rows, Bound<int> current, Action open) {
    QTreeWidget* list = emptyList(columns);
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, [=, &bindings] {
        const int chosen = list->indexOfTopLevelItem(list->selectedItems().value(0));
        bindings.edit(list, [&] {
            if (chosen >= 0 && bindings.confirmFields()) current.set(chosen);
        });
    });
    if (open)
        QObject::connect(list, &QTreeWidget::itemActivated, list,
                         [=, &bindings] { bindings.edit(list, open); });
    bindings.watch(list, [=, shown = QList<QStringList>()]() mutable {
        const QSignalBlocker blocker(list);
        if (QList<QStringList> now = rows(); now != shown) showRows(*list, columns, shown = std::move(now));
        QTreeWidgetItem* item = list->topLevelItem(current.get());
        if (item != list->selectedItems().value(0)) list->setCurrentItem(item);
        if (!item) list->clearSelection();
    });
    return list;
}

QTreeWidget* boundList(Bindings& bindings, const QList<ListColumn>& columns, QList<QStringList> rows,
                       Bound<int> current, Action open) {
    const auto fixed = [rows = std::move(rows)] { return rows; };
    return boundList(bindings, columns, fixed, std::move(current), std::move(open));
}

QTreeWidget* selectableList(Bindings& bindings, const QList<ListColumn>& columns,
                            std::function<QList<QStringList>()> rows, std::function<void(int)> picked) {
    QTreeWidget* list = emptyList(columns);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (picked)
        QObject::connect(list, &QTreeWidget::currentItemChanged, list, [=, &bindings](QTreeWidgetItem* item) {
            const int row = list->indexOfTopLevelItem(item);
            if (row >= 0) bindings.edit(list, [&] { picked(row); });
        });
    bindings.watch(list, [=, shown = QList<QStringList>()]() mutable {
        const QSignalBlocker blocker(list);
        if (QList<QStringList> now = rows(); now != shown) showRows(*list, columns, shown = std::move(now));
    });
    return list;
}

QTreeWidget* fixedTable(Bindings& bindings, const QList<ListColumn>& columns,
                        std::function<QList<QStringList>()> rows) {
    QTreeWidget* table = boundList(bindings, columns, std::move(rows), {[] { return -1; }, [](int) {}});
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    bindings.watch(table, [table] {
        constexpr int margin = 4;
        const QAbstractItemView& view = *table;
        int width = 0;
        for (int column = 0; column < table->columnCount(); ++column)
            width +=
                std::max(view.sizeHintForColumn(column), table->header()->sectionSizeHint(column)) + margin;
        const int height =
            table->header()->sizeHint().height() + table->topLevelItemCount() * view.sizeHintForRow(0);
        table->setMinimumSize(width, height + margin);
    });
    return table;
}
