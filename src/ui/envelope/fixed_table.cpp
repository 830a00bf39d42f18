/*
 * Builds a bound list that takes no selection or focus, and a watch sets its minimum size from its
 * contents.
 */
#include "ui/envelope/fixed_table.h"

#include <QHeaderView>
#include <QTreeWidget>

QTreeWidget* fixedTable(Bindings& bindings, const QList<ListColumn>& columns,
                        std::function<QList<QStringList>()> rows) {
    // No choice is kept: the getter is a constant -1 and the setter drops its argument.
    QTreeWidget* table = boundList(bindings, columns, std::move(rows), {[] { return -1; }, [](int) {}});
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    bindings.watch(table, [table] {
        constexpr int margin = 4;
        // QTreeView makes sizeHintForColumn protected; it can be called through the base class.
        const QAbstractItemView& view = *table;
        int width = 0;
        for (int column = 0; column < table->columnCount(); ++column)
            width +=
                std::max(view.sizeHintForColumn(column), table->header()->sectionSizeHint(column)) + margin;
        // The first row's height stands for every row; with no rows the product is 0, leaving the
        // header's height.
        const int height =
            table->header()->sizeHint().height() + table->topLevelItemCount() * view.sizeHintForRow(0);
        table->setMinimumSize(width, height + margin);
    });
    return table;
}
