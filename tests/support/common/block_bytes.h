#pragma once

#include <gtest/gtest.h>

#include "core/binary_filing.h"

inline constexpr int testedFileVersion = 201621;

/// What `write` gives for a block and its further arguments.
template <class... Arguments>
QByteArray blockBytes(const Arguments&... arguments) {
    BinaryWriter file(testedFileVersion);
    write(file, arguments...);
    return file.bytes();
}

/// Reads a block that must take all of `bytes`.
template <class Block, class... Arguments>
Block blockFrom(const QByteArray& bytes, int version = testedFileVersion, const Arguments&... arguments) {
    BinaryReader file(bytes, version);
    Block block;
    read(file, block, arguments...);
    EXPECT_TRUE(file.atEnd());
    return block;
}

template <class T>
T storedAt(const QByteArray& bytes, qsizetype offset) {
    BinaryReader file(bytes);
    file.seek(offset);
    return file.next<T>();
}

template <class T>
QByteArray withStoredAt(QByteArray bytes, qsizetype offset, T value) {
    BinaryWriter file;
    file(value);
    return bytes.replace(offset, file.bytes().size(), file.bytes());
}
