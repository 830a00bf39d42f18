#pragma once

#include <functional>
#include <map>

#include "printing/selection/sheets.h"

class Dialog;
class QPushButton;
class QWidget;
class Workspace;
struct StandardPrint;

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
    Printout printout(const QList<SheetChoice>& chosen, const Tables& tables = {},
                      ProgressHandler progress = {}, std::optional<PrintSteps> steps = {});
    /// Gives whether the dialog is done: it printed, or the user stopped the print. Apart from `together`,
    /// each sheet is a document of its own. While it prints, a panel tells the page reached of all of them,
    /// and a step bar the items of the sheet being printed against those of its print before.
    bool print(const QList<SheetChoice>& chosen, const Tables& tables = {}, bool together = true);
    void preview(const QList<SheetChoice>& chosen, const Tables& tables = {});

private:
    /// The tables of each document that a sheet prints as when the sheets are printed apart.
    QList<Tables> apart(const SheetChoice& choice, const Tables& tables) const;
    AfterFailure askAfterFailure(const QString& message);

    Workspace& workspace_;
    QWidget* dialog_;
    std::map<QString, int> pageCache_;
    bool stopped_ = false;
};

/// "Printing on" and the printer that a print goes to, or the PDF file that it becomes without one.
QString printerCaption(Workspace& workspace);

/// What the print selections show under their sheets: the count of the pages to print, then the button that
/// ticks the standard set, offered once the user has stored one. `loadStandard` ticks the set in the draft,
/// for the stored runs that the project has. Gives that button, for the row that it leads.
QPushButton* addPageCount(Dialog& dialog, Workspace& workspace, std::function<int()> pages,
                          std::function<void(const StandardPrint& set, int storedRuns)> loadStandard);
