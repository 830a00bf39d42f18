#pragma once

#include <functional>

#include "core/settings/program_settings.h"
#include "printing/charts/axis_scale.h"
#include "project/stored_runs.h"
#include "results/figures/result_view.h"
#include "ui/kit/dialog.h"

class Workspace;

/// How the figures of the tables are rounded: to whole numbers, to a number of decimals or of digits.
enum class Precision { NoDecimals, Decimals, Digits };

/// The help on the precision, with its example line for this many decimals or digits.
QString precisionHelp(Precision precision, int decimals, int digits);

struct ResultOptions {
    ProgramSettings settings;
    StoredRuns runs;
};

/// Units, digits, costs and axes of the results, and the number and names of the bars.
class OptionRes : public DraftDialog<ResultOptions> {
public:
    OptionRes(Workspace& workspace, QWidget* parent);

    /// The prices as the program held them when the window opened, with those stored through their own
    /// dialog since.
    const CostSettings& costsTaken() const { return costsTaken_; }
    /// Runs when the precision of the figures was stored, before OK.
    void whenPrecisionStored(std::function<void()> stored) { precisionStored_ = std::move(stored); }

private:
    void addUnits(Form form);
    void addPrecision(Form form);
    void addCosts(Form form);
    void addAxes(Form form);
    void addLooks(Form form);
    void addSeries(Form form);
    void editPrices();

    AxisScale axisOf(FigureKind kind) const;
    void setAxis(FigureKind kind, const AxisScale& scale);
    bool& automaticAxis(FigureKind kind);
    int resDecimals() const;
    void storePrecisionAtOnce();
    int mostBars() const;
    void keepInRange();
    bool confirm() override;

    BarChartSettings& bars() { return draft().settings.bars; }
    CostSettings& costs() { return draft().settings.costs; }

    Workspace& workspace_;
    Precision precision_;
    int decimals_;
    int digits_;
    int namedSlot_ = 1;         ///< the bar whose name the name box edits
    bool serieChosen_ = false;  ///< a bar was chosen in the list
    CostSettings costsTaken_;
    Precision shownPrecision_;  ///< as the figures have it now
    int shownDecimals_;
    std::function<void()> precisionStored_;
};

/// Opens the options beside the other windows, or brings forward those that are open. Their OK stores them,
/// and then `applied` runs; `precisionStored`, or else `applied`, runs when the precision is stored before
/// OK.
OptionRes* showResultOptions(QWidget* parent, Workspace& workspace, std::function<void()> applied = {},
                             std::function<void()> precisionStored = {});
