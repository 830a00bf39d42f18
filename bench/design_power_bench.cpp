/*
 * Times opening the design power and power duration windows. A shared template takes a function
 * that makes the window, so the benchmarks differ only in that function and in the building. The
 * workspace outlives the loop, while each pass makes a window and deletes it.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "core/settings/program_settings.h"
#include "support/gui/test_workspace.h"
#include "ui/results/design_power/design_power_dialog.h"
#include "ui/results/design_power/power_duration_window.h"

namespace {

/// What the user waits for from the menu entry to the painted window, after a run. Each should stay below
/// 100 ms.
template <class Open>
void openView(benchmark::State& state, DefaultBuilding building, Open open) {
    TestWorkspace workspace(building);
    for (auto _ : state) {
        // The function hands over a window without a parent, so nothing else deletes it.
        // Construction is timed too.
        QWidget* window = open(workspace);
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
        // Deleted within the pass, so windows do not pile up and tearing one down counts in the
        // time.
        delete window;
    }
}

QWidget* designPower(TestWorkspace& workspace) {
    return new DesignPowerDialog(workspace, DayType::Workday, nullptr);
}

QWidget* powerDuration(TestWorkspace& workspace) { return new PowerDurationWindow(workspace, nullptr); }

QWidget* specifiedPowerDuration(TestWorkspace& workspace) {
    // Chosen before the window is constructed, so that the choice is already in place when the
    // constructor runs. It is written again at every opening.
    workspace.windowChoices().powerDuration.type_of_power = DurationPowerKind::HeatingSpecified;
    return new PowerDurationWindow(workspace, nullptr);
}

}  // namespace

BENCHMARK_CAPTURE(openView, designPowerOffice, DefaultBuilding::Office, designPower)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, designPowerSchool, DefaultBuilding::School, designPower)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, powerDurationOffice, DefaultBuilding::Office, powerDuration)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openView, specifiedDurationOffice, DefaultBuilding::Office, specifiedPowerDuration)
    ->Unit(benchmark::kMillisecond);
