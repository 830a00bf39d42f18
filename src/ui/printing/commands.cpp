/*
 * Runs the printing dialogs as locals, so each is gone when its function returns.
 */
#include "ui/printing/commands.h"

#include "ui/printing/print_selection_dialog.h"
#include "ui/printing/project_identity_dialog.h"

void choosePrintout(QWidget* parent, Workspace& workspace) { PrintSelectionDialog(workspace, parent).exec(); }

void printStandardSet(QWidget* parent, Workspace& workspace) {
    PrintSelectionDialog(workspace, parent).Standardutskrift();
}

void editProjectIdentity(QWidget* parent, Workspace& workspace) {
    ProjectIdentityDialog dialog(workspace, parent);
    // storeIn() runs only after the dialog is accepted; a cancelled one skips it.
    if (dialog.exec() == QDialog::Accepted) dialog.storeIn(workspace);
}
