#pragma once

#include <QList>
#include <QStringList>

struct TextItem {
    QString text;
    bool quoted = false;
};

/// The items of a file in which commas and line ends part them. An item in double quotes may hold commas, and
/// blanks around an item do not count.
QList<TextItem> splitItems(const QStringList& lines);
/// The items of one line of such a file.
QList<TextItem> itemsOfLine(const QString& line);
