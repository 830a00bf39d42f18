/*
 * Times the windows on indoor climate, control states, the air chain and natural draught, and
 * beside them the design power calculation alone. The window benchmarks share one loop and pass it
 * a function that returns a new window, already set to the view to be measured. The calculation
 * has its own loop and touches no window.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "core/settings/program_settings.h"
#include "engine/views/design_power_figures.h"
#include "support/gui/test_workspace.h"
#include "ui/results/indoor/control_state_window.h"
#include "ui/results/indoor/indoor_exceedance_window.h"
#include "ui/results/indoor/indoor_mean_window.h"
#include "ui/results/window/results_window.h"

namespace {

/// From the command to the painted window, after a run.
void openView(benchmark::State& state, const std::function<QWidget*(TestWorkspace&)>& open) {
    TestWorkspace workspace;
    for (auto _ : state) {
        // The pointer owns the window and deletes it at the end of each pass, so the opening
        // function must return one allocated with new and without a parent.
        const std::unique_ptr<QWidget> window(open(workspace));
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
    }
}

// The view is selected while the window is still hidden, so the first painting already shows it.
// The caller takes ownership.
QWidget* stateWindow(TestWorkspace& workspace, ControlStateWindow::View view) {
    auto* window = new ControlStateWindow(workspace, nullptr);
    window->showView(view);
    return window;
}

QWidget* naturalDraught(TestWorkspace& workspace) {
    // The kind of diagram is read from the settings of the workspace, so it is set before the
    // window exists.
    workspace.settings().duration.Pl_DiagramKind = DiagramKind::NaturalDraught;
    auto* window = new ResultsWindow(workspace);
    window->resize(1366, 690);
    window->showView(ResultView::Duration);
    return window;
}

// Measures the figures without any painting, which makes it possible to tell calculation from
// drawing when a window gets slower.
void designPower(benchmark::State& state) {
    TestWorkspace workspace;
    // The switches are bits combined with OR, here two of them at once.
    const DesignPowerChoices choices{.UA = 0.5F, .GainSwitches = ExchangerRiseBit | FanRiseBit};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcDesignPower(*workspace.run(), DayType::Workday, choices));
}

}  // namespace

BENCHMARK(designPower)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, indoorMeans, [](TestWorkspace& w) -> QWidget* {
    return new IndoorMeanWindow(w, nullptr);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, indoorExtremes, [](TestWorkspace& w) -> QWidget* {
    return new IndoorExceedanceWindow(w, false, nullptr);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, indoorHoursChart, [](TestWorkspace& w) -> QWidget* {
    return new IndoorExceedanceWindow(w, true, nullptr);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, controlStateVent, [](TestWorkspace& w) {
    return stateWindow(w, ControlStateWindow::View::Ventilation);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, controlStateAll, [](TestWorkspace& w) {
    return stateWindow(w, ControlStateWindow::View::All);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, airChain, [](TestWorkspace& w) -> QWidget* {
    return new AirChainWindow(w, nullptr);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, naturalDraughtDiagram, naturalDraught)->Unit(benchmark::kMillisecond);
