/*
 * Sets up the state that the report window and its panels share, and works out which folders and
 * files they use. The catalogue reads free texts, project and run through the sources wired here,
 * so those must be current before values are fetched.
 */
#include "ui/reports/report_session.h"

#include <QDir>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

using namespace Qt::StringLiterals;

ReportSession::ReportSession(Workspace& workspace)
    : workspace(workspace),
      diagramName(Strings(31800)),
      variableDumpPath(resolvePath(documentsFolder(), u"av.txt"_s)) {
    // The lambda holds this session's address and looks the text up at each call, so later edits
    // of the definition count.
    catalogue.sources().freeText = [this](int n) { return freeText(n); };
    follow();
}

QString ReportSession::freeText(int n) const {
    // A number past the definition's texts, beyond the 999 that one holds too, has no text.
    return n >= 1 && n <= int(definition.freeTexts.size()) ? definition.freeTexts[n - 1].text : QString();
}

// Stores what the workspace gives at this moment; call it again before reading values once another
// project or run may be current.
void ReportSession::follow() {
    catalogue.sources().project = &workspace.project();
    catalogue.sources().run = workspace.run();
}

QString ReportSession::reportFolder() const {
    return const_cast<Workspace&>(workspace).settings().folders.DirName(FileKind::Reports);
}

QString ReportSession::shippedFolder() { return resolvePath(programFolder(), u"Reports"_s); }

QString ReportSession::templatePath() const {
    const QString path = definition.TempletFileName;
    // An empty name stays empty, which callers test for.
    if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
    // A new definition has no folder yet, so its relative template is sought in the report folder.
    return resolvePath(definitionFolder.isEmpty() ? reportFolder() : definitionFolder, path);
}

QString chooseProjectFile(ReportSession& session, QWidget* parent) {
    Adress& folders = session.workspace.settings().folders;
    // Once set, the session's dialog folder wins over the project folder remembered below.
    const QString start =
        session.dialogFolder.isEmpty() ? folders.DirName(FileKind::Project) : session.dialogFolder;
    const QString path = Prompts(parent, Strings(220)).fileToOpen(start, Strings(214));  // Open project
    if (!path.isEmpty()) folders.remember(FileKind::Project, path);
    return path;
}
