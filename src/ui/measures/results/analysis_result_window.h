#pragma once

// What the last analysis of a measure package came to: its three charts, the steps taken and the measures
// left out. Everything is worked out once, when the window opens.

#include <QDialog>

#include "measures/analysis_state.h"
#include "printing/measures/analysis_printouts.h"
#include "project/measures/measure_package.h"
#include "project/project.h"

class QTabWidget;
class QTableWidget;
class Workspace;

class AnalysisResultWindow : public QDialog {
public:
    /// `building` is the base case of the analysis; `charts` draws the package's charts.
    AnalysisResultWindow(Workspace& workspace, const TotalAnalysClass& package, const AnalysisState& state,
                         const Project& building, AnalysisCharts charts, QWidget* parent);

    const AnalysisTables& tables() const { return tables_; }
    /// The chart of the open tab.
    AnalysisChart shownChart() const;
    /// The result page with the chart of the open tab. A failure to fill its tables is told in a box.
    Printout printout() const;

private:
    Workspace& workspace_;
    TotalAnalysClass package_;
    AnalysisState state_;
    Project building_;
    AnalysisCharts charts_;
    AnalysisTables tables_;
    QTabWidget* tabs_ = nullptr;
};

/// Puts a chart of the analysed package on the clipboard as a picture.
void copyAnalysisChart(const AnalysisCharts& charts, AnalysisChart chart, int simulationPoints);
