#include "core/coded_text.h"

#include "platform/code_page.h"

void WriteCodedText(BinaryWriter& file, const QString& text) {
    file.raw(toAnsi(text.section(QChar::Null, 0, 0)));  // A 0 inside would end it early for the reader.
    file(char{0});
}

QString ReadCodedText(BinaryReader& file) {
    QByteArray bytes;
    while (!file.atEnd()) {
        const char byte = file.raw(1).front();
        if (byte == 0) break;
        bytes += byte;
    }
    return fromAnsi(bytes);
}
