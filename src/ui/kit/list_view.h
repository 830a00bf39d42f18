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

/// A table to read, not to choose from. It is large enough to show all its rows and columns.
QTreeWidget* fixedTable(Bindings& bindings, const QList<ListColumn>& columns,
                        std::function<QList<QStringList>()> rows);
