#pragma once

#include <array>

#include "ui/kit/dialog.h"
#include "ui/printing/print_choices.h"
#include "ui/printing/sheet_run.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QRadioButton;

/// The sheets by their numbers 0 to 31: the boxes and their "Auto" boxes, and the result tables' lists.
struct NumberedChoices {
    using Numbers = Range<0, 32>;
    Array<bool, Numbers> Selections;
    Array<bool, Numbers> AutoPrint;
    PrintChoices lists;  ///< of it only the units and runs of the result tables
    bool operator==(const NumberedChoices&) const = default;
};

NumberedChoices freshNumberedChoices();
/// Pages of a list of `items` with `perPage` to a page, as the selection counts them: halves go to the even
/// neighbour, so 8 room types at 4 to a page make 3.
int sheetPages(int items, int perPage);
/// The standard print set, by sheet number.
void loadStandardSet(NumberedChoices& choices, const StandardPrint& set, int storedRuns);
void storeStandardSet(const NumberedChoices& choices, StandardPrint& set);
/// The ticked sheets in the order of their numbers.
QList<SheetChoice> chosenSheets(const NumberedChoices& choices);

/// A print selection that numbers its sheets 0 to 31, with a preview beside each.
class NumberedSheetsDialog : public DraftDialog<NumberedChoices> {
public:
    NumberedSheetsDialog(Workspace& workspace, QWidget* parent);

    int Totalpage() { return run_.total(chosenSheets(draft()), tableChoices(draft().lists)); }

protected:
    /// Shows the check mark beside sheet i in black, or hides it when it is shown, and counts the pages
    /// again.
    void ToggleSheetMark(int number);
    /// Counts the chosen pages again.
    void RefreshPageTotal();

    void changeEvent(QEvent* event) override;
    /// The chosen sheets end as one document, numbered through.
    bool confirm() override { return run_.print(chosenSheets(draft()), tableChoices(draft().lists)); }

private:
    void addSheetRow(QGridLayout* grid, int row, int number, int column = 0);
    QWidget* diagramFrame();
    QPushButton* lookButton(int number);
    /// Prints the input sheet of heat pump n of the heating system, n read from `text`; any other number, or
    /// a unit of another kind, prints nothing.
    void printHeatPumpOf(const QString& text);
    /// The box with its check mark beside it, which stays hidden until it is toggled.
    QWidget* withMark(QCheckBox* box, int number);
    /// Controls that nothing shows: the per-m² choice, the millimetre scale and the print settings.
    void addHiddenControls();
    /// The per-m² choice shows the result settings as they stand.
    void showWholeBuilding();

    Workspace& workspace_;
    SheetRun run_;
    std::array<QLabel*, 32> marks_{};
    std::array<QRadioButton*, 2> wholeBuilding_{};
};
