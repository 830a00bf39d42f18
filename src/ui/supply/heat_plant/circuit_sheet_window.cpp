#include "ui/supply/heat_plant/circuit_sheet_window.h"

#include <QVBoxLayout>

#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"

Systemprint::Systemprint(QWidget* owner)
    : QWidget(owner, Qt::Window),
      view_(new CanvasView({}, (circuitSheetSize / 20).toSize())) {  // three quarters of the sheet's size
    setObjectName("Systemprint");
    setWindowTitle(Strings(29990));  // Building data
    view_->setObjectName("HOLDER");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    view_->setDrawing([this](const Canvas& canvas) { drawCircuitSheet(canvas, sheet_); });
}

void Systemprint::PrintIt(const CircuitSheet& sheet) {
    sheet_ = sheet;
    view_->update();
}

Systemprint* showCircuitSheet(QWidget* editor, const CircuitSheet& sheet) {
    // The sheet is not the editor's: it stays open when the editor closes, and the next print fills it anew.
    // It stands beside the main window, as the program's other windows do, and closes with the program.
    QWidget* main = editor->parentWidget() ? editor->parentWidget()->window() : nullptr;
    Systemprint* open = showBeside<Systemprint>(main, [main] { return new Systemprint(main); });
    open->PrintIt(sheet);
    return open;
}
