#include "ui/shell/devtools/locality_list.h"

#include <optional>

namespace {

/// The field without blanks around it, and without every copy of its first character: its quotes.
QString cleaned(const QString& field) {
    QString text = field.trimmed();
    if (!text.isEmpty()) text.remove(text.front());
    return text;
}

/// Field 1 of the first table line of two fields or more that holds one of the names.
std::optional<QString> valueFor(const QStringList& table, const QStringList& names) {
    for (const QString& line : table) {
        const QStringList fields = line.split('\t');
        if (fields.size() < 2) continue;
        for (const QString& name : names)
            if (line.contains(name)) return fields[1];
    }
    return std::nullopt;
}

/// "Södermanlands län" is found as "Södermanland", "Uppsala län" as "Uppsala".
QString shortCountyName(const QString& county) {
    QString name = county;
    name.remove(QStringLiteral("s län"));
    if (name == county) name.remove(QStringLiteral(" län"));
    return name;
}

}  // namespace

QStringList localityValues(const QStringList& localities, const QStringList& table) {
    constexpr auto missing = "999";  // as the built-in locality table marks a missing value
    QStringList lines;
    for (const QString& line : localities) {
        const QStringList fields = line.split(',');
        if (fields.size() < 3) continue;
        std::optional<QString> value = valueFor(table, {cleaned(fields[1])});
        // A line without a county field has no second chance.
        if (!value && fields.size() > 4) {
            const QString county = cleaned(fields[4]);
            value = valueFor(table, {shortCountyName(county), county});
        }
        lines.append(line + ',' + (value ? QString(*value).replace(',', '.') : QString(missing)));
    }
    return lines;
}
