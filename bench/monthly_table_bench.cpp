#include <benchmark/benchmark.h>

#include <QApplication>

#include "support/gui/test_workspace.h"
#include "ui/results/monthly_window.h"

namespace {

/// What the user waits for between the end of a calculation and the painted monthly table: the window opened
/// anew, and an open window refreshed.
void openMonthlyTable(benchmark::State& state, DefaultBuilding building) {
    TestWorkspace workspace(building);
    for (auto _ : state) {
        MonthlyWindow window(workspace, nullptr);
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
    }
}

void refreshMonthlyTable(benchmark::State& state) {
    TestWorkspace workspace(DefaultBuilding::Apartments);
    MonthlyWindow window(workspace, nullptr);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.refresh();
        QCoreApplication::processEvents();
        window.repaint();
    }
}

}  // namespace

BENCHMARK_CAPTURE(openMonthlyTable, office, DefaultBuilding::Office)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openMonthlyTable, dwelling, DefaultBuilding::Apartments)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openMonthlyTable, school, DefaultBuilding::School)->Unit(benchmark::kMillisecond);
BENCHMARK(refreshMonthlyTable)->Unit(benchmark::kMillisecond);
