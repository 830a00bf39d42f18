#pragma once

#include "ui/kit/dialog.h"
#include "ui/printing/print_choices.h"
#include "ui/printing/sheet_run.h"

class QGridLayout;
class Workspace;

/// Chooses the sheets and diagrams of a printout of the project, counts their pages, and prints them as
/// one job.
class PrintSelectionDialog : public DraftDialog<PrintChoices> {
public:
    PrintSelectionDialog(Workspace& workspace, QWidget* parent);

    /// What the standard-print command does: the standard set, printed without a question.
    void Standardutskrift();
    /// The pages that the ticked choice gives, from their layout.
    int Totalpage();
    /// The sheets in the order in which they print.
    QList<SheetChoice> chosen() const;
    /// All of it, as one printout that asks what to do when a sheet fails.
    Printout printout();

protected:
    void changeEvent(QEvent* event) override;
    bool confirm() override;

private:
    QString boxCaption(int box);
    bool isEnabledBox(int box) const;
    void addSheetRow(QGridLayout* grid, int row, int box);
    QWidget* inputTab();
    QWidget* resultTab();
    QWidget* diagramTab();
    QWidget* settingsTab();
    void setAllInputs(bool ticked);

    Workspace& workspace_;
    SheetRun run_;
};
