#pragma once

#include <map>

#include "printing/selection/sheets.h"

class QWidget;
class Workspace;

/// What the print selections share: counting the pages of their sheets, and printing or previewing them as
/// one job that asks what to do when a sheet fails.
class SheetRun {
public:
    using Tables = std::array<ResultTableChoice, 3>;

    SheetRun(Workspace& workspace, QWidget* dialog) : workspace_(workspace), dialog_(dialog) {}

    SheetSources sources(const Tables& tables = {}) const;
    /// The pages that a sheet has, from its layout; 0 for one that prints nothing.
    int pagesOf(const SheetChoice& choice, const Tables& tables = {});
    int total(const QList<SheetChoice>& chosen, const Tables& tables = {});
    Printout printout(const QList<SheetChoice>& chosen, const Tables& tables = {});
    /// Gives whether the dialog is done: it printed, or the user stopped the print. Apart from `together`,
    /// each sheet is a document of its own.
    bool print(const QList<SheetChoice>& chosen, const Tables& tables = {}, bool together = true);
    void preview(const QList<SheetChoice>& chosen, const Tables& tables = {});

private:
    AfterFailure askAfterFailure(const QString& sheet, const QString& message);

    Workspace& workspace_;
    QWidget* dialog_;
    std::map<QString, int> pageCache_;
    bool stopped_ = false;
};

/// "Printing on" and the printer that a print goes to, or the PDF file that it becomes without one.
QString printerCaption(Workspace& workspace);
