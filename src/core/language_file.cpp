#include "core/language_file.h"

#include <QDir>
#include <optional>

#include "core/number_input.h"
#include "platform/error.h"
#include "platform/text_files.h"

// The messages here are not numbered texts: they are needed when there are none.

namespace {

constexpr auto lineBreakMark = "#(CrLf)#";
constexpr int countLine = 0;  ///< the number of the line that tells how many texts follow

/// The cost of taking other texts into a file's texts. No real file comes near its bounds; a text that leads
/// back to itself, or a chain of texts that each take in the one before, does. A text that would grow past
/// the bound of one text stays as it was written, and a file whose texts would all told grow past the total
/// is refused, so that reading it takes time and memory in step with its size.
class Expansion {
public:
    static constexpr int mostReferences = 100;         ///< in one text
    static constexpr qsizetype longestText = 100'000;  ///< characters

    /// `text` with the characters from `start` to `end` replaced by `other`, unless that would be too long.
    std::optional<QString> replaced(const QString& text, qsizetype start, qsizetype end,
                                    const QString& other) {
        const qsizetype size = text.size() - (end - start) + other.size();
        if (size > longestText) return std::nullopt;
        left_ -= size;
        if (left_ < 0)
            throw FileError(QString("its texts, with the texts they refer to, are longer than %1 characters")
                                .arg(mostCharacters));
        return QString(text).replace(start, end - start, other);
    }

private:
    static constexpr qsizetype mostCharacters = 8'000'000;
    qsizetype left_ = mostCharacters;
};

int referredNumber(const QString& digits) {
    const double number = leadingNumber(digits);
    if (number < -1 || number > TextTable::lastNumber) throw FileError("bad reference " + digits);
    return static_cast<int>(number);
}

QString withEarlierText(const QString& text, const TextTable& table, Expansion& expansion) {
    const qsizetype start = text.indexOf("*<");
    const qsizetype end = text.indexOf(">*");
    if (start < 0 || end < 0) return text;
    if (end < start) throw FileError("bad reference in " + text);

    const QString inside = text.mid(start + 2, end - start - 2);
    const bool lower = inside.startsWith('<');
    const bool capital = inside.startsWith('>');
    const QString other = table.text(referredNumber(inside.mid(lower || capital ? 1 : 0)));
    return expansion
        .replaced(text, start, end + 2,
                  lower     ? other.toLower()
                  : capital ? capitalised(other)
                            : other)
        .value_or(text);
}

QString withOtherTexts(const QString& source, const TextTable& table, Expansion& expansion) {
    QString text = source;
    for (int count = 0; count < Expansion::mostReferences; ++count) {
        const qsizetype start = text.indexOf("#(");
        const qsizetype end = start < 0 ? -1 : text.indexOf(")#", start + 2);
        if (end < 0) return text;
        const auto next = expansion.replaced(
            text, start, end + 2, table.text(referredNumber(text.mid(start + 2, end - start - 2))));
        if (!next) return source;
        text = *next;
        if (start == 0) return text;
    }
    return source;
}

}  // namespace

QString TextTable::text(int number) const {
    if (const auto found = texts.find(number); found != texts.end()) return found->second;
    return holdsPlaceholder(number) ? QString("<%1>").arg(number) : QString();
}

bool TextTable::holdsPlaceholder(int number) const {
    return number >= 0 && number <= lastPlaceholder && !texts.contains(number);
}

TextTable parseLanguageFile(const QStringList& lines) {
    TextTable table;
    Expansion expansion;
    std::size_t promised = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split('\t');
        if (fields.size() < 2) continue;
        bool isNumber = false;
        const int number = fields[0].toInt(&isNumber);
        if (!isNumber || number < -1) throw FileError(QString("line %1 has no text number").arg(i + 1));
        if (number == countLine) promised = std::max(fields[1].toInt(), 0);
        if (number == countLine || number > TextTable::lastNumber) continue;
        table.texts.insert_or_assign(number, withEarlierText(fields[1], table, expansion));
    }
    if (table.texts.empty()) throw FileError("no texts");
    if (table.texts.size() < promised)
        throw FileError(QString("the file is cut short: it has %1 of its %2 texts")
                            .arg(table.texts.size())
                            .arg(promised));
    for (auto& [number, text] : table.texts) text.replace(QLatin1String(lineBreakMark), QLatin1String("\n"));
    for (auto& [number, text] : table.texts) text = withOtherTexts(text, table, expansion);
    return table;
}

TextTable readLanguageFile(const QString& path) {
    const QStringList lines = readLines(path);
    try {
        return parseLanguageFile(lines);
    } catch (const FileError& error) {
        throw FileError(QDir::toNativeSeparators(path) + ": " + error.message());
    }
}

void SaveLanguage(const TextTable& table, const QString& path) {
    QStringList lines{QString::number(countLine) + '\t' + QString::number(table.texts.size())};
    for (auto [number, text] : table.texts)
        lines << QString::number(number) + '\t' + text.replace('\n', lineBreakMark);
    writeLines(path, lines);
}

QString capitalised(const QString& text) {
    const qsizetype first = text.startsWith('&') ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first).toLower();
}
