#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct Project;

/// The automatic backups in `folder`: 1 is the newest, 3 the oldest.
QString backupPath(const QString& folder, int generation = 1);

/// The automatic backups in `folder` that there are, the newest first. One that was being made when the
/// program was cut short may come before the first generation.
QStringList backupsNewestFirst(const QString& folder);

/// What a backup is named after.
struct BackupOccasion {
    QString projectPath;    ///< empty for a project that has never been saved
    QString Ps_BackupNote;  ///< what the user has just done
    QDateTime time = QDateTime::currentDateTime();
};

/// Makes `project` the newest of the three backups, and keeps a time-stamped ".qhb" copy of it while the disk
/// has room to spare. A failure must not disturb the work, so it only shows in the answer.
bool MakeAutoBackup(const Project& project, const QString& folder, const BackupOccasion& occasion);

/// The same, where a failure throws the `Error` that says why, once what the backup began is cleared away.
void writeAutoBackup(const Project& project, const QString& folder, const BackupOccasion& occasion);
