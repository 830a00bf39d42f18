/*
 * Proposes a file name for an export, asks the user for the final one, writes the sheets there and
 * opens the result on the desktop.
 */
#include "ui/kit/workbook_command.h"

#include <QDir>
#include <QFileInfo>

#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

QString exportProposal(Workspace& workspace, const QString& suffix) {
    if (workspace.projectPath().isEmpty())
        return QDir(documentsFolder()).filePath(Strings(222) + '.' + suffix);  // Untitled
    const QFileInfo project(workspace.projectPath());
    // Only the last ending is replaced: "house.v2.abc" gives "house.v2.xlsx" beside it.
    return project.dir().filePath(project.completeBaseName() + '.' + suffix);
}

void exportWorkbook(QWidget* parent, Workspace& workspace, const QList<Sheet>& sheets,
                    const QString& failure) {
    Prompts prompts(parent);
    const QString filter = Strings(17091) + " (*.xlsx)";  // Workbooks
    const QString path = prompts.fileToSave(exportProposal(workspace, "xlsx"), filter, "xlsx");
    // An empty path means that no file was chosen, so nothing is written or reported.
    if (path.isEmpty()) return;
    try {
        writeWorkbook(path, sheets);
    } catch (const Error& error) {
        // Both failure branches return, so a workbook that could not be written is not opened.
        if (!failure.isEmpty()) return Prompts(parent).withoutIcon().warn(failure);
        return prompts.warn(error.message());
    }
    openWithDesktop(parent, path);
}
