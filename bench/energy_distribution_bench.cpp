#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QCoreApplication>

#include "support/gui/test_workspace.h"
#include "ui/results/distribution/energy_distribution_window.h"

namespace {

/// From the menu entry to the painted window, after a run.
void openDistribution(benchmark::State& state, bool detailed) {
    TestWorkspace workspace;
    for (auto _ : state) {
        EnergyDistributionWindow window(workspace, nullptr);
        if (detailed) window.findChild<QCheckBox*>("Detail")->click();
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
    }
}

/// The open window drawing the latest run again, as it does when a run ends.
void redrawDistribution(benchmark::State& state) {
    TestWorkspace workspace;
    EnergyDistributionWindow window(workspace, nullptr);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.showRun(ProjectChange::Edited);
        QCoreApplication::processEvents();
        window.repaint();
    }
}

}  // namespace

BENCHMARK_CAPTURE(openDistribution, summary, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openDistribution, detailed, true)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawDistribution)->Unit(benchmark::kMillisecond);
