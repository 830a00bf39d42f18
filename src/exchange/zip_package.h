#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/files.h"

/// The files inside a workbook or a document, which are zip packages, in the order they lie there.
struct ZipPackage {
    struct Entry {
        QString name;  ///< with its folders: "xl/worksheets/sheet1.xml"
        QByteArray contents;
    };
    QList<Entry> entries;

    /// Nothing when the package has no such file.
    const QByteArray* find(const QString& name) const;
    /// Replaces the file of that name, or adds it at the end.
    void put(const QString& name, const QByteArray& contents);
};

/// What the parts of one package may unpack to in all, bytes: no more than any file that is read whole.
inline constexpr qint64 mostUnpackedBytes = mostFileBytes;

/// Throws a FileError that names the file when it cannot be read, is no zip package, or unpacks to more than
/// `mostUnpackedBytes`.
ZipPackage readZipPackage(const QString& path);
/// The same of a package in memory; `name` is the one that a failure gives.
ZipPackage readZipPackage(const QByteArray& bytes, const QString& name);

/// Replaces the file all at once: on failure the old one stays and a FileError names it.
void writeZipPackage(const QString& path, const ZipPackage& package);
