#include "project/file/notes_file.h"

#include <QFileInfo>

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

void writeNotesFile(const Notes& notes, const QString& path) {
    if (notes.Bv_NoteMode && !(notes.richText.isEmpty() && fileExists(path))) writeFile(path, notes.richText);
}
