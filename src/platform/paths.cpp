/*
 * Turns stored paths into ones that the disk knows and finds the folders that QH5 works in. The
 * functions that look at the disk send a path they are given through resolvePath first, while
 * folderPart, namePart and DriveOrFolderOfPath work on the text alone. The user's folder and the
 * temporary one are made when they are asked for, so nothing has to be set up beforehand.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include "platform/error.h"
#include "platform/files.h"

namespace {

QString withSlashes(QString path) { return path.replace('\\', '/'); }

/// Failure shows later, with the name of the file that could not be written.
QString madeOnDemand(const QString& folder) {
    QDir().mkpath(folder);
    return folder;
}

/// `parent` is empty or ends in "/".
QString spellingOnDisk(const QString& parent, const QString& name) {
    if (name.isEmpty() || QFileInfo::exists(parent + name)) return name;
    const QDir folder(parent.isEmpty() ? "." : parent);
    // Hidden entries count too. Where a case-sensitive disk holds both "Zon" and "ZON" and neither
    // is spelled as asked, the first in sorted order is taken.
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return name;
}

QStringList list(const QString& folder, const QString& pattern, QDir::Filters kinds) {
    // QDir takes an empty path for the current folder, whose files would be listed instead.
    if (folder.isEmpty()) return {};
    return QDir(resolvePath(folder)).entryList({pattern}, kinds, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

Qt::CaseSensitivity fileNameCase() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString userFolder() {
    return madeOnDemand(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/QH5");
}

QString ProgramTempFolder() {
    // The system's temporary folder is shared by all users, and a fixed name there could be anyone's.
    return madeOnDemand(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/QH5");
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folderExists(documents) ? documents : QDir::homePath();
}

QString resolvePath(const QString& path) {
    if (QFileInfo::exists(path)) return QDir::fromNativeSeparators(path);
    QString resolved;
    // For "data\Zon.qh5", where the disk has "Data/zon.qh5", the parts give "Data/" and then
    // "Data/zon.qh5/", whose last slash is cut off. A path that starts with a slash has an empty
    // first part, which becomes the leading "/".
    for (const QString& part : withSlashes(path).split('/')) resolved += spellingOnDisk(resolved, part) + '/';
    return resolved.chopped(1);
}

QString resolvePath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return resolvePath(name);
    // Cleaning takes out "..", "." and doubled slashes, so the folder may end in a slash or not.
    return resolvePath(QDir::cleanPath(withSlashes(folder + '/' + name)));
}

bool fileExists(const QString& path) { return QFileInfo(resolvePath(path)).isFile(); }
bool folderExists(const QString& path) { return QFileInfo(resolvePath(path)).isDir(); }

QStringList listFiles(const QString& folder, const QString& pattern) {
    // To QDir "*.*" asks for a point in the name and would miss a file such as "README".
    return list(folder, pattern == "*.*" ? "*" : pattern, QDir::Files);
}

QStringList listEntries(const QString& folder) {
    return list(folder, "*", QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

QString folderPart(const QString& path) {
    // Without a slash the index is -1, for which left() would give the whole path; 0 gives an
    // empty folder.
    return path.left(std::max<qsizetype>(withSlashes(path).lastIndexOf('/'), 0));
}

QString namePart(const QString& path) { return path.mid(withSlashes(path).lastIndexOf('/') + 1); }

QString DriveOrFolderOfPath(const QString& path) {
    if (const qsizetype slash = withSlashes(path).lastIndexOf('/'); slash >= 0) return path.left(slash);
    return path.left(path.indexOf(':') + 1);
}

QString EnsureFolder(const QString& folder) {
    const auto ended = [](const QString& path) {
        return path.endsWith('/') || path.endsWith('\\') ? path : path + '/';
    };
    return folderExists(folder) ? ended(folder) : ended(QDir::currentPath());
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(resolvePath(path)))
        throw FileError(fileFaultMessage(FileFault::FolderUnmade, path, qt_error_string()));
}

double FreeDiskSpace(const QString& folder) {
    if (!folderExists(folder)) return 0;
    // An invalid volume reports -1 bytes, which counts as none.
    return static_cast<double>(std::max<qint64>(QStorageInfo(resolvePath(folder)).bytesAvailable(), 0));
}
