#include "project/file/auto_backup.h"

#include <QFile>
#include <QRegularExpression>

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

    static const QRegularExpression unfitForNames(R"([\\/:*?"<>|\x00-\x1f])");
    constexpr int longestName = 120;  // What every file system takes, even at two bytes a letter.
    return name.replace(unfitForNames, "_").left(longestName) + ".qhb";
}

void rotate(const QString& folder) {
    for (int generation = generations; generation > 1; --generation) {
        const QString newer = backupPath(folder, generation - 1);
        if (!QFile::exists(newer)) continue;
        QFile::remove(backupPath(folder, generation));
        QFile::rename(newer, backupPath(folder, generation));
    }
}

}  // namespace

QString backupPath(const QString& folder, int generation) {
    return folder + (generation == 1 ? "/QH5_BackUp.qh5" : QString("/QH5_BackUp_%1.qh5").arg(generation));
}

bool MakeAutoBackup(const Project& project, const QString& folder, const BackupOccasion& occasion) {
    try {
        makeFolder(folder);
        const QString stamped = folder + '/' + stampedName(occasion);
        // Under a name of their own, the notes stay with this backup as it moves down the generations.
        const QString notesPath = notesPathFor(stamped);
        const QByteArray bytes = projectFileBytes(project, backupPath(folder), notesPath);
        writeNotesFile(project.notes, notesPath);
        rotate(folder);
        writeFile(backupPath(folder), bytes);
        if (FreeDiskSpace(folder) > roomToSpare && !QFile::exists(stamped))
            QFile::copy(backupPath(folder), stamped);
        return true;
    } catch (const Error&) {
        return false;
    }
}
