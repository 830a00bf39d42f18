#include "ui/shell/devtools/commands.h"

#include <QPointer>

#include "ui/shell/devtools/test_menu.h"
#include "ui/shell/main_window.h"

void showTestMenu(MainWindow& window, ProgramWorkspace& workspace) {
    static QPointer<TestMenu> open;
    if (!open) {
        open = new TestMenu(window, workspace);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
}
