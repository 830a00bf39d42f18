/*
 * Both conversions work in memory, and the two file functions only join them to readFile and
 * writeFile. Every written line gets its CR LF, the last one too.
 */
#include "platform/text_files.h"

#include "platform/code_page.h"
#include "platform/files.h"

namespace {

// The pair goes first: replaced second, CR LF would turn into two line feeds.
QString withLineFeeds(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

}  // namespace

QStringList linesFromAnsi(QByteArrayView bytes) {
    // One pass over the text: a line ends at CR LF, CR or LF.
    const QString text = fromAnsi(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c != u'\n' && c != u'\r') continue;
        lines.append(text.mid(start, at - start));
        if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
        start = at + 1;
    }
    lines.append(text.mid(start));
    // "a\r\n" gives one line, while "a\n\n" keeps its empty second line.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QByteArray linesToAnsi(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += toAnsi(withLineFeeds(line).replace('\n', ' ')) + "\r\n";
    return bytes;
}

QStringList readLines(const QString& path) { return linesFromAnsi(readFile(path, mostTextFileBytes)); }

void writeLines(const QString& path, const QStringList& lines) { writeFile(path, linesToAnsi(lines)); }
