/*
 * Takes the lines of keyed text files apart and puts them together again, and builds two jobs on
 * whole files from that. keyedEntry decides what counts as an entry: readKeyedRows keeps an empty
 * row for a line that fails it, while writeWithoutRepeats drops the line.
 */
#include "core/keyed_text_files.h"

#include "platform/paths.h"
#include "platform/text_files.h"

std::optional<KeyedRow> keyedEntry(const QString& line) {
    const qsizetype open = line.indexOf('<');
    const qsizetype close = line.indexOf('>');
    const qsizetype end = line.indexOf("</>");
    // "<a>b</>" gives 0, 2 and 4, so key "a" and translation "b". A bare "</>" fails, as its end
    // mark starts before the first ">".
    if (open < 0 || close <= open || end <= close) return std::nullopt;
    return KeyedRow{line.mid(open + 1, close - open - 1), line.mid(close + 1, end - close - 1)};
}

QString keyedLine(const KeyedRow& row) { return '<' + row.key + '>' + row.translation + "</>"; }

QList<KeyedRow> readKeyedRows(const QString& path) {
    QList<KeyedRow> rows;
    for (const QString& line : readLines(path)) rows << keyedEntry(line).value_or(KeyedRow{});
    return rows;
}

// "swedish" names the Swedish file only: the settings keep the language's own name, by which the rest of the
// program finds its texts.
QString keyedFileName(const QString& window, const QString& language) {
    return window + '_' + (language == "swedish" ? QString("svenska") : language) + ".txt";
}

bool writeWithoutRepeats(const QString& path) {
    if (!fileExists(path)) return false;
    const QString file = resolvePath(path);
    QList<KeyedRow> kept;
    for (const QString& line : readLines(file))
        if (const std::optional<KeyedRow> row = keyedEntry(line); row && !kept.contains(*row)) kept << *row;
    QStringList lines;
    for (const KeyedRow& row : kept) lines << keyedLine(row);
    writeLines(file + '1', lines);
    return true;
}

void writeKeysAsTranslations(const QString& source, const QString& target) {
    QStringList lines;
    for (const KeyedRow& row : readKeyedRows(resolvePath(source))) {
        const QString key = row.key.toLower();
        // A line that is no entry comes out as "<></>", so source and target match line by line.
        lines << keyedLine({key, key});
    }
    writeLines(target, lines);
}
