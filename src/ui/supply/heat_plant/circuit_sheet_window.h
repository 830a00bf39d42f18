#pragma once

#include <QWidget>

#include "printing/supply/heat_plant_sheet.h"

class CanvasView;

/// The building-data sheet of the heat-plant editor, a window of its own. It keeps nothing of its own: each
/// showing copies what the editor holds at that moment.
class Systemprint : public QWidget {
public:
    explicit Systemprint(QWidget* owner);

    /// Fills the sheet anew.
    void PrintIt(const CircuitSheet& sheet);
    const CircuitSheet& sheet() const { return sheet_; }

private:
    CircuitSheet sheet_;
    CanvasView* view_;
};

/// Shows the one sheet beside the editor's main window, made on first use, filled with `sheet`. It outlives
/// the editor that printed it.
Systemprint* showCircuitSheet(QWidget* editor, const CircuitSheet& sheet);
