#pragma once

// Drives and network shares, as folder names typed by a user speak of them: "D:\Work" and
// "\\server\share\Work". A system without drive letters has one tree, and a drive there names its root. A
// share is reached where the system has mounted it.

#include <QChar>
#include <QString>

/// The folder that `path` names on this system, with "/" between its parts: a drive's path under the root of
/// the drive, a share's under the place where it is mounted. What this system cannot reach comes back as it
/// is.
QString reachableFolder(const QString& path);

/// Makes the drive of this letter the current one. Nothing on a system without drives.
void changeDrive(QChar letter);

/// Makes `path` the current folder. False where it cannot be reached.
bool changeFolder(const QString& path);
