#pragma once

// One block of the project file, on its own.

#include <gtest/gtest.h>

#include "core/binary_filing.h"

inline constexpr int currentBlockVersion = 201621;

template <class Record>
QByteArray blockBytes(const Record& record) {
    BinaryWriter file(currentBlockVersion);
    write(file, record);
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
