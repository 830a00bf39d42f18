#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "exchange/zip_package.h"

/// Expects two workbooks or documents to hold the same parts, in the same order and byte for byte. The zip
/// containers around them carry the time of each save, so they are not compared themselves.
inline void expectSameParts(const QString& path, const QString& other) {
    const ZipPackage one = readZipPackage(path), two = readZipPackage(other);
    const auto names = [](const ZipPackage& package) {
        QStringList found;
        for (const ZipPackage::Entry& entry : package.entries) found << entry.name;
        return found;
    };
    ASSERT_EQ(names(one), names(two));
    for (qsizetype i = 0; i < one.entries.size(); ++i)
        EXPECT_EQ(one.entries[i].contents.toStdString(), two.entries[i].contents.toStdString())
            << one.entries[i].name.toStdString();
}
