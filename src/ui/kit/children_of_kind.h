#pragma once

#include <QList>
#include <QObject>

/// The children of `parent` that are a `Kind`. Unlike findChildren, it needs no meta-object of the class's
/// own: findChildren takes every object of the nearest class above that has one.
template <class Kind>
QList<Kind*> childrenOfKind(const QObject* parent,
                            Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    QList<Kind*> found;
    if (!parent) return found;
    for (QObject* child : parent->findChildren<QObject*>(QString(), options))
        if (auto* kind = dynamic_cast<Kind*>(child)) found << kind;
    return found;
}
