#include "ui/printing/commands.h"

#include "ui/printing/print_selection_dialog.h"

void choosePrintout(QWidget* parent, Workspace& workspace) { PrintSelectionDialog(workspace, parent).exec(); }

void printStandardSet(QWidget* parent, Workspace& workspace) {
    PrintSelectionDialog(workspace, parent).Standardutskrift();
}
