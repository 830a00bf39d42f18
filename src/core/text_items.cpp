#include "core/text_items.h"

#include <QRegularExpression>

QList<TextItem> itemsOfLine(const QString& line) {
    static const QRegularExpression item(R"re((?:^|,)\s*(?:"([^"]*)"?[^,]*|([^,]*)))re");
    QList<TextItem> items;
    // The blank keeps an empty first item apart from the one that follows it.
    for (const QRegularExpressionMatch& match : item.globalMatch(' ' + line)) {
        const bool quoted = match.capturedStart(1) >= 0;
        items << TextItem{quoted ? match.captured(1) : match.captured(2).trimmed(), quoted};
    }
    return items;
}

QList<TextItem> splitItems(const QStringList& lines) {
    QList<TextItem> items;
    for (const QString& line : lines) items << itemsOfLine(line);
    return items;
}
