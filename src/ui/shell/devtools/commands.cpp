#include "ui/shell/devtools/commands.h"

#include <QPointer>

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/file/variable_dump.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"
#include "ui/shell/devtools/debug_window.h"
#include "ui/shell/devtools/test_menu.h"
#include "ui/shell/main_window.h"

void showTestMenu(MainWindow& window, ProgramWorkspace& workspace) {
    showBeside<TestMenu>(&window, [&] { return new TestMenu(window, workspace); });
}

void dumpProjectVariablesToFile(QWidget* parent, Workspace& workspace) {
    // Written whole, without a question, where the other developer dumps go; only a failure is told. No day
    // type stays chosen once the input windows are closed, so the day-type lines hold the working day's.
    try {
        writeLines(ProgramTempFolder() + "/prfil.txt",
                   DumpProjectVariables(workspace.project(), workspace.projectPath(), DayType::Workday));
    } catch (const Error& error) {
        Prompts(parent).warn(error.message());
    }
}

void editDebugFlags(QWidget* parent, Workspace& workspace) { DebugWindow(workspace, parent).exec(); }
