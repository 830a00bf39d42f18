#include "core/stored_string.h"

#include <QRegularExpression>

#include "platform/code_page.h"

namespace {

constexpr int firstNationalCode = 26;
constexpr std::string_view nationalLetters = "\xe5\xe4\xf6\xc5\xc4\xd6";  // åäöÅÄÖ
constexpr int highCharacterMark = 7;  ///< low seven bits of the code of any other character above 127
constexpr QStringView lineBreakTag = u"</br>";

std::int16_t EncodeStringChar(char character) {
    if (const auto index = nationalLetters.find(character); index != nationalLetters.npos)
        return static_cast<std::int16_t>(firstNationalCode + index);
    const int ansi = static_cast<unsigned char>(character);
    if (ansi < firstNationalCode) return '~';
    return static_cast<std::int16_t>(ansi < 128 ? ansi : (ansi - 127) * 128 + highCharacterMark);
}

char NationalLetterValue(int code) {
    const int index = code - firstNationalCode;
    return index >= 0 && index < std::ssize(nationalLetters) ? nationalLetters[index]
                                                             : static_cast<char>(code);
}

/// Older files pack two characters into one code.
QByteArray DecodeStringCode(int code) {
    const int low = code % 128;
    const int high = code / 128;
    if (low == highCharacterMark) return QByteArray(1, static_cast<char>(high + 127));
    QByteArray characters(1, NationalLetterValue(low));
    if (high != 0) characters += NationalLetterValue(high);
    return characters;
}

}  // namespace

void WriteCodedString(BinaryWriter& file, const QString& text) {
    for (const char character : toAnsi(text)) file(EncodeStringChar(character));
    file(std::int16_t{0});
}

QString ReadCodedString(BinaryReader& file) {
    QByteArray ansi;
    for (int code = file.next<std::int16_t>(); code > 0; code = file.next<std::int16_t>())
        ansi += DecodeStringCode(code);
    return fromAnsi(ansi);
}

void WriteCodedLines(BinaryWriter& file, const QString& text) {
    static const QRegularExpression lineBreak("\r\n|\n\r|\n|\r");
    WriteCodedString(file, QString(text).replace(lineBreak, lineBreakTag.toString()));
}

qsizetype codedLinesBytes(QStringView text) {
    qsizetype codes = 1;  // the ending 0
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == '\r' || c == '\n') {
            // A break of either kind, or a pair of them, becomes the tag.
            const char16_t other = c == '\r' ? '\n' : '\r';
            if (i + 1 < text.size() && text[i + 1] == other) ++i;
            codes += lineBreakTag.size();
        } else {
            ++codes;
        }
    }
    return codes * qsizetype(sizeof(std::int16_t));
}

QString ReadCodedLines(BinaryReader& file) {
    return ReadCodedString(file).replace(lineBreakTag.toString(), "\n");
}
