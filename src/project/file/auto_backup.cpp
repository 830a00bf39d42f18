#include "project/file/auto_backup.h"

#include <QFile>
#include <QRegularExpression>

#include "core/settings/backups.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/notes_file.h"
#include "project/file/project_file.h"

namespace {

constexpr int generations = 3;
constexpr double roomToSpare = 1e9;  ///< bytes

QString stampedName(const BackupOccasion& occasion) {
    const QString project =
        occasion.projectPath.isEmpty() ? "EjLagrad" : namePart(occasion.projectPath).remove(".qh5");
    QString name = "QH5_" + occasion.time.toString("yyyyMMdd-HHmmss") + '&' + project;
    if (!occasion.Ps_BackupNote.isEmpty()) name += '&' + occasion.Ps_BackupNote;

    // The note could otherwise lead the copy into another folder, or to a name that no file system takes.
    static const QRegularExpression unfitForNames(R"([\\/:*?"<>|\x00-\x1f])");
    constexpr int longestName = 120;  // What every file system takes, even at two bytes a letter.
    return name.replace(unfitForNames, "_").left(longestName) + ".qhb";
}

/// Notes of its own for each backup, even for two made within the same second: a backup cut short must not
/// have changed the notes of the one before.
QString freshNotesPath(const QString& stamped) {
    const QString stem = stamped.chopped(QString(".qhb").size());
    QString path = stem + ".rtf";
    for (int copy = 2; QFile::exists(path); ++copy) path = stem + '_' + QString::number(copy) + ".rtf";
    return path;
}

/// The newest backup, while it waits for the older ones to move down a generation.
QString arrivingPath(const QString& folder) { return folder + "/QH5_BackUp_new.qh5"; }

void rotate(const QString& folder) {
    for (int generation = generations; generation > 1; --generation) {
        const QString newer = backupPath(folder, generation - 1);
        if (!QFile::exists(newer)) continue;
        QFile::remove(backupPath(folder, generation));
        QFile::rename(newer, backupPath(folder, generation));
    }
}

/// Gives a backup that waited when the last one was cut short its place as the newest.
void moveIn(const QString& folder) {
    const QString arriving = arrivingPath(folder);
    if (!QFile::exists(arriving)) return;
    rotate(folder);
    QFile::remove(backupPath(folder));
    QFile::rename(arriving, backupPath(folder));
}

}  // namespace

QStringList backupsNewestFirst(const QString& folder) {
    QStringList found;
    for (const QString& path :
         {arrivingPath(folder), backupPath(folder, 1), backupPath(folder, 2), backupPath(folder, 3)})
        if (QFile::exists(path)) found << path;
    return found;
}

QString backupPath(const QString& folder, int generation) {
    return folder + (generation == 1 ? "/QH5_BackUp.qh5" : QString("/QH5_BackUp_%1.qh5").arg(generation));
}

bool MakeAutoBackup(const Project& project, const QString& folder, const BackupOccasion& occasion) {
    try {
        writeAutoBackup(project, folder, occasion);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void writeAutoBackup(const Project& project, const QString& folder, const BackupOccasion& occasion) {
    QString notesPath;
    try {
        makeFolder(folder);
        const QString stamped = folder + '/' + stampedName(occasion);
        // Under a name of their own, the notes stay with this backup as it moves down the generations.
        notesPath = freshNotesPath(stamped);
        // Like the project file itself, a backup names the file that the project was saved to.
        const QString named = occasion.projectPath.isEmpty() ? backupPath(folder) : occasion.projectPath;
        const QByteArray bytes = projectFileBytes(project, named, notesPath);
        writeNotesFile(project.notes, notesPath);
        // The new backup is whole before the older ones move, so that one cut short leaves the newest that
        // was made, ready to be offered and moved in by the next.
        moveIn(folder);
        writeFile(arrivingPath(folder), bytes);
        moveIn(folder);
        if (FreeDiskSpace(folder) > roomToSpare && !QFile::exists(stamped))
            QFile::copy(backupPath(folder), stamped);
        // The notes of a generation that went, and of no copy that stays, go too.
        removeLeftBackupNotes(folder);
    } catch (const Error&) {
        // Notes that no backup names would stay for ever.
        if (!notesPath.isEmpty() && !fileExists(arrivingPath(folder))) QFile::remove(notesPath);
        throw;
    }
}
