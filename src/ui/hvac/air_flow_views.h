#pragma once

// The ventilation air flows of the latest run: their means over the year, and their course with the outdoor
// temperature.

#include "printing/charts/chart.h"
#include "results/run_means.h"
#include "ui/kit/dialog.h"
#include "ui/kit/run_view.h"

class ChartView;
class Workspace;
struct Run;

/// The mean air flow, l/s·m², of working days, weekends and the week, by day, at night and over 24 hours,
/// for one kind of mean. Without a run all are 0.
class AverageFlowDialog : public Dialog {
public:
    AverageFlowDialog(const Run* run, QWidget* parent);

private:
    const Run* run_;
    FlowAverage kind_ = FlowAverage::Year;
};

/// The top of the flow axis and its step, l/s·m², for a largest flow.
struct FlowAxis {
    double top;
    double step;
};
FlowAxis flowAxisFor(double largest);

/// The air flow of each class against its outdoor temperature, by day and at night, for working days and,
/// where the run has them, weekends. Empty without a run or without any flow.
Chart airFlowProfile(const Run* run);

/// That chart beside the main window, drawn anew after every run.
class AirFlowProfileWindow : public Dialog, public RunView {
public:
    AirFlowProfileWindow(Workspace& workspace, QWidget* parent);
    void showRun(ProjectChange) override;

private:
    Workspace& workspace_;
    ChartView* chart_;
};

void showAverageFlows(QWidget* parent, Workspace& workspace);
void showAirFlowProfile(QWidget* parent, Workspace& workspace);
