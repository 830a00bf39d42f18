/*
 * Times refreshing a results window that is already open, for several views and diagrams. The
 * stored runs are filled and the window is painted once before the loop, so a pass covers filing
 * the run, refreshing and repainting, but not opening.
 */
#include <benchmark/benchmark.h>

#include "core/settings/program_settings.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "support/gui/test_workspace.h"
#include "ui/results/window/results_window.h"

namespace {

/// What the user waits for between the end of a calculation and the painted results, with every bar in use.
void refreshResults(benchmark::State& state, ResultView view, DiagramKind kind = DiagramKind::Power) {
    TestWorkspace workspace;
    Project project = workspace.project();
    project.storedRuns.StaplesPropNrOfCol = StoredRunSlots::last;
    // The same run goes into every slot, which is enough to fill the bars without calculating more
    // buildings.
    for (int slot : StoredRunSlots{}) StoreData(project.storedRuns, slot, *workspace.run());
    workspace.amend(project);

    ResultsWindow window(workspace);
    window.resize(1920, 1000);
    window.showDiagram(kind);
    window.showView(view);
    window.show();
    // Takes the first showing out of the measurement.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Filing the run is part of the wait, so it is timed.
        fileRun(project.storedRuns, *workspace.run(), workspace.settings());
        window.refresh();
        QCoreApplication::processEvents();
        window.repaint();
    }
}

}  // namespace

BENCHMARK_CAPTURE(refreshResults, bars, ResultView::EnergyBars)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refreshResults, supply, ResultView::Supply)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refreshResults, powerDuration, ResultView::Duration)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refreshResults, controlDuration, ResultView::Duration, DiagramKind::ClimateControl)
    ->Unit(benchmark::kMillisecond);
