#pragma once

#include "printing/pages/print_job.h"
#include "runs/co_run_table.h"
#include "ui/kit/dialog.h"

class Workspace;

/// What the window's "Skriv ut" prints: the results summary of the latest run, per m² or for the whole
/// building as the window's choice stands.
Printout resultSummaryPrintout(Workspace& workspace);

/// The latest run's main terms as figures: peak powers and energies by day part, per m² or for the whole
/// building, with the building's net needs in a panel that the user opens.
class ResultFiguresWindow : public Dialog {
public:
    ResultFiguresWindow(Workspace& workspace, QWidget* parent);

    CoRunTableFormat format() const;
    /// The table as tab-separated lines, as the first "Kopiera" puts it on the clipboard.
    QString clipboardText() const;
    /// The fifteen rows and seven columns that the second "Kopiera" puts on the clipboard, figures as
    /// numbers.
    QString spreadsheetText() const;

private:
    QString projectText() const;
    QString stampText() const;

    Workspace& workspace_;
    int systemType_ = 0;
    bool netNeedShown_ = false;
};
