/*
 * Times opening the energy balance windows on default buildings. Small functions each bind one
 * window type and one building to a shared template, which sets up its workspace before the timed
 * loop. Each pass then constructs, shows, paints and destroys a new window, so nothing the window
 * itself holds carries over to the next pass.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "support/gui/test_workspace.h"
#include "ui/results/balance/balance_day_window.h"
#include "ui/results/balance/balance_detailed_day_window.h"
#include "ui/results/balance/balance_month_window.h"
#include "ui/results/balance/balance_temperature_window.h"
#include "ui/results/balance/balance_year_window.h"

namespace {

/// What the user waits for between asking for a balance view after a run and seeing it painted.
template <class Window>
void openView(benchmark::State& state, DefaultBuilding building) {
    TestWorkspace workspace(building);
    for (auto _ : state) {
        Window window(workspace, nullptr);
        // Only this window is filled from outside. For the other types `if constexpr` discards the
        // call, so no overload need exist for them.
        if constexpr (std::is_same_v<Window, ShowDetailedDay>) fillWithClassBalance(window, *workspace.run());
        window.show();
        // Showing leaves events in the queue. They are delivered here, inside the timed pass, and
        // the repaint that follows paints at once instead of queueing another update.
        QCoreApplication::processEvents();
        window.repaint();
    }
}

}  // namespace

void openYear(benchmark::State& state) { openView<EnergyBalance>(state, DefaultBuilding::Office); }
void openMonth(benchmark::State& state) { openView<EnergyBalanceMonth>(state, DefaultBuilding::Office); }
void openDay(benchmark::State& state) { openView<EnergyBalanceDay>(state, DefaultBuilding::Office); }
void openDayOfSchool(benchmark::State& state) { openView<EnergyBalanceDay>(state, DefaultBuilding::School); }
void openTemperature(benchmark::State& state) { openView<EnergyBalanceTemp>(state, DefaultBuilding::Office); }
void openDetailedDay(benchmark::State& state) { openView<ShowDetailedDay>(state, DefaultBuilding::Office); }

BENCHMARK(openYear)->Unit(benchmark::kMillisecond);
BENCHMARK(openMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(openDay)->Unit(benchmark::kMillisecond);
BENCHMARK(openDayOfSchool)->Unit(benchmark::kMillisecond);
BENCHMARK(openTemperature)->Unit(benchmark::kMillisecond);
BENCHMARK(openDetailedDay)->Unit(benchmark::kMillisecond);
