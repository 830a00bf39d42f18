#include "platform/code_page.h"

namespace {

/// Bytes 128 to 159 are the only ones where the code page departs from Latin-1.
constexpr int firstSpecial = 128;
constexpr QStringView specials = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";

bool isSpecial(int code) { return code >= firstSpecial && code < firstSpecial + specials.size(); }

char ansiByte(QChar character) {
    if (character.unicode() < 256 && !isSpecial(character.unicode())) return character.toLatin1();
    const qsizetype index = specials.indexOf(character);
    return index < 0 ? '?' : static_cast<char>(firstSpecial + index);
}

}  // namespace

QByteArray toAnsi(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* to = bytes.data();
    for (const QChar character : text) *to++ = ansiByte(character);
    return bytes;
}

QString fromAnsi(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text)
        if (isSpecial(character.unicode())) character = specials[character.unicode() - firstSpecial];
    return text;
}
