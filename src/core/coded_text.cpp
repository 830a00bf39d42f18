#include "core/coded_text.h"

#include "platform/code_page.h"

void WriteCodedText(BinaryWriter& file, const QString& text) {
    file.raw(toAnsi(text.section(QChar::Null, 0, 0)));  // A 0 inside would end it early for the reader.
    file(char{0});
}

QString ReadCodedText(BinaryReader& file) {
    const qsizetype start = file.position();
    const QByteArrayView rest = file.raw(file.remaining());
    const qsizetype end = rest.indexOf('\0');
    const qsizetype length = end < 0 ? rest.size() : end;
    file.seek(start + length + (end < 0 ? 0 : 1));
    return fromAnsi(rest.first(length));
}
