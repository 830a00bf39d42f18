#pragma once

// Formatted notes live in an ".rtf" file beside the project file. While the project is open they are held in
// the project itself, so no working copy of them is kept in the temporary folder, and a save writes them
// straight to their file, keeping the old one until the new one is complete.

#include <QString>
#include <memory>
#include <optional>

#include "platform/files.h"

struct Notes;

/// The most that a project's formatted notes may take in their file, bytes: what is read on opening, and what
/// the notes window takes in from a file.
inline constexpr qint64 mostNotesBytes = mostFileBytes;
/// The most that the notes window writes of formatted notes, bytes. Beside a file of the largest size and the
/// document that shows it, at two bytes a character, writing then takes little more than 250 MB in all.
inline constexpr qint64 mostWrittenNotesBytes = 40'000'000;
/// The most that plain notes may take in the project file, bytes, leaving the rest of what is read for the
/// project itself.
inline constexpr qint64 mostPlainNotesBytes = mostFileBytes / 2;

/// `path` with all after the last point of its name replaced. A name without one gets the extension added.
/// A point in a folder's name does not count, so the notes never land in another folder or in none.
QString ReplaceExtension(const QString& path, const QString& extension);

/// Where the project at `projectPath` keeps its notes.
QString notesPathFor(const QString& projectPath);

/// The notes file that a project file means by `storedPath`: the one of that name in its own folder, so that
/// a project from outside cannot pull in other files. Empty unless the name ends in ".rtf".
QString notesPathBeside(const QString& projectPath, const QString& storedPath);

/// Where the notes of a project that is being opened are: under the stored name if there is such a file, and
/// otherwise under the project's own name, as after both files were renamed.
QString findNotesFile(const QString& projectPath, const QString& storedPath);

/// The notes file at `path` is the one that could not be read on opening, and so is kept as it is.
bool keepsUnreadNotes(const Notes& notes, const QString& path);

/// Plain notes need no file. Notes that could not be found or read on opening never replace a file that
/// exists. Throws a FileError.
void writeNotesFile(const Notes& notes, const QString& path);

/// Where the new notes of a save wait until the project file that goes with them is in place. A save that is
/// interrupted in between leaves them there, and the next opening of that project file finishes the save.
QString pendingNotesPath(const QString& notesPath);

/// Held while the notes at a path, their waiting copy and the project file that goes with them change, so
/// that two programs that save one project take turns, and one that opens it finishes no save under way.
class NotesLock {
public:
    /// Waits for the lock as long as another program holds it, or at most `waitMilliseconds`. Where no lock
    /// can be made, as in a folder that cannot be written, the work goes on without.
    explicit NotesLock(const QString& notesPath, std::optional<int> waitMilliseconds = {});
    ~NotesLock();
    NotesLock(const NotesLock&) = delete;
    NotesLock& operator=(const NotesLock&) = delete;
    /// The turn is this program's: it holds the lock, or none could be made.
    bool ours() const { return ours_; }

private:
    struct File;
    std::unique_ptr<File> file_;
    bool ours_ = false;
};

/// The waiting notes for the project file `projectBytes`, as they are to be written.
QByteArray pendingNotes(const QByteArray& projectBytes, const QByteArray& richText);

/// Finishes a save that was interrupted after the project file at `projectPath` took its place but before its
/// notes took theirs at `notesPath`, and removes notes that wait for a project file that never came. The
/// caller holds their NotesLock.
void finishInterruptedSave(const QString& notesPath, const QString& projectPath);
