#pragma once

#include <QByteArray>
#include <QString>
#include <system_error>

#include "platform/error.h"

/// More than any file that QH5 reads whole can sensibly hold, bytes.
inline constexpr qint64 mostFileBytes = 64'000'000;
/// The same of a text file read line by line, whose lines take far more memory than its bytes: a year of
/// hours with many columns is about 1 MB.
inline constexpr qint64 mostTextFileBytes = 4'000'000;

/// What went wrong with a file, for the words of its message.
enum class FileFault {
    Unreadable,  ///< `detail` is the system's reason, here and below unless said
    Unwritable,
    Unmovable,
    Unremovable,
    FolderUnmade,
    Exists,    ///< no detail
    TooLarge,  ///< `detail` is the most that such a file may hold, MB
    DiskFull,  ///< no detail
    // Why a file could not be saved, where the system tells; `detail` is the system's own words.
    ReadOnlyDrive,
    NoPermission,
    NotAFolder,  ///< a part of the path is a file
    NoFolder,
    NameTooLong,
    ReadOnlyFile,     ///< the file's owner marked it read-only; no detail
    BeyondSizeLimit,  ///< larger than the system lets a file grow; no detail
    FolderInTheWay,   ///< a folder stands where the file would; no detail
};
/// Words a file fault in the chosen language: "<path>: cannot be saved (<the system's reason>)". A fault that
/// says why itself leaves out the system's words, which are in the system's language. The path is given as
/// the system writes it.
using FileWording = QString (*)(FileFault fault, const QString& path, const QString& detail);
/// The texts put their own wording in when a language is chosen; until then the messages are in English.
void setFileWording(FileWording wording);
/// The message of a fault with the file `path`, which it names as the system does.
QString fileFaultMessage(FileFault fault, const QString& path, const QString& detail = {});

/// Where a write would take a file past the limit that the system sets on the size of files, the write fails
/// and the save is told as one that cannot be made; the system would otherwise end the program at once, and
/// the unsaved work with it. The program calls it as it starts.
void failWritesPastTheSizeLimit();

/// Why a file could not be saved, by the system's error: one of the faults of a save, or Unwritable.
FileFault saveFault(std::error_code error);

/// The whole of a file. Throws a FileError that names the file, a FileTooLargeError past `mostBytes`.
QByteArray readFile(const QString& path, qint64 mostBytes = mostFileBytes);

/// Replaces a file all at once, through a temporary file beside it. On failure the old file stays, and a
/// SaveError (a DiskFullError when there was no room) names it. A file marked read-only is not replaced,
/// though the folder would allow it. What an interrupted save of the same file left is removed.
void writeFile(const QString& path, const QByteArray& contents);

/// A file that could not be saved, and why, so that a caller that wrote it on behalf of another file can
/// name that one.
class SaveError : public FileError {
public:
    SaveError(FileFault fault, const QString& path, const QString& systemWords);
    FileFault fault() const { return fault_; }
    QString systemWords() const { return systemWords_; }

private:
    FileFault fault_;
    QString systemWords_;
};

/// The file at `path` is there and is marked read-only: its owner may not write it, or this user may not.
bool isReadOnlyFile(const QString& path);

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
