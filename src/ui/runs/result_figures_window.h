#pragma once

#include "runs/co_run_table.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The latest run's main terms as figures: energies and peak powers by day part, per m² or for the whole
/// building, with the building's net needs on request.
class ResultFiguresWindow : public Dialog {
public:
    ResultFiguresWindow(Workspace& workspace, QWidget* parent);

    CoRunTableFormat format() const;
    QString clipboardText() const;

private:
    Workspace& workspace_;
    bool netNeedShown_ = false;
    bool autoPrefix_ = true;
};
