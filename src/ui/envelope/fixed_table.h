#pragma once

#include "ui/kit/list_view.h"

/// A table to read, not to choose from. It is large enough to show all its rows and columns.
QTreeWidget* fixedTable(Bindings& bindings, const QList<ListColumn>& columns,
                        std::function<QList<QStringList>()> rows);
