#include "platform/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "platform/error.h"

namespace {

[[noreturn]] void fail(const QFileDevice& file, const QString& path) {
    throw FileError(QDir::toNativeSeparators(path) + ": " + file.errorString());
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

/// Moves `from` to `to` in one step, replacing what was there. Returns why it failed, or nothing.
std::optional<QString> move(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), error);
    if (!error) return std::nullopt;
    return QString::fromLocal8Bit(error.message());
}

}  // namespace

FileTooLargeError::FileTooLargeError(const QString& path, qint64 mostBytes)
    : FileError(QDir::toNativeSeparators(path) +
                QString(": larger than the %1 MB that such a file may hold").arg(mostBytes / 1'000'000)),
      path_(path),
      mostBytes_(mostBytes) {}

DiskFullError::DiskFullError(const QString& path)
    : FileError(QDir::toNativeSeparators(path) + ": the disk is full"), path_(path) {}

QByteArray readFile(const QString& path, qint64 mostBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(file, path);
    if (file.size() > mostBytes) throw FileTooLargeError(path, mostBytes);
    QByteArray contents = file.read(mostBytes + 1);
    if (file.error() != QFile::NoError) fail(file, path);
    if (contents.size() > mostBytes) throw FileTooLargeError(path, mostBytes);
    return contents;
}

void writeFile(const QString& path, const QByteArray& contents) {
    const QFileInfo target(path);
    const QString prefix = temporaryPrefix(target);
    removeLeftovers(prefix);
    const QFile::Permissions permissions =
        target.exists() ? QFile::permissions(path)
                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

    QTemporaryFile file(prefix + QString(randomLetters, 'X'));
    if (!file.open()) fail(file, path);
    if (file.write(contents) != contents.size() || !sync(file)) {
        const QString reason = file.errorString();
        file.remove();
        if (QStorageInfo(target.absolutePath()).bytesAvailable() < contents.size()) throw DiskFullError(path);
        throw FileError(QDir::toNativeSeparators(path) + ": " + reason);
    }
    file.setPermissions(permissions);
    file.close();
    if (const auto reason = move(file.fileName(), path)) {
        file.remove();
        throw FileError(QDir::toNativeSeparators(path) + ": " + *reason);
    }
    file.setAutoRemove(false);
}
