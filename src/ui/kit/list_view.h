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
