#pragma once

// Where things are. Stored file names may use "\" and any letter case; resolvePath makes them usable here.

#include <QString>
#include <QStringList>

/// The folder of the program file and of all that ships with it. Treat it as read-only.
QString programFolder();

/// The user's own QH5 folder, for settings, backups and edited libraries. Made when missing.
QString userFolder();

/// QH5's folder for files that need not outlive the day, private to the user. Made when missing.
QString ProgramTempFolder();

/// The user's documents, or the home folder where there is no such place.
QString documentsFolder();

/// `path` with "/" between its parts, and each part that exists spelled as on the disk. Parts that do not
/// exist stay as they are, so the answer also serves for a file that is about to be written.
QString resolvePath(const QString& path);
QString resolvePath(const QString& folder, const QString& name);

bool fileExists(const QString& path);
bool folderExists(const QString& path);

/// Whether two file names that differ only in letter case name one file, as on the usual file systems of
/// this system.
Qt::CaseSensitivity fileNameCase();

/// Names, without folder, that match a wildcard pattern such as "*.clm" in any letter case. Sorted.
QStringList listFiles(const QString& folder, const QString& pattern = "*");
/// The files and folders in `folder`, without "." and "..". Sorted.
QStringList listEntries(const QString& folder);

/// All before the last "/" or "\", and all after it. Neither looks at the disk.
QString folderPart(const QString& path);
QString namePart(const QString& path);
/// All before the last "/" or "\"; in a path with neither, the drive up to and including its first colon
/// ("C:" of "C:zon.qh5"), or nothing.
QString DriveOrFolderOfPath(const QString& path);
/// The folder with a final "/" where it exists, otherwise the current folder with a final "/".
QString EnsureFolder(const QString& folder);

/// Makes a folder and those above it. Throws a FileError.
void makeFolder(const QString& path);

/// Bytes free to the user on the disk that holds `folder`; 0 when there is no such folder.
double FreeDiskSpace(const QString& folder);
