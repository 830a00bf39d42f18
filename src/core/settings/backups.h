#pragma once

#include <QDateTime>
#include <QStringList>

#include "platform/paths.h"

/// The contents of "BackUp.ini".
struct BackupOptions {
    int NumberOfDays = 1;           ///< calendar days that a backup stays; 0 clears them all at the start
    bool DeleteWhenStart = true;    ///< only stored
    bool DeleteWhenEnd = true;      ///< only stored
    int MinimumFreeStorage = 1000;  ///< no backups are made with less free disk space than this, MB
    bool operator==(const BackupOptions&) const = default;
};

/// The backup area: timestamped copies of the project (".qhb"), their options, and a marker file that is
/// there while the program runs and so betrays a crash. Reading and writing the projects is the caller's
/// business.
class ProgramBackup_Class {
public:
    explicit ProgramBackup_Class(QString area = userFolder()) : area_(std::move(area)) {}

    /// Sets the marker, reads the options and clears away old backups, though none after a crash. Gives true
    /// when the last run crashed and there is a backup to go on from. Throws a FileError.
    bool StartProgram();

    /// Removes the marker. Call it when the program really ends: after the exit questions, not before.
    void QuitSafe() const;

    bool CrashDetect() const { return crashed_; }
    const QString& BackupFileArea() const { return area_; }

    const BackupOptions& options() const { return options_; }
    /// Stores them too. Throws a FileError.
    void Option_Set(const BackupOptions& options);

    /// Whether the disk has the free space that the options ask for.
    bool hasRoom() const;

    /// Full paths of the backups, oldest first.
    QStringList BackUpList() const;

    /// Deletes those of `paths` that are backups of this area, and their notes. Throws a FileError.
    void DeleteSomeList(const QStringList& paths) const;
    void RemoveAll() const { DeleteSomeList(BackUpList()); }

private:
    QString markerPath() const;
    void readOptions();
    void removeExpired() const;

    QString area_;
    BackupOptions options_;
    bool crashed_ = false;
};

/// Removes the notes (".rtf") that backups in `area` left when they went: a backup's notes are named after
/// it, and are kept while it is there or while they are among the newest few, which the automatic backups
/// that take turns may still name.
void removeLeftBackupNotes(const QString& area);

/// A backup's line in a list: "5/3 2024 - 14:15:00" and what its name says after the time.
QString backupCaption(const QString& path);

/// Adds an action to a note of what the user has done: the first in full, later ones in short and only once.
QString SetAux_One(const QString& note, const QString& longText, const QString& shortText);
