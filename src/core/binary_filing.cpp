#include "core/binary_filing.h"

#include "core/stored_string.h"

void BinaryWriter::put(const QString& text) { WriteCodedString(*this, text); }

void BinaryWriter::refuse(const char* what, double value) {
    throw FileError(QString("%1 cannot be stored as %2").arg(what).arg(value));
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
    throw FileError(QString("%1 (byte %2)").arg(reason).arg(position_));
}

void BinaryReader::refuse(const char* what, double value) const {
    fail(QString("impossible %1: %2").arg(what).arg(value));
}
