#pragma once

// One block of the project file, on its own.

#include <gtest/gtest.h>

#include "core/binary_filing.h"

inline constexpr int currentBlockVersion = 201621;

template <class Record, class... Options>
QByteArray blockBytes(const Record& record, const Options&... options) {
    BinaryWriter file(currentBlockVersion);
    write(file, record, options...);
    return file.bytes();
}

/// Also expects that the reader takes all of the bytes.
template <class Record, class... Options>
Record readBlock(const QByteArray& bytes, int version = currentBlockVersion, const Options&... options) {
    BinaryReader file(bytes, version);
    Record record;
    read(file, record, options...);
    EXPECT_TRUE(file.atEnd());
    return record;
}

template <class T>
T valueAt(const QByteArray& bytes, qsizetype offset) {
    return BinaryReader(bytes.mid(offset)).next<T>();
}

/// A copy of `bytes` with `value` written over what stood at `offset`.
template <class T>
QByteArray withValueAt(QByteArray bytes, qsizetype offset, T value) {
    BinaryWriter file;
    file(value);
    return bytes.replace(offset, file.bytes().size(), file.bytes());
}
