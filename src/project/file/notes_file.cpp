#include "project/file/notes_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/identification.h"

QString ReplaceExtension(const QString& path, const QString& extension) {
    const qsizetype point = path.lastIndexOf('.');
    const bool inName = point > path.size() - namePart(path).size();
    return (inName ? path.left(point) : path) + '.' + extension;
}

QString notesPathFor(const QString& projectPath) { return ReplaceExtension(projectPath, "rtf"); }

QString notesPathBeside(const QString& projectPath, const QString& storedPath) {
    const QString name = namePart(storedPath);
    if (!name.endsWith(".rtf", Qt::CaseInsensitive) || name.contains(':')) return {};
    return resolvePath(QFileInfo(projectPath).absolutePath(), name);
}

QString findNotesFile(const QString& projectPath, const QString& storedPath) {
    const QString named = notesPathBeside(projectPath, storedPath);
    if (named.isEmpty() || fileExists(named)) return named;

    const QString ownName = resolvePath(notesPathFor(projectPath));
    const QString folder = QFileInfo(projectPath).absolutePath();
    // A stored name has "?" for every letter that the code page lacks.
    const auto isStoredAs = [stored = namePart(storedPath)](const QString& path) {
        return fromAnsi(toAnsi(namePart(path))) == stored;
    };
    if (!isStoredAs(ownName))
        for (const QString& name : listFiles(folder, "*.rtf"))
            if (isStoredAs(name)) return folder + '/' + name;
    return ownName;
}

bool keepsUnreadNotes(const Notes& notes, const QString& path) {
    return !notes.unreadFile.isEmpty() && fileExists(path) &&
           QFileInfo(path).absoluteFilePath() == notes.unreadFile;
}

void writeNotesFile(const Notes& notes, const QString& path) {
    if (notes.Bv_NoteMode && !(notes.richText.isEmpty() && fileExists(path)) &&
        !keepsUnreadNotes(notes, path))
        writeFile(path, notes.richText);
}

namespace {

/// What the waiting notes begin with: the project file's digest, on a line of its own.
QByteArray notesHead(const QByteArray& projectBytes) {
    return "QH5 notes of " + QCryptographicHash::hash(projectBytes, QCryptographicHash::Sha256).toHex() +
           '\n';
}

}  // namespace

namespace {

/// A file beside the notes whose name is theirs with `suffix` added, or a digest of theirs where that would
/// be longer than a name may be.
QString besideNotes(const QString& notesPath, const QString& suffix) {
    const QFileInfo notes(notesPath);
    constexpr qsizetype longestName = 255;  // bytes
    const QString name = notes.fileName() + suffix;
    if (QFile::encodeName(name).size() <= longestName) return notes.absolutePath() + '/' + name;
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(notes.fileName()), QCryptographicHash::Sha1);
    return notes.absolutePath() + "/~" + QString::fromLatin1(digest.toHex().left(16)) + ".rtf" + suffix;
}

}  // namespace

QString pendingNotesPath(const QString& notesPath) { return besideNotes(notesPath, ".pending"); }

struct NotesLock::File : QLockFile {
    using QLockFile::QLockFile;
};

NotesLock::NotesLock(const QString& notesPath, std::optional<int> waitMilliseconds)
    : file_(std::make_unique<File>(besideNotes(notesPath, ".lock"))) {
    // A lock that a program left when it was killed is taken over at once; one that a program on another
    // computer holds, once it is half a minute old.
    const bool locked = waitMilliseconds ? file_->tryLock(*waitMilliseconds) : file_->lock();
    ours_ = locked || file_->error() != QLockFile::LockFailedError;
}

NotesLock::~NotesLock() = default;

QByteArray pendingNotes(const QByteArray& projectBytes, const QByteArray& richText) {
    return notesHead(projectBytes) + richText;
}

void finishInterruptedSave(const QString& notesPath, const QString& projectPath) {
    const QString pending = pendingNotesPath(notesPath);
    if (!fileExists(pending) || !fileExists(projectPath)) return;
    try {
        const QByteArray head = notesHead(readFile(projectPath));
        const QByteArray waiting = readFile(pending, head.size() + mostNotesBytes);
        if (waiting.startsWith(head)) writeFile(notesPath, waiting.mid(head.size()));
        QFile::remove(pending);
    } catch (const FileError&) {
        // The notes stay as they are; the next opening tries again.
    }
}
