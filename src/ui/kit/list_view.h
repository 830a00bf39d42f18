#pragma once

#include <QStringList>
#include <functional>

#include "ui/kit/bindings.h"

class QTreeWidget;

struct ListColumn {
    QString title;
    bool numeric = false;  ///< aligned at the right
};

/// A list with columns that follows a draft. `current` is the index of the chosen row, or -1 for none.
/// A double click or Enter runs `open`, if there is one.
QTreeWidget* boundList(Bindings& bindings, const QList<ListColumn>& columns,
                       std::function<QList<QStringList>()> rows, Bound<int> current, Action open = {});

/// The same with rows that never change.
QTreeWidget* boundList(Bindings& bindings, const QList<ListColumn>& columns, QList<QStringList> rows,
                       Bound<int> current, Action open = {});

/// A list with columns that follows a draft, in which several rows can be selected as the platform lets one
/// select them; the selection is left as it is while the rows keep their number. `picked` hears of each row
/// that becomes the current one.
QTreeWidget* selectableList(Bindings& bindings, const QList<ListColumn>& columns,
                            std::function<QList<QStringList>()> rows, std::function<void(int)> picked = {});

/// A table to read, not to choose from. It is large enough to show all its rows and columns.
QTreeWidget* fixedTable(Bindings& bindings, const QList<ListColumn>& columns,
                        std::function<QList<QStringList>()> rows);
