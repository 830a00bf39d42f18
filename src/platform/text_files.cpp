#include "platform/text_files.h"

#include "platform/code_page.h"
#include "platform/files.h"

namespace {

QString withLineFeeds(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

}  // namespace

QStringList linesFromAnsi(QByteArrayView bytes) {
    QStringList lines = withLineFeeds(fromAnsi(bytes)).split('\n');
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
