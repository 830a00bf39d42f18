#include "core/stored_string.h"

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

/// Appends the characters of a code. Older files pack two characters into one code.
void DecodeStringCode(int code, QByteArray& ansi) {
    const int low = code % 128;
    const int high = code / 128;
    if (low == highCharacterMark) return void(ansi += static_cast<char>(high + 127));
    ansi += NationalLetterValue(low);
    if (high != 0) ansi += NationalLetterValue(high);
}

/// Gives `take` the text as several lines are filed, piece by piece: a line break of either kind, or a pair
/// of them, becomes the tag. A carriage return and line feed make a pair first, so a line feed before such a
/// pair stands alone ("\n\r\n\r" is three breaks). Notes can hold millions of lines, so this is done in one
/// pass.
template <class Take>
void takeTaggedLines(QStringView text, Take take) {
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != '\r' && c != '\n') continue;
        take(text.sliced(from, i - from));
        take(lineBreakTag);
        const auto at = [text](qsizetype j) { return j < text.size() ? text[j].unicode() : u'\0'; };
        if (c == '\r' ? at(i + 1) == '\n' : at(i + 1) == '\r' && at(i + 2) != '\n') ++i;
        from = i + 1;
    }
    take(text.sliced(from));
}

}  // namespace

// A text of any length: the codes carry no length, so long notes and descriptions are kept whole and read
// back.
void WriteCodedString(BinaryWriter& file, const QString& text) {
    for (const char character : toAnsi(text)) file(EncodeStringChar(character));
    file(std::int16_t{0});
}

QString ReadCodedString(BinaryReader& file) {
    QByteArray ansi;
    for (int code = file.next<std::int16_t>(); code > 0; code = file.next<std::int16_t>())
        DecodeStringCode(code, ansi);
    return fromAnsi(ansi);
}

void WriteCodedLines(BinaryWriter& file, const QString& text) {
    QString tagged;
    tagged.reserve(codedLinesBytes(text) / qsizetype(sizeof(std::int16_t)));
    takeTaggedLines(text, [&](QStringView piece) { tagged += piece; });
    WriteCodedString(file, tagged);
}

qsizetype codedLinesBytes(QStringView text) {
    qsizetype codes = 1;  // the ending 0
    takeTaggedLines(text, [&](QStringView piece) { codes += piece.size(); });
    return codes * qsizetype(sizeof(std::int16_t));
}

QString ReadCodedLines(BinaryReader& file) {
    const QString tagged = ReadCodedString(file);
    QString text;
    text.reserve(tagged.size());
    for (qsizetype from = 0;;) {
        const qsizetype tag = tagged.indexOf(lineBreakTag, from);
        text += QStringView(tagged).sliced(from, (tag < 0 ? tagged.size() : tag) - from);
        if (tag < 0) return text;
        text += u'\n';
        from = tag + lineBreakTag.size();
    }
}
