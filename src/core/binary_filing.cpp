#include "core/binary_filing.h"

#include "core/filing_phrases.h"
#include "core/stored_string.h"
#include "core/texts.h"

void BinaryWriter::put(const QString& text) { WriteCodedString(*this, text); }

void BinaryWriter::refuse(const char* what, double value) {
    throw FileError(Strings(22202).arg(filingPhrase(what)).arg(value));  // The file cannot hold …
}

void BinaryReader::get(QString& text) { text = ReadCodedString(*this); }

QByteArrayView BinaryReader::raw(qsizetype size) {
    if (size < 0 || size > remaining()) fail("unexpected end of file");
    const QByteArrayView view(bytes_.constData() + position_, size);
    position_ += size;
    return view;
}

void BinaryReader::seek(qsizetype position) {
    if (position < 0 || position > bytes_.size()) fail("unexpected end of file");
    position_ = position;
}

void BinaryReader::fail(const QString& reason) const {
    throw FileError(Strings(22203).arg(filingPhrase(reason), QString::number(position_)));  // … (at byte …)
}

void BinaryReader::refuse(const char* what, double value) const {
    fail(Strings(22204).arg(filingPhrase(what)).arg(value));  // Impossible value for …
}
