#include "project/file/notes_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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

void writeNotesFile(const Notes& notes, const QString& path) {
    if (notes.Bv_NoteMode && !(notes.richText.isEmpty() && fileExists(path))) writeFile(path, notes.richText);
}

namespace {

/// What the waiting notes begin with: the project file's digest, on a line of its own.
QByteArray notesHead(const QByteArray& projectBytes) {
    return "QH5 notes of " + QCryptographicHash::hash(projectBytes, QCryptographicHash::Sha256).toHex() +
           '\n';
}

}  // namespace

QString pendingNotesPath(const QString& notesPath) {
    const QFileInfo notes(notesPath);
    constexpr qsizetype longestName = 255;  // bytes
    const QString name = notes.fileName() + ".pending";
    if (QFile::encodeName(name).size() <= longestName) return notes.absolutePath() + '/' + name;
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(notes.fileName()), QCryptographicHash::Sha1);
    return notes.absolutePath() + "/~" + QString::fromLatin1(digest.toHex().left(16)) + ".rtf.pending";
}

QByteArray pendingNotes(const QByteArray& projectBytes, const QByteArray& richText) {
    return notesHead(projectBytes) + richText;
}

void finishInterruptedSave(const QString& notesPath, const QByteArray& projectBytes) {
    const QString pending = pendingNotesPath(notesPath);
    if (!fileExists(pending)) return;
    try {
        const QByteArray waiting = readFile(pending);
        const QByteArray head = notesHead(projectBytes);
        if (waiting.startsWith(head)) writeFile(notesPath, waiting.mid(head.size()));
        QFile::remove(pending);
    } catch (const FileError&) {
        // The notes stay as they are; the next opening tries again.
    }
}
