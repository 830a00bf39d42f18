#pragma once

#include "ui/measures/results/default_office_analysis.h"

#include <functional>
#include <memory>

#include "measures/analysis_state.h"
#include "project/measures/measure_package.h"
#include "ui/kit/dialog.h"

class Workspace;
struct ClimateClass;
struct PrimEnergyData;
struct Project;

/// The three charts of an analysed package, a tab each: the total diagram, the bought energy and the running
/// cost after each step.
class MeasureChartsWindow : public Dialog {
public:
    MeasureChartsWindow(TotalAnalysClass package, AnalysisState state, QWidget* parent);
};

/// Analyses the open project's package on the default office away from the window's thread, and then shows
/// its charts.
void showChartsOfDefaultOffice(Workspace& workspace, QWidget* parent);
