/*
 * Builds the text prompt without showing it; the caller runs it and, without a parent, owns it.
 */
#include "ui/shell/start/program_location_dialog.h"

#include <QInputDialog>

QInputDialog* newProgramLocationDialog(QWidget* parent) {
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowTitle("QH5");
    dialog->setLabelText(
        "In the registry following information was found about where the program is located enter the right "
        "location of the program.");
    // Accepting without typing hands back this dash.
    dialog->setTextValue("-");
    dialog->setOkButtonText("Ok");
    dialog->setCancelButtonText("End program");
    return dialog;
}
