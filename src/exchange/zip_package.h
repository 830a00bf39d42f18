#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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

/// Throws a FileError that names the file when it cannot be read or is no zip package.
ZipPackage readZipPackage(const QString& path);
/// The same of a package in memory; `name` is the one that a failure gives.
ZipPackage readZipPackage(const QByteArray& bytes, const QString& name);

/// Replaces the file all at once: on failure the old one stays and a FileError names it.
void writeZipPackage(const QString& path, const ZipPackage& package);
