#pragma once

#include <QByteArray>
#include <QString>

/// The whole of a file. Throws a FileError that names the file.
QByteArray readFile(const QString& path);

/// Replaces a file all at once. On failure the old file stays, and a FileError names it.
void writeFile(const QString& path, const QByteArray& contents);
