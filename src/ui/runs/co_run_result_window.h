#pragma once

#include <memory>

#include "runs/co_run_table.h"
#include "ui/kit/dialog.h"

class CoRunSession;
class CoRunWorkspace;
class Workspace;

/// Shows the rule report of the combined zones where a co-run's results window stands open beside `main`, and
/// says whether one did: the report then shows that building rather than the open project.
bool showVisibleCoRunRuleReport(const QWidget* main);
/// The report of the specific energy use: under BBR 25 that of the combined zones while a co-run's results
/// stand open beside `main`, else that of the open project.
void showSpecificEnergyReport(QWidget* main, Workspace& workspace);

/// The co-run's building: energies and peak powers of the main terms by day part, per m² or for the whole
/// building, with its printouts, copies and the heat supply's figures.
class CoRunResultWindow : public Dialog {
public:
    CoRunResultWindow(CoRunSession& session, QWidget* parent);
    ~CoRunResultWindow() override;

    CoRunTableFormat format() const;
    /// What Copy puts on the clipboard.
    QString clipboardText() const;
    void copy() const;
    void exportToWorkbook();
    void print(bool wholeBuilding);
    /// What the heat supply of the co-run's building made, bought and cost, shown beside this window.
    Dialog* supplyWindow();
    void showSupply();
    void showRuleReport();
    /// Closes the window and opens the editor on the same layout.
    void newRun();

private:
    enum class Digits { None = 0, Decimals = 1, Significant = 2 };
    int NrOfDecimals() const;

    CoRunSession& session_;
    std::unique_ptr<CoRunWorkspace> building_;
    int digits_ = 0;          ///< a Digits
    double decimals_ = 1;     ///< of the option Decimals
    double significant_ = 1;  ///< of the option Significant
    int systemType_ = 1;      ///< of the climate-control system of the zone file calculated last
    QString changeTime_;      ///< that file's change stamp, as a number
};
