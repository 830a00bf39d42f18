// make_library SOURCE.txt SWEDISH ENGLISH ESTONIAN GERMAN: one library file for each shipped language.
// See data/libraries/README.md and data/catalogue/README.md.

#include <QRegularExpression>
#include <cstdio>

#include "core/language.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_files.h"

namespace {

constexpr int languageCount = std::size(shippedLanguages);

/// The wording in `column` (0 Swedish, 1 English, 2 Estonian, 3 German) of every "{sv|en|et|de}" in `line`.
QString inLanguage(const QString& line, int column, int lineNumber) {
    static const QRegularExpression choice(R"(\{([^{}]*)\})");
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : choice.globalMatch(line)) {
        const QStringList wordings = match.captured(1).split('|');
        if (wordings.size() != languageCount)
            throw Error(
                QString("line %1: \"%2\" needs a Swedish, an English, an Estonian and a German wording")
                    .arg(lineNumber)
                    .arg(match.captured()));
        result += line.mid(from, match.capturedStart() - from) + wordings[column];
        from = match.capturedEnd();
    }
    return result + line.mid(from);
}

void writeLibrary(const QString& path, const QStringList& source, int column) {
    QStringList lines;
    for (qsizetype i = 0; i < source.size(); ++i)
        if (!source[i].isEmpty() && !source[i].startsWith('#'))
            lines << inLanguage(source[i], column, int(i) + 1);
    // Every language but English writes a decimal comma, where fields are not separated by commas.
    const bool commasSeparateFields = path.endsWith(".QH5HPData");
    if (shippedLanguages[column] != QString(englishLanguage) && !commasSeparateFields)
        lines.replaceInStrings(QRegularExpression(R"((?<=\d)\.(?=\d))"), ",");
    makeFolder(folderPart(path));
    writeLines(path, lines);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2 + languageCount)
        throw Error("Usage: make_library SOURCE.txt SWEDISH ENGLISH ESTONIAN GERMAN");
    const QStringList lines = QString::fromUtf8(readFile(argv[1])).remove('\r').split('\n');
    for (int column = 0; column < languageCount; ++column) writeLibrary(argv[2 + column], lines, column);
} catch (const Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
