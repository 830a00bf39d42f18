#include "platform/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "platform/error.h"

namespace {

QString englishWording(FileFault fault, const QString& path, const QString& detail) {
    const QString reason = detail.isEmpty() ? QString() : " (" + detail + ")";
    // Where the fault says why itself, the system's words would only say it again.
    switch (fault) {
        case FileFault::Unreadable: return path + ": cannot be read" + reason;
        case FileFault::Unwritable: return path + ": cannot be saved" + reason;
        case FileFault::Unmovable: return path + ": cannot be moved" + reason;
        case FileFault::Unremovable: return path + ": cannot be removed" + reason;
        case FileFault::FolderUnmade: return path + ": the folder cannot be made" + reason;
        case FileFault::Exists: return path + ": already exists";
        case FileFault::TooLarge:
            return path + ": larger than the " + detail + " MB that such a file may hold";
        case FileFault::DiskFull: return path + ": the disk is full";
        case FileFault::ReadOnlyDrive: return path + ": cannot be saved, the drive is read-only";
        case FileFault::NoPermission:
            return path + ": cannot be saved, you have no permission to write there";
        case FileFault::NotAFolder: return path + ": cannot be saved, a part of the path is not a folder";
        case FileFault::NoFolder: return path + ": cannot be saved, the folder does not exist";
        case FileFault::NameTooLong: return path + ": cannot be saved, the name is too long";
        case FileFault::ReadOnlyFile: return path + ": cannot be saved, the file is read-only";
        case FileFault::BeyondSizeLimit:
            return path + ": cannot be saved, the file would be larger than the system allows";
        case FileFault::FolderInTheWay: return path + ": cannot be saved, there is a folder of that name";
    }
    return path;
}

std::atomic<FileWording> chosenWording = &englishWording;

[[noreturn]] void fail(FileFault fault, const QFileDevice& file, const QString& path) {
    throw FileError(fileFaultMessage(fault, path, file.errorString()));
}

constexpr qsizetype longestName = 255;  ///< bytes of one name in a folder, on the usual file systems
constexpr int randomLetters = 6;        ///< of a temporary file's name

/// Where a file's new contents are written before they take its place: beside it, so that the move is one
/// step, and under a name that fits even when the file's own name is as long as a name may be.
QString temporaryPrefix(const QFileInfo& target) {
    const QString prefix = target.fileName() + ".saving-";
    if (QFile::encodeName(prefix).size() + randomLetters <= longestName)
        return target.absolutePath() + '/' + prefix;
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(target.fileName()), QCryptographicHash::Sha1);
    return target.absolutePath() + "/~" + QString::fromLatin1(digest.toHex().left(16)) + ".saving-";
}

/// Removes what an interrupted save of the same file left behind.
void removeLeftovers(const QString& prefix) {
    const QFileInfo pattern(prefix);
    const QString start = pattern.fileName();
    const QDir folder = pattern.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.size() == start.size() + randomLetters && name.startsWith(start))
            QFile::remove(folder.filePath(name));
}

/// Makes sure that what was written is on the disk before it takes the old file's place.
bool sync(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

/// Moves `from` to `to` in one step, replacing what was there. Returns why it failed, if it did.
std::error_code move(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), error);
    return error;
}

/// The error of the system call that failed last.
std::error_code lastError() { return {errno, std::generic_category()}; }

/// Why `path` could not be saved, with the system's own words after it.
/// Without an error of the system's, its words only say that it does not know why.
[[noreturn]] void failSaving(const QString& path, std::error_code error, const QString& systemWords) {
    throw SaveError(saveFault(error), path, error ? systemWords : QString());
}

}  // namespace

void failWritesPastTheSizeLimit() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void setFileWording(FileWording wording) { chosenWording = wording ? wording : &englishWording; }

QString fileFaultMessage(FileFault fault, const QString& path, const QString& detail) {
    return chosenWording.load()(fault, QDir::toNativeSeparators(path), detail);
}

FileTooLargeError::FileTooLargeError(const QString& path, qint64 mostBytes)
    : FileError(fileFaultMessage(FileFault::TooLarge, path, QString::number(mostBytes / 1'000'000))),
      path_(path),
      mostBytes_(mostBytes) {}

SaveError::SaveError(FileFault fault, const QString& path, const QString& systemWords)
    : FileError(fileFaultMessage(fault, path, systemWords)), fault_(fault), systemWords_(systemWords) {}

bool isReadOnlyFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() || file.isDir()) return false;
    // The superuser may write any file, so the owner's mark is read from the mode itself.
    return !file.isWritable() || !file.permissions().testFlag(QFile::WriteOwner);
}

DiskFullError::DiskFullError(const QString& path)
    : FileError(fileFaultMessage(FileFault::DiskFull, path)), path_(path) {}

FileFault saveFault(std::error_code error) {
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::read_only_file_system) return FileFault::ReadOnlyDrive;
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
        return FileFault::NoPermission;
    if (condition == std::errc::not_a_directory) return FileFault::NotAFolder;
    if (condition == std::errc::no_such_file_or_directory) return FileFault::NoFolder;
    if (condition == std::errc::filename_too_long) return FileFault::NameTooLong;
    if (condition == std::errc::file_too_large) return FileFault::BeyondSizeLimit;
    if (condition == std::errc::is_a_directory || condition == std::errc::directory_not_empty)
        return FileFault::FolderInTheWay;
    return FileFault::Unwritable;
}

QByteArray readFile(const QString& path, qint64 mostBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(FileFault::Unreadable, file, path);
    if (file.size() > mostBytes) throw FileTooLargeError(path, mostBytes);
    QByteArray contents = file.read(mostBytes + 1);
    if (file.error() != QFile::NoError) fail(FileFault::Unreadable, file, path);
    if (contents.size() > mostBytes) throw FileTooLargeError(path, mostBytes);
    return contents;
}

void writeFile(const QString& path, const QByteArray& contents) {
    const QFileInfo target(path);
    // Moving a file into its place needs only the folder to be writable, and would replace a file that its
    // owner protected.
    if (isReadOnlyFile(path)) throw SaveError(FileFault::ReadOnlyFile, path, {});
    const QString prefix = temporaryPrefix(target);
    removeLeftovers(prefix);
    const QFile::Permissions permissions =
        target.exists() ? QFile::permissions(path)
                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

    QTemporaryFile file(prefix + QString(randomLetters, 'X'));
    errno = 0;
    if (!file.open()) failSaving(path, lastError(), file.errorString());
    if (file.write(contents) != contents.size() || !sync(file)) {
        const std::error_code error = lastError();
        const QString reason = file.errorString();
        file.remove();
        if (QStorageInfo(target.absolutePath()).bytesAvailable() < contents.size()) throw DiskFullError(path);
        failSaving(path, error, reason);
    }
    file.setPermissions(permissions);
    file.close();
    if (const std::error_code error = move(file.fileName(), path)) {
        file.remove();
        failSaving(path, error, QString::fromLocal8Bit(error.message()));
    }
    file.setAutoRemove(false);
}
