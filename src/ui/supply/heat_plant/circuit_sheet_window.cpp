#include "ui/supply/heat_plant/circuit_sheet_window.h"

#include <QApplication>
#include <QVBoxLayout>

#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/open_once.h"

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

Systemprint* showCircuitSheet(const CircuitSheet& sheet) {
    // The sheet belongs to no window: it stays open when the editor closes, and the next print fills it anew.
    Systemprint* open = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<Systemprint*>(window); found && !open) open = found;
    if (!open) {
        open = new Systemprint(nullptr);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window all the same
    }
    open->PrintIt(sheet);
    bringForward(open);
    return open;
}
