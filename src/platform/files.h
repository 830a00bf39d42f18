#pragma once

#include <QByteArray>
#include <QString>

#include "platform/error.h"

/// More than any file that QH5 reads whole can sensibly hold, bytes.
inline constexpr qint64 mostFileBytes = 64'000'000;
/// The same of a text file read line by line, whose lines take far more memory than its bytes: a year of
/// hours with many columns is about 1 MB.
inline constexpr qint64 mostTextFileBytes = 4'000'000;

/// The whole of a file. Throws a FileError that names the file, a FileTooLargeError past `mostBytes`.
QByteArray readFile(const QString& path, qint64 mostBytes = mostFileBytes);

/// Replaces a file all at once, through a temporary file beside it. On failure the old file stays, and a
/// FileError (a DiskFullError when there was no room) names it. What an interrupted save of the same file
/// left is removed.
void writeFile(const QString& path, const QByteArray& contents);

/// A file that is larger than its kind may be.
class FileTooLargeError : public FileError {
public:
    FileTooLargeError(const QString& path, qint64 mostBytes);
    QString path() const { return path_; }
    qint64 mostBytes() const { return mostBytes_; }

private:
    QString path_;
    qint64 mostBytes_;
};

/// A file that could not be written for want of room on its disk.
class DiskFullError : public FileError {
public:
    explicit DiskFullError(const QString& path);
    QString path() const { return path_; }

private:
    QString path_;
};
