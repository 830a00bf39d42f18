/*
 * Checks rows of tab-separated wordings and gathers them into one table per language. add splits
 * the contents into rows and hands them to addRow, which either stores a row or returns its fault
 * for add to list. The numbers seen are shared by all files added, so a number repeated in a
 * second file is compared with the first.
 */
#include "core/text_sources.h"

#include <algorithm>

#include "platform/code_page.h"

void TextSources::add(const QString& fileName, const QString& contents) {
    const QStringList rows = QString(contents).remove('\r').split('\n');
    // Skipped rows count too, so i + 1 is the row's line in the file.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].trimmed().isEmpty() || rows[i].startsWith('#')) continue;
        const QString place = fileName + ':' + QString::number(i + 1);
        if (const QString fault = addRow(rows[i], place); !fault.isEmpty())
            faults_ << place + ": error: " + fault;
    }
}

QString TextSources::addRow(const QString& row, const QString& place) {
    const QStringList fields = QString(row).replace("\\n", "\n").split('\t');
    // toInt gives 0 for what is no number, and the lower limit turns that away.
    const int number = fields[0].toInt();
    if (number < 1 || number > TextTable::lastNumber || number == TextTable::emptyText)
        return '"' + fields[0] + "\" is not a text number";
    if (fields.size() != qsizetype(languageCount) + 1 ||
        std::ranges::any_of(fields.mid(1), [](const QString& field) { return field.isEmpty(); }))
        return QString("text %1 needs a Swedish, an English, an Estonian and a German wording").arg(number);
    for (const QChar character : row)
        if (character != '?' && toAnsi(QStringView(&character, 1)) == "?")
            return QString("text %1 has \"%2\", which Windows-1252 lacks").arg(number).arg(character);

    // Comes after the checks, so a row that fails them never claims its number. A repeat passes if
    // its wordings agree, and the first place stays on record.
    if (const auto [first, isNew] = places_.emplace(number, place); !isNew) {
        for (std::size_t column = 0; column < languageCount; ++column)
            if (tables_[column].text(number) != fields[qsizetype(column) + 1])
                return QString("text %1 has another wording at %2").arg(number).arg(first->second);
        return {};
    }
    for (std::size_t column = 0; column < languageCount; ++column)
        tables_[column].texts[number] = fields[qsizetype(column) + 1];
    return {};
}
