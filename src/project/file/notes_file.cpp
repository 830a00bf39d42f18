#include "project/file/notes_file.h"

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
