#include <benchmark/benchmark.h>

#include "climate/climate_loading.h"
#include "climate/sites.h"
#include "engine/calculate.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/project.h"
#include "support/buildings/buildings.h"

namespace {

void timeYear(benchmark::State& state, const Project& project) {
    const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    for (auto _ : state) benchmark::DoNotOptimize(calculate(project, climate));
}

void timeDefault(benchmark::State& state, DefaultBuilding building) {
    timeYear(state, NewProject(building, shippedEnergyCatalogue()));
}

/// Every supply unit that there can be, all with work to do.
void timeHeavy(benchmark::State& state) { timeYear(state, officeWithEveryUnit()); }

}  // namespace

BENCHMARK_CAPTURE(timeDefault, , DefaultBuilding::Office)
    ->Name("calculate/office")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeDefault, , DefaultBuilding::Apartments)
    ->Name("calculate/apartments")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeDefault, , DefaultBuilding::School)
    ->Name("calculate/school")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(timeHeavy)->Name("calculate/heavy")->Unit(benchmark::kMillisecond);

namespace {

/// Years of the default office on several threads at once, each thread with a building of its own: what the
/// machine gives side by side, with nothing shared but the climate.
void timeOfficesSideBySide(benchmark::State& state) {
    static const ClimateClass climate =
        LoadClimate(svebyIdentity(findSvebySite("Göteborg")), {shippedClimateFolder()});
    const Project office = NewProject(DefaultBuilding::Office, shippedEnergyCatalogue());
    for (auto _ : state) benchmark::DoNotOptimize(calculate(office, climate));
}

}  // namespace

BENCHMARK(timeOfficesSideBySide)
    ->Name("calculate/officesSideBySide")
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
