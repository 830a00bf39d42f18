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

/// The first child of `parent` that is a `Kind`, with that name unless it is empty; null if there is none.
/// findChild would take any object of the nearest class above that has a meta-object of its own.
template <class Kind>
Kind* childOfKind(const QObject* parent, const QString& name = QString(),
                  Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    if (!parent) return nullptr;
    for (QObject* child : parent->findChildren<QObject*>(name, options))
        if (auto* kind = dynamic_cast<Kind*>(child)) return kind;
    return nullptr;
}
