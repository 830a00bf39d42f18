#include "ui/supply/heat_plant/circuit_sheet_window.h"

#include <QVBoxLayout>

#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/open_once.h"

Systemprint::Systemprint(QWidget* editor)
    : QWidget(editor, Qt::Window),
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
    QPointer<Systemprint> open = childrenOfKind<Systemprint>(editor, Qt::FindDirectChildrenOnly).value(0);
    if (!open) open = new Systemprint(editor);
    open->PrintIt(sheet);
    bringForward(open);
    return open;
}
